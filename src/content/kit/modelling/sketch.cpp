#include "content/kit/modelling/sketch.h"

namespace dustmark::kit {
namespace {

/// Along each axis of a pixel, to smooth the edges.
constexpr int samplesPerPixel = 2;
constexpr int outlineSamples = 6;
constexpr Color ink = rgb(0x2E1C12);

struct Sample {
    Color color = ink.withAlpha(0);
    float depth = infinity;
};

struct Sheet {
    int width, height;
    std::vector<Sample> samples = std::vector<Sample>(width * height);

    Sample& at(int x, int y) { return samples[std::clamp(y, 0, height - 1) * width + std::clamp(x, 0, width - 1)]; }
};

Color lit(const Vertex& vertex) {
    static const Vec3 towardsLight = normalized(Vec3{-0.4f, 0.6f, -0.7f});
    return vertex.color.shaded(lerp(0.66f + 0.46f * dot(vertex.normal, towardsLight), 1, vertex.glow / 255.f));
}

void fillTriangle(Sheet& sheet, Vec3 a, Vec3 b, Vec3 c, Color color) {
    const float area = cross(b - a, c - a).z;
    if (area >= 0)
        return; // it faces away
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    for (int y = std::max(ceilToInt(low.y), 0); y <= high.y && y < sheet.height; ++y)
        for (int x = std::max(ceilToInt(low.x), 0); x <= high.x && x < sheet.width; ++x) {
            const Vec3 point{x, y, 0};
            const auto shareOpposite = [&](Vec3 from, Vec3 to) { return cross(from - point, to - point).z / area; };
            const Vec3 shares{shareOpposite(b, c), shareOpposite(c, a), shareOpposite(a, b)};
            const float depth = dot(shares, {a.z, b.z, c.z});
            if (std::min({shares.x, shares.y, shares.z}) >= 0 && depth < sheet.at(x, y).depth)
                sheet.at(x, y) = {color, depth};
        }
}

void drawOutline(Sheet& sheet) {
    const auto covered = [&](int x, int y) { return sheet.at(x, y).depth < infinity; };
    const auto dab = [&](int x, int y) {
        for (int dy = -outlineSamples; dy <= outlineSamples; ++dy)
            for (int dx = -outlineSamples; dx <= outlineSamples; ++dx)
                if (dx * dx + dy * dy <= outlineSamples * outlineSamples)
                    sheet.at(x + dx, y + dy).color.a = 1;
    };
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (covered(x, y) && !(covered(x - 1, y) && covered(x + 1, y) && covered(x, y - 1) && covered(x, y + 1)))
                dab(x, y);
}

std::vector<std::uint8_t> pixelsOf(Sheet& sheet) {
    constexpr int count = samplesPerPixel * samplesPerPixel;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < sheet.height; y += samplesPerPixel)
        for (int x = 0; x < sheet.width; x += samplesPerPixel)
            for (const auto channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
                float sum = 0;
                for (int sample = 0; sample < count; ++sample)
                    sum += sheet.at(x + sample % samplesPerPixel, y + sample / samplesPerPixel).color.*channel;
                pixels.push_back(static_cast<std::uint8_t>(clamp01(sum / count) * 255));
            }
    return pixels;
}

} // namespace

TexturePtr sketch(const Mesh& mesh, const Bounds& frame, int width, int height) {
    Sheet sheet{width * samplesPerPixel, height * samplesPerPixel};
    const Vec2 size{sheet.width, sheet.height}, fit = (size - 4.f * outlineSamples) / Vec2{frame.size()};
    const auto corner = [&](std::size_t index) {
        return (mesh.vertices[mesh.indices[index]].position - frame.center()) * std::min(fit.x, fit.y) +
               Vec3{size / 2.f, 0};
    };
    for (std::size_t at = 0; at + 2 < mesh.indices.size(); at += 3)
        if (const Vertex& first = mesh.vertices[mesh.indices[at]]; first.color.a > 0)
            fillTriangle(sheet, corner(at), corner(at + 1), corner(at + 2), lit(first));
    drawOutline(sheet);
    return makeTexture(width, height, pixelsOf(sheet));
}

} // namespace dustmark::kit

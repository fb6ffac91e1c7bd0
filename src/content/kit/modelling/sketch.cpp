#include "content/kit/modelling/sketch.h"

#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace dustmark::kit {
namespace {

/// Along each axis of a pixel, to smooth the edges.
constexpr int samplesPerPixel = 2;
constexpr int outlineSamples = 6;
constexpr Color ink = rgb(0x2E1C12);

/// A sketch takes hundreds of thousands of samples, so what each holds is kept apart and small, for the passes that
/// read only some of it.
struct Sheet {
    int width, height;
    /// The first is the bare background.
    std::vector<Color> palette{ink.withAlpha(0)};
    std::size_t count = static_cast<std::size_t>(width) * height;
    /// Of the nearest face so far; a sample that none covers keeps the background.
    std::vector<float> depths = std::vector<float>(count, infinity);
    std::vector<std::uint32_t> colours = std::vector<std::uint32_t>(count);
    /// Where the outline covers a sample.
    std::vector<std::uint8_t> inked = std::vector<std::uint8_t>(count);

    /// A place beyond the border stands for the nearest on it.
    std::size_t at(int x, int y) const {
        return static_cast<std::size_t>(std::clamp(y, 0, height - 1)) * width + std::clamp(x, 0, width - 1);
    }
    Color colourAt(std::size_t index) const {
        const Color& colour = palette[colours[index]];
        return {colour.r, colour.g, colour.b, inked[index] ? 1 : colour.a};
    }
};

Color lit(const Vertex& vertex) {
    static const Vec3 towardsLight = normalized(Vec3{-0.4f, 0.6f, -0.7f});
    return vertex.color.shaded(lerp(0.66f + 0.46f * dot(vertex.normal, towardsLight), 1, vertex.glow / 255.f));
}

/// The samples of a row that may lie on a triangle.
struct Span {
    int first, last;
};

/// Leaves out of `span` the samples where the part of the triangle's area that the corners p and q give is above
/// `most`. The part is (p.x - x) * q.y - (q.x - x) * p.y, with heights taken from the row; it changes evenly along the
/// row, so that the border is found at once, and a sample to either side of it is kept.
void narrow(Span& span, float px, float py, float qx, float qy, double most) {
    const double start = span.first;
    const double atStart = (px - start) * qy - (qx - start) * py;
    const double slope = static_cast<double>(py) - qy;
    if (slope == 0) {
        if (atStart > most)
            span = {0, -1};
        return;
    }
    const double crossing = start + (most - atStart) / slope;
    if (slope > 0 && crossing < span.first - 1)
        span = {0, -1};
    else if (slope > 0 && crossing < span.last)
        span.last = static_cast<int>(std::floor(crossing)) + 1;
    else if (slope < 0 && crossing > span.last + 1)
        span = {0, -1};
    else if (slope < 0 && crossing > span.first)
        span.first = static_cast<int>(std::ceil(crossing)) - 1;
}

void fillTriangle(Sheet& sheet, Vec3 a, Vec3 b, Vec3 c, std::uint32_t colour) {
    const float area = cross(b - a, c - a).z;
    if (area >= 0)
        return; // it faces away
    // A share is a part of the triangle's area over the whole, which is negative: a positive part above this gives a
    // share that is surely below 0, without dividing.
    const float surelyOutside = -area * std::numeric_limits<float>::min();
    const Vec3 low = glm::min(a, glm::min(b, c)), high = glm::max(a, glm::max(b, c));
    // The three roundings of a part stay within a few parts in 2^24 of its two terms, which are at most this; so where
    // the part is by a millionth of it above surelyOutside, the samples are surely outside and are not tried. The
    // rest meet the exact test, so that the margin changes no sample.
    const double terms = 2.0 * (high.x - low.x) * (high.y - low.y);
    const double most = surelyOutside + 1e-6 * terms + 1e-30;
    const int left = std::max(ceilToInt(low.x), 0);
    const int right =
        high.x >= static_cast<float>(sheet.width - 1) ? sheet.width - 1 : std::max(floorToInt(high.x), -1);
    for (int y = std::max(ceilToInt(low.y), 0); y <= high.y && y < sheet.height; ++y) {
        // From the sample to each corner; the heights hold for the whole row. The share of the triangle that lies
        // opposite a corner is that of the two others, as cross(from - sample, to - sample).z / area.
        const float ay = a.y - static_cast<float>(y), by = b.y - static_cast<float>(y),
                    cy = c.y - static_cast<float>(y);
        Span span{left, right};
        narrow(span, b.x, by, c.x, cy, most);
        narrow(span, c.x, cy, a.x, ay, most);
        narrow(span, a.x, ay, b.x, by, most);
        const std::size_t row = static_cast<std::size_t>(y) * sheet.width;
        for (int x = std::max(span.first, left); x <= std::min(span.last, right); ++x) {
            const float ax = a.x - static_cast<float>(x), bx = b.x - static_cast<float>(x),
                        cx = c.x - static_cast<float>(x);
            const Vec3 parts{bx * cy - cx * by, cx * ay - ax * cy, ax * by - bx * ay};
            if (std::max({parts.x, parts.y, parts.z}) > surelyOutside)
                continue;
            const Vec3 shares = parts / area;
            if (std::min({shares.x, shares.y, shares.z}) < 0)
                continue;
            const float depth = dot(shares, {a.z, b.z, c.z});
            if (depth < sheet.depths[row + x]) {
                sheet.depths[row + x] = depth;
                sheet.colours[row + x] = colour;
            }
        }
    }
}

void drawOutline(Sheet& sheet) {
    // How far the round dab reaches to either side in each of its rows.
    std::array<int, 2 * outlineSamples + 1> reach{};
    for (int dy = -outlineSamples; dy <= outlineSamples; ++dy) {
        int& wide = reach[dy + outlineSamples];
        while ((wide + 1) * (wide + 1) + dy * dy <= outlineSamples * outlineSamples)
            ++wide;
    }
    const auto dab = [&](int x, int y) {
        for (int dy = -outlineSamples; dy <= outlineSamples; ++dy) {
            std::uint8_t* row = &sheet.inked[sheet.at(0, y + dy)];
            const int wide = reach[dy + outlineSamples];
            std::fill(row + std::max(x - wide, 0), row + std::min(x + wide, sheet.width - 1) + 1, 1);
        }
    };
    // The dab of an edge right after another adds only the right end of each of its rows.
    const auto dabOn = [&](int x, int y) {
        for (int dy = -outlineSamples; dy <= outlineSamples; ++dy)
            sheet.inked[sheet.at(x + reach[dy + outlineSamples], y + dy)] = 1;
    };
    // A covered sample is on the edge when a neighbour is not; beyond the border lies the sample itself.
    for (int y = 0; y < sheet.height; ++y) {
        const std::uint32_t* row = &sheet.colours[sheet.at(0, y)];
        const std::uint32_t* above = &sheet.colours[sheet.at(0, y - 1)];
        const std::uint32_t* below = &sheet.colours[sheet.at(0, y + 1)];
        bool afterEdge = false;
        for (int x = 0; x < sheet.width; ++x) {
            const bool edge = row[x] != 0 && ((x > 0 && row[x - 1] == 0) || (x < sheet.width - 1 && row[x + 1] == 0) ||
                                              above[x] == 0 || below[x] == 0);
            if (edge && afterEdge)
                dabOn(x, y);
            else if (edge)
                dab(x, y);
            afterEdge = edge;
        }
    }
}

std::vector<std::uint8_t> pixelsOf(const Sheet& sheet) {
    constexpr int count = samplesPerPixel * samplesPerPixel;
    std::array<std::size_t, count> offsets{};
    for (int sample = 0; sample < count; ++sample)
        offsets[sample] = sample / samplesPerPixel * sheet.width + sample % samplesPerPixel;
    const auto averageAt = [&](std::size_t corner) {
        Color sum{0, 0, 0, 0};
        for (const std::size_t offset : offsets) {
            const Color colour = sheet.colourAt(corner + offset);
            sum = {sum.r + colour.r, sum.g + colour.g, sum.b + colour.b, sum.a + colour.a};
        }
        const auto byteOf = [](float total) { return static_cast<std::uint8_t>(clamp01(total / count) * 255); };
        return std::array{byteOf(sum.r), byteOf(sum.g), byteOf(sum.b), byteOf(sum.a)};
    };
    // Most pixels lie wholly on one face, inked or not, or on none; all such pixels of a face come out alike.
    std::vector<std::array<std::uint8_t, 4>> plain(sheet.palette.size() * 2);
    std::vector<bool> known(plain.size());
    std::vector<std::uint8_t> pixels(sheet.count / count * 4);
    std::uint8_t* pixel = pixels.data();
    for (std::size_t top = 0; top < sheet.count; top += static_cast<std::size_t>(sheet.width) * samplesPerPixel)
        for (std::size_t corner = top; corner < top + sheet.width; corner += samplesPerPixel, pixel += 4) {
            const std::uint32_t colour = sheet.colours[corner];
            const std::uint8_t inked = sheet.inked[corner];
            bool isPlain = true;
            for (const std::size_t offset : offsets)
                isPlain &= sheet.colours[corner + offset] == colour && sheet.inked[corner + offset] == inked;
            const std::size_t kind = colour * 2 + inked;
            if (isPlain && !known[kind]) {
                plain[kind] = averageAt(corner);
                known[kind] = true;
            }
            const std::array<std::uint8_t, 4> bytes = isPlain ? plain[kind] : averageAt(corner);
            std::memcpy(pixel, bytes.data(), bytes.size());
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
        if (const Vertex& first = mesh.vertices[mesh.indices[at]]; first.color.a > 0) {
            sheet.palette.push_back(lit(first));
            fillTriangle(sheet, corner(at), corner(at + 1), corner(at + 2),
                         static_cast<std::uint32_t>(sheet.palette.size() - 1));
        }
    drawOutline(sheet);
    return makeTexture(width, height, pixelsOf(sheet));
}

} // namespace dustmark::kit

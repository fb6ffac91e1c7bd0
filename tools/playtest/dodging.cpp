#include "playtest/dodging.h"

#include "engine/navigation/navigation.h"

namespace dustmark {

namespace {

constexpr int directionCount = 16;
/// It weighs each way by what would happen at these moments, if it kept to it until the next decision and a little on.
constexpr float moments[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
constexpr float longestDash = 0.3f;

float risk(Vec3 from, Vec3 velocity, const std::vector<Hazard>& around) {
    float sum = 0;
    for (const float moment : moments) {
        const Vec3 place = from + velocity * std::min(moment, longestDash);
        for (const Hazard& hazard : around)
            sum += std::max(1 - length(flat(hazard.position + hazard.velocity * moment - place)) / hazard.radius, 0.f);
    }
    return sum;
}

} // namespace

Vec3 dodge(Vec3 from, float speed, Vec3 wanted, const std::vector<Hazard>& around) {
    const auto cost = [&](Vec3 way) { return 4 * risk(from, way * speed, around) + distance(way, wanted); };
    Vec3 best = wanted;
    for (int turn = 0; turn < directionCount; ++turn) {
        const Vec3 way = aroundAxis(turn * 360.f / directionCount, axis::up) * axis::forward;
        if (cost(way) < cost(best) && navigation::samplePosition(from + way, 0.15f))
            best = way;
    }
    return best;
}

} // namespace dustmark

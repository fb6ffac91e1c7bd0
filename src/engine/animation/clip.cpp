/*
 * Builds clips track by track and reads their values at a given time. Each channel's method widens
 * its keys to Vec4 through `addTrack`, which lets tracks with the same key times and eases share
 * one timeline. Reading goes in two steps: `momentAt` finds the place among the keys once per
 * timeline, then `valueAt` picks a track's column at that place. Key times must be in order, as
 * the search relies on it.
 */
#include "engine/animation/clip.h"

namespace dustmark {
namespace {

Vec4 widened(float value) {
    return {value, 0, 0, 0};
}
Vec4 widened(Vec2 value) {
    return {value, 0, 0};
}
Vec4 widened(Vec3 value) {
    return {value, 0};
}
Vec4 widened(Quat value) {
    return {value.x, value.y, value.z, value.w};
}

// Without keys it adds no track, so a timeline made here has at least one key, and `valueAt` can
// read key 0 or the last key without a check.
template <class Value>
Clip& addTrack(Clip& clip, std::string path, Clip::Channel channel, const std::vector<Keyframe<Value>>& keys) {
    if (keys.empty())
        return clip;
    std::vector<Clip::Timeline::Key> times;
    times.reserve(keys.size());
    for (const Keyframe<Value>& key : keys)
        times.push_back({key.time, key.ease});
    // Both time and ease must match exactly, since one share is worked out for the whole timeline.
    const auto sameKeys = [&](const Clip::Timeline& timeline) {
        return std::ranges::equal(timeline.keys, times, [](const Clip::Timeline::Key& a, const Clip::Timeline::Key& b) {
            return a.time == b.time && a.ease == b.ease;
        });
    };
    auto timeline = std::ranges::find_if(clip.timelines, sameKeys);
    if (timeline == clip.timelines.end()) {
        clip.timelines.push_back({std::move(times)});
        timeline = clip.timelines.end() - 1;
    }
    // Widens each key's values by one, for the new track.
    std::vector<Vec4> values;
    // The values lie row by row, so a new column means laying them out anew. With two keys, a0 a1
    // becomes a0 b0 a1 b1, and the new track gets column 1. In a new timeline `tracks` is still 0
    // and the copied row is empty.
    values.reserve(timeline->values.size() + keys.size());
    for (std::size_t key = 0; key < keys.size(); ++key) {
        const auto row = timeline->values.begin() + static_cast<std::ptrdiff_t>(key * timeline->tracks);
        values.insert(values.end(), row, row + static_cast<std::ptrdiff_t>(timeline->tracks));
        values.push_back(widened(keys[key].value));
    }
    timeline->values = std::move(values);
    // The track keeps an index, which stays right when `timelines` grows and moves. `tracks` goes
    // up only here, after the rows were copied with the old width.
    clip.tracks.push_back(
        {std::move(path), channel, static_cast<std::size_t>(timeline - clip.timelines.begin()), timeline->tracks++});
    return clip;
}

} // namespace

// A quaternion and its negative are the same rotation, so turning the sign of `to` when the dot
// product is negative gives the shorter way. A straight mix shortens the quaternion, hence the
// normalizing.
Vec4 mix(Clip::Channel channel, Vec4 from, Vec4 to, float share) {
    if (channel == Clip::Channel::Rotation)
        return glm::normalize(glm::mix(from, dot(from, to) < 0 ? -to : to, share));
    return glm::mix(from, to, share);
}

// A key counts as passed at its own time: with keys at 0, 1 and 2, time 1 gives `nextKey` 2 and
// share 0. Of two keys at the same time the later one wins, which makes a jump.
Clip::Timeline::Moment Clip::Timeline::momentAt(float time, std::size_t guess) const {
    const auto isNextKey = [&](std::size_t next) {
        return next <= keys.size() && (next == 0 || keys[next - 1].time <= time) &&
               (next == keys.size() || time < keys[next].time);
    };
    std::size_t next = guess;
    // The test checks its range first, so a guess beyond the last key is harmless. A jump in time
    // or a loop back to the start fails both tries and falls to the search.
    if (!isNextKey(next) && !isNextKey(++next))
        next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
    if (next == 0 || next == keys.size())
        return {next};
    const Key &last = keys[next - 1], &following = keys[next];
    return {next, eased(following.ease, inverseLerp(last.time, following.time, time))};
}

// Active is not mixed but holds the value of the key last passed. Angles are mixed as angles and
// only then turned into a quaternion: half way from 0 to 360 is 180, where mixing the quaternions
// would show no turn at all.
Vec4 Clip::Timeline::valueAt(Channel channel, std::size_t column, const Moment& moment) const {
    const auto value = [&](std::size_t key) { return values[key * tracks + column]; };
    Vec4 level;
    if (moment.nextKey == 0)
        level = value(0);
    else if (moment.nextKey == keys.size() || channel == Channel::Active)
        level = value(moment.nextKey - 1);
    else
        level = mix(channel, value(moment.nextKey - 1), value(moment.nextKey), moment.share);
    return channel == Channel::Angles ? widened(euler(Vec3{level})) : level;
}

Vec4 Clip::valueAt(const Track& track, float time) const {
    const Timeline& timeline = timelines[track.timeline];
    return timeline.valueAt(track.channel, track.column, timeline.momentAt(time));
}

Clip& Clip::position(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    return addTrack(*this, std::move(path), Channel::Position, keys);
}

Clip& Clip::angles(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    return addTrack(*this, std::move(path), Channel::Angles, keys);
}

Clip& Clip::rotation(std::string path, const std::vector<Keyframe<Quat>>& keys) {
    return addTrack(*this, std::move(path), Channel::Rotation, keys);
}

Clip& Clip::scale(std::string path, const std::vector<Keyframe<Vec3>>& keys) {
    return addTrack(*this, std::move(path), Channel::Scale, keys);
}

// Times and eases are kept, so this track can still share a timeline with others.
Clip& Clip::uniformScale(std::string path, const std::vector<Keyframe<float>>& keys) {
    std::vector<Keyframe<Vec3>> even;
    even.reserve(keys.size());
    for (const Keyframe<float>& key : keys)
        even.push_back({key.time, Vec3{key.value}, key.ease});
    return scale(std::move(path), even);
}

Clip& Clip::anchoredPosition(std::string path, const std::vector<Keyframe<Vec2>>& keys) {
    return addTrack(*this, std::move(path), Channel::AnchoredPosition, keys);
}

Clip& Clip::alpha(std::string path, const std::vector<Keyframe<float>>& keys) {
    return addTrack(*this, std::move(path), Channel::Alpha, keys);
}

Clip& Clip::fill(std::string path, const std::vector<Keyframe<float>>& keys) {
    return addTrack(*this, std::move(path), Channel::Fill, keys);
}

// A bool widens as a float, to 1 or 0 in x.
Clip& Clip::active(std::string path, const std::vector<Keyframe<bool>>& keys) {
    return addTrack(*this, std::move(path), Channel::Active, keys);
}

// The upper bound puts a marker behind those with the same time, so they fire in the order in
// which they were added.
Clip& Clip::event(float time, std::string eventName) {
    markers.insert(std::ranges::upper_bound(markers, time, {}, &Marker::time), {time, std::move(eventName)});
    return *this;
}

} // namespace dustmark

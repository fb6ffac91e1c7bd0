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

template <class Value>
Clip& addTrack(Clip& clip, std::string path, Clip::Channel channel, const std::vector<Keyframe<Value>>& keys) {
    if (keys.empty())
        return clip;
    Clip::Track& track = clip.tracks.emplace_back(Clip::Track{std::move(path), channel});
    for (const Keyframe<Value>& key : keys)
        track.keys.push_back({key.time, widened(key.value), key.ease});
    return clip;
}

/// The index of the first key after `time`, tried first at `guess` and the key after it.
std::size_t nextKeyAfter(const std::vector<Keyframe<Vec4>>& keys, float time, std::size_t guess) {
    for (const std::size_t next : {guess, guess + 1})
        if (next <= keys.size() && (next == 0 || keys[next - 1].time <= time) &&
            (next == keys.size() || time < keys[next].time))
            return next;
    return std::ranges::upper_bound(keys, time, {}, &Keyframe<Vec4>::time) - keys.begin();
}

Vec4 valueBetweenKeys(const Clip::Track& track, float time, std::size_t nextKey) {
    if (nextKey == 0)
        return track.keys.front().value;
    const Keyframe<Vec4>& last = track.keys[nextKey - 1];
    if (nextKey == track.keys.size() || track.channel == Clip::Channel::Active)
        return last.value;
    const Keyframe<Vec4>& next = track.keys[nextKey];
    return mix(track.channel, last.value, next.value, eased(next.ease, inverseLerp(last.time, next.time, time)));
}

} // namespace

Vec4 mix(Clip::Channel channel, Vec4 from, Vec4 to, float share) {
    if (channel == Clip::Channel::Rotation)
        return glm::normalize(glm::mix(from, dot(from, to) < 0 ? -to : to, share));
    return glm::mix(from, to, share);
}

Vec4 Clip::Track::at(float time) const {
    std::size_t nextKey = 0;
    return at(time, nextKey);
}

Vec4 Clip::Track::at(float time, std::size_t& nextKey) const {
    nextKey = nextKeyAfter(keys, time, nextKey);
    const Vec4 value = valueBetweenKeys(*this, time, nextKey);
    return channel == Channel::Angles ? widened(euler(Vec3{value})) : value;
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

Clip& Clip::active(std::string path, const std::vector<Keyframe<bool>>& keys) {
    return addTrack(*this, std::move(path), Channel::Active, keys);
}

Clip& Clip::event(float time, std::string eventName) {
    markers.insert(std::ranges::upper_bound(markers, time, {}, &Marker::time), {time, std::move(eventName)});
    return *this;
}

} // namespace dustmark

/*
 * Turns clips into values for the properties of an object tree, blends such sets and writes them
 * to the objects. `sample` finds or makes a clip's run, which resolves its paths to indices into
 * `_properties`. The same indices serve `PropertyValues` in `blend` and `apply`, so values belong
 * to the instance that sampled them. Properties are only ever appended, which keeps older indices
 * valid.
 */
#include "engine/animation/properties.h"

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace dustmark {
namespace {

using Channel = Clip::Channel;

/// The field that a single-valued channel stands for; null when the object has no such widget.
float* widgetField(const Object& object, Channel channel) {
    // Fill belongs to images alone; what follows is for Alpha.
    if (channel == Channel::Fill) {
        auto* image = object.find<ui::Image>();
        return image ? &image->fillAmount : nullptr;
    }
    if (auto* group = object.find<ui::Group>())
        return &group->alpha;
    auto* graphic = object.find<ui::Graphic>();
    return graphic ? &graphic->color.a : nullptr;
}

// Gives a value in the same layout that `write` takes, so that a property's original can be
// blended and written back. Both kinds of rotation are a quaternion with w last.
Vec4 read(const Object& object, Channel channel) {
    switch (channel) {
    case Channel::Position: return {object.localPosition(), 0};
    case Channel::Angles:
    case Channel::Rotation: {
        const Quat rotation = object.localRotation();
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    case Channel::Scale: return {object.localScale(), 0};
    case Channel::AnchoredPosition: {
        const auto* rect = object.find<ui::Rect>();
        return {rect ? rect->anchoredPosition() : Vec2{}, 0, 0};
    }
    case Channel::Alpha:
    case Channel::Fill: {
        const float* field = widgetField(object, channel);
        return Vec4{field ? *field : 0};
    }
    case Channel::Active: break;
    }
    return Vec4{object.active() ? 1.f : 0.f};
}

void write(Object& object, Channel channel, Vec4 value) {
    switch (channel) {
    case Channel::Position: return object.setLocalPosition(value);
    case Channel::Angles:
    // The constructor takes w first, while the Vec4 holds it last.
    case Channel::Rotation: return object.setLocalRotation(Quat{value.w, value.x, value.y, value.z});
    case Channel::Scale: return object.setLocalScale(Vec3{value});
    case Channel::AnchoredPosition:
        if (auto* rect = object.find<ui::Rect>())
            rect->setAnchoredPosition(value);
        return;
    case Channel::Alpha:
    case Channel::Fill:
        if (float* field = widgetField(object, channel))
            *field = clamp01(value.x);
        return;
    // A blended value switches half way: 0.4 is off, 0.5 is on.
    case Channel::Active: return object.setActive(value.x >= 0.5f);
    }
}

Object* objectAt(Object& root, const std::string& path) {
    return path.empty() ? &root : root.findChild(path);
}

// The mask must end where a path segment ends: "arm" covers "arm" and "arm/hand" but not "armor".
// The character after it is read only when the path is longer.
bool isUnder(std::string_view path, std::string_view mask) {
    return mask.empty() || (path.starts_with(mask) && (path.size() == mask.size() || path[mask.size()] == '/'));
}

} // namespace

void AnimatedProperties::sample(PropertyValues& values, Object& root, const ClipPtr& clip, float time,
                                std::string_view mask, Hint& hint) {
    // Clearing first leaves no value of an earlier sample behind. Without a clip the set stays
    // empty, and `blend` and `apply` then do nothing with it.
    values.clear();
    if (!clip)
        return;
    ClipRun& run = runOf(root, clip, mask, hint);
    // Old moments are kept as guesses for the next search; new ones begin at key 0.
    run.moments.resize(clip->timelines.size());
    for (std::size_t timeline = 0; timeline < run.moments.size(); ++timeline)
        run.moments[timeline] = clip->timelines[timeline].momentAt(time, run.moments[timeline].nextKey);

    // This must come after `runOf`, which may add properties. When two tracks move the same
    // property, the later one wins.
    values.resize(_properties.size());
    for (const TrackRun& track : run.tracks)
        values[track.property] =
            clip->timelines[track.timeline].valueAt(track.channel, track.column, run.moments[track.timeline]);
}

void AnimatedProperties::blend(PropertyValues& values, const PropertyValues& target, float weight) const {
    if (weight <= 0)
        return;
    // `target` may be shorter than `_properties` if it was sampled before more were added, so the
    // loop goes by its own size.
    values.resize(_properties.size());
    for (std::size_t at = 0; at < target.size(); ++at) {
        if (!target[at])
            continue;
        const Property& property = _properties[at];
        // A full weight takes the target as it is. Otherwise, with no value yet, an original of 0
        // and a target of 1 at weight 0.25 give 0.25.
        values[at] = weight >= 1 ? *target[at]
                                 : mix(property.channel, values[at].value_or(property.original), *target[at], weight);
    }
}

// Properties without a value, and those whose object is gone, are left alone.
void AnimatedProperties::apply(const PropertyValues& values) const {
    for (std::size_t at = 0; at < values.size(); ++at)
        if (Object* object = values[at] ? _properties[at].object.get() : nullptr)
            write(*object, _properties[at].channel, *values[at]);
}

// Gives the clip's run with the tracks for `mask` picked out. The reference holds only until
// another clip is added, as `_clips` may then move; this is why a hint keeps an index. The run
// owns its clip, so comparing pointers is enough to know it again.
AnimatedProperties::ClipRun& AnimatedProperties::runOf(Object& root, const ClipPtr& clip, std::string_view mask,
                                                       Hint& hint) {
    // The mask can only be the hint's own if no other caller has changed it since.
    if (hint.clip < _clips.size() && _clips[hint.clip].clip == clip &&
        _clips[hint.clip].maskChanges == hint.maskChanges)
        return _clips[hint.clip];
    // Two callers with different masks on one clip take turns here: each change raises the count,
    // so the other's hint no longer matches and its mask is applied again.
    auto run = std::ranges::find(_clips, clip, &ClipRun::clip);
    if (run == _clips.end()) {
        _clips.push_back({clip});
        run = _clips.end() - 1;
        // One entry per track, -1 included, because `useMask` matches `properties` with the clip's
        // tracks by position. Paths are not looked up again, so a child that appears later is not
        // found by this run.
        for (const Clip::Track& track : clip->tracks)
            run->properties.push_back(propertyOf(root, track));
        run->useMask(mask);
    } else if (run->mask != mask) {
        run->useMask(mask);
        ++run->maskChanges;
    }
    hint = {static_cast<std::size_t>(run - _clips.begin()), run->maskChanges};
    return *run;
}

void AnimatedProperties::ClipRun::useMask(std::string_view newMask) {
    mask = newMask;
    tracks.clear();
    for (std::size_t at = 0; at < properties.size(); ++at)
        if (const Clip::Track& track = clip->tracks[at]; properties[at] >= 0 && isUnder(track.path, mask))
            tracks.push_back({properties[at], static_cast<std::uint32_t>(track.timeline),
                              static_cast<std::uint32_t>(track.column), track.channel});
}

int AnimatedProperties::propertyOf(Object& root, const Clip::Track& track) {
    Object* object = objectAt(root, track.path);
    if (!object)
        return -1;
    // Both channels set the same local rotation, so they share one property and can be blended
    // with each other.
    const Channel channel = track.channel == Channel::Angles ? Channel::Rotation : track.channel;
    const auto known = std::ranges::find_if(_properties, [&](const Property& property) {
        return property.object.get() == object && property.channel == channel;
    });
    // Taken before the push, which may invalidate `known`. For a new property it equals the old
    // size, which is where the push puts it.
    const auto index = static_cast<int>(known - _properties.begin());
    if (known == _properties.end())
        _properties.push_back({object, channel, read(*object, channel)});
    return index;
}

// Looks up each path and searches the keys anew on every call, and keeps no originals to blend
// from.
void applyClip(Object& root, const Clip& clip, float time) {
    for (const Clip::Track& track : clip.tracks)
        if (Object* object = objectAt(root, track.path))
            write(*object, track.channel, clip.valueAt(track, time));
}

} // namespace dustmark

#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

#include <limits>
#include <optional>

namespace dustmark {

/// A value, or none, for each property of an `AnimatedProperties`.
using PropertyValues = std::vector<std::optional<Vec4>>;

/// The properties below one object that its clips have touched so far. A path is looked up once.
class AnimatedProperties {
public:
    /// Where a caller's clip was found last time. Each caller keeps its own and always samples with the same mask.
    struct Hint {
        std::size_t clip = std::numeric_limits<std::size_t>::max();
        std::uint32_t maskChanges = 0;
    };

    /// Sets `values` to what the clip says at that time; with a `mask`, only of the object at that path and those
    /// below it.
    void sample(PropertyValues& values, Object& root, const ClipPtr& clip, float time, std::string_view mask,
                Hint& hint);
    /// Moves `values` towards `target`. What `values` lacks starts from what the property was when first touched.
    void blend(PropertyValues& values, const PropertyValues& target, float weight) const;
    void apply(const PropertyValues& values) const;

private:
    struct Property {
        Ref<Object> object;
        Clip::Channel channel;
        Vec4 original;
    };

    /// What a track of a clip moves and where its values lie, kept so that each tick's sample looks nothing up.
    struct TrackRun {
        int property;
        std::uint32_t timeline, column;
        Clip::Channel channel;
    };
    struct ClipRun {
        ClipPtr clip;
        /// The mask that the clip was last sampled with, and how often that has changed.
        std::string mask;
        std::uint32_t maskChanges = 0;
        /// For each of the clip's tracks; -1 when the track finds nothing.
        std::vector<int> properties;
        /// Those that find a property within the mask, in the order of the clip's tracks.
        std::vector<TrackRun> tracks;
        /// Where the clip was last sampled on each of its timelines, so that the next sample mostly finds its keys
        /// there without a search.
        std::vector<Clip::Timeline::Moment> moments;

        /// Picks out the tracks within `newMask`.
        void useMask(std::string_view newMask);
    };

    ClipRun& runOf(Object& root, const ClipPtr& clip, std::string_view mask, Hint& hint);
    /// -1 when the track finds nothing.
    int propertyOf(Object& root, const Clip::Track& track);

    std::vector<Property> _properties;
    /// In the order in which they were first sampled.
    std::vector<ClipRun> _clips;
};

/// Puts the tree into the pose that the clip has at that time, for what is shown but never played.
void applyClip(Object& root, const Clip& clip, float time);

} // namespace dustmark

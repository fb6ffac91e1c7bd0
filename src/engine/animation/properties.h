#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/object.h"

#include <map>
#include <optional>

namespace dustmark {

/// A value, or none, for each property of an `AnimatedProperties`.
using PropertyValues = std::vector<std::optional<Vec4>>;

/// The properties below one object that its clips have touched so far. A path is looked up once.
class AnimatedProperties {
public:
    /// What the clip says at that time; with a `mask`, only of the object at that path and those below it.
    PropertyValues sample(Object& root, const ClipPtr& clip, float time, std::string_view mask = {});
    /// Moves `values` towards `target`. What `values` lacks starts from what the property was when first touched.
    void blend(PropertyValues& values, const PropertyValues& target, float weight) const;
    void apply(const PropertyValues& values) const;

private:
    struct Property {
        Ref<Object> object;
        Clip::Channel channel;
        Vec4 original;
    };

    /// -1 when the track finds nothing.
    int propertyOf(Object& root, const Clip::Track& track);

    std::vector<Property> _properties;
    std::map<ClipPtr, std::vector<int>> _propertiesOfTracks;
};

/// Puts the tree into the pose that the clip has at that time, for what is shown but never played.
void applyClip(Object& root, const Clip& clip, float time);

} // namespace dustmark

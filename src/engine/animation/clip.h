#pragma once

#include "engine/base/math.h"
#include "engine/tween/ease.h"

#include <memory>
#include <string>
#include <vector>

namespace dustmark {

template <class Value>
struct Keyframe {
    float time;
    Value value;
    /// How the value gets here from the key before.
    Ease ease = Ease::InOutSine;
};

/// A motion: tracks on objects below the one that plays it, and named events at fixed moments.
/// A track's path is "" for the playing object itself, or a child path; one that finds nothing is ignored.
struct Clip {
    enum class Channel {
        Position,
        Angles,
        Rotation,
        Scale,
        AnchoredPosition,
        /// Of the object's `ui::Group`, or else of its `ui::Graphic`.
        Alpha,
        Fill,
        Active,
    };
    struct Track {
        std::string path;
        Channel channel;
        /// In order of time; a single value is in x.
        std::vector<Keyframe<Vec4>> keys;

        /// Level before the first key and after the last. Angles come out as a rotation's x, y, z and w.
        Vec4 at(float time) const;
        /// The same, where `nextKey` is the index of the first key after the time asked for before, and is moved on.
        /// A clip that plays on mostly finds its keys there or one further, without a search.
        Vec4 at(float time, std::size_t& nextKey) const;
    };
    struct Marker {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    /// In order of time.
    std::vector<Marker> markers;

    Clip& position(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    /// Runs through the angles as they are written, so 0 to 360 is a whole turn.
    Clip& angles(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    /// Takes the shorter way from key to key.
    Clip& rotation(std::string path, const std::vector<Keyframe<Quat>>& keys);
    Clip& scale(std::string path, const std::vector<Keyframe<Vec3>>& keys);
    Clip& uniformScale(std::string path, const std::vector<Keyframe<float>>& keys);
    Clip& anchoredPosition(std::string path, const std::vector<Keyframe<Vec2>>& keys);
    Clip& alpha(std::string path, const std::vector<Keyframe<float>>& keys);
    Clip& fill(std::string path, const std::vector<Keyframe<float>>& keys);
    Clip& active(std::string path, const std::vector<Keyframe<bool>>& keys);
    /// Fires exactly once per pass, drawn or not. `Animator::on` says what it calls.
    Clip& event(float time, std::string eventName);
};

/// A value of the channel that lies between two others.
Vec4 mix(Clip::Channel channel, Vec4 from, Vec4 to, float share);

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr share(Clip clip) {
    return std::make_shared<const Clip>(std::move(clip));
}

} // namespace dustmark

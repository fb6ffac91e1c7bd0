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
        std::vector<Keyframe<Vec3>> keys; // a single value is in x
    };
    struct Marker {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Marker> markers;

    Clip& position(std::string path, std::vector<Keyframe<Vec3>> keys);
    Clip& angles(std::string path, std::vector<Keyframe<Vec3>> keys);
    Clip& scale(std::string path, std::vector<Keyframe<Vec3>> keys);
    Clip& uniformScale(std::string path, const std::vector<Keyframe<float>>& keys);
    Clip& anchoredPosition(std::string path, const std::vector<Keyframe<Vec2>>& keys);
    Clip& alpha(std::string path, const std::vector<Keyframe<float>>& keys);
    Clip& fill(std::string path, const std::vector<Keyframe<float>>& keys);
    Clip& active(std::string path, const std::vector<Keyframe<bool>>& keys);
    /// Fires exactly once per pass, drawn or not. `Animator::on` says what it calls.
    Clip& event(float time, std::string eventName);
};

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr share(Clip clip) {
    return std::make_shared<const Clip>(std::move(clip));
}

} // namespace dustmark

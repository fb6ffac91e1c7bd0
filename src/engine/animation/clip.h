#pragma once

#include "engine/base/math.h"
#include "engine/tween/ease.h"

#include <cstdint>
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
    enum class Channel : std::uint8_t {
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
    /// The times and eases of keys that tracks share. Their values lie key by key, so that what a clip says at one
    /// moment is together in memory.
    struct Timeline {
        struct Key {
            float time;
            /// How the values get here from the key before.
            Ease ease;
        };
        /// Where a time falls: between the key before `nextKey` and that key, a `share` of the way.
        struct Moment {
            /// The first key after the time; 0 before the first key and the count of keys after the last.
            std::size_t nextKey = 0;
            float share = 0;
        };

        /// In order of time.
        std::vector<Key> keys;
        /// For each key, the value of each of its tracks in turn; a single value is in x.
        std::vector<Vec4> values;
        std::size_t tracks = 0;

        /// Mostly found at `guess`, the next key of the moment before, or one further, without a search.
        Moment momentAt(float time, std::size_t guess = 0) const;
        /// Level before the first key and after the last. Angles come out as a rotation's x, y, z and w.
        Vec4 valueAt(Channel channel, std::size_t column, const Moment& moment) const;
    };
    struct Track {
        std::string path;
        Channel channel;
        std::size_t timeline;
        /// Its place among the values of each key.
        std::size_t column;
    };
    struct Marker {
        float time;
        std::string name;
    };

    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<Timeline> timelines;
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

    /// What the track says at that time, as `Timeline::valueAt` does.
    Vec4 valueAt(const Track& track, float time) const;
};

/// A value of the channel that lies between two others.
Vec4 mix(Clip::Channel channel, Vec4 from, Vec4 to, float share);

using ClipPtr = std::shared_ptr<const Clip>;

inline ClipPtr share(Clip clip) {
    return std::make_shared<const Clip>(std::move(clip));
}

} // namespace dustmark

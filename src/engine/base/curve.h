#pragma once

#include <initializer_list>
#include <vector>

namespace dustmark {

/// A value over time: straight lines between keys, level before the first and after the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    Curve() = default;
    /// The keys must be in order of time.
    Curve(std::initializer_list<Key> keys) : _keys(keys) {}
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float at(float time) const;
    const std::vector<Key>& keys() const { return _keys; }

private:
    std::vector<Key> _keys;
};

} // namespace dustmark

#pragma once

#include "content/kit/scenery/site.h"

namespace dustmark::kit {

/// Models the country that a place lies in. Nothing that it makes stops a shot.
class Landscape {
public:
    explicit Landscape(const Place& place) : _place(place), _climate(*place.climate) {}

    /// With its stones and tufts, and the plants beyond the level part.
    MeshPtr ground() const;
    /// Mesas, hills or peaks, in layers.
    MeshPtr backdrop() const;
    /// Clouds, or the moon and the stars.
    MeshPtr sky() const;

private:
    float distanceFromLevel(Vec2 point) const;
    Vec3 onGround(Vec2 point) const;
    float noiseAt(Vec2 point, float wavelength) const;
    bool isCovered(Vec2 point) const;

    void addSurface(Model& m) const;
    void addStonesAndTufts(Model& m) const;
    void addWildGrowth(Site& site) const;
    void addMountain(Site& site, Vec3 base, Vec2 size) const;

    const Place& _place;
    const Climate& _climate;
};

} // namespace dustmark::kit

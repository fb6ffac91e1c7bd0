/*
 * Places what a level entry describes and keeps the record that its builders share. wayPoints
 * passes each item through addWayPoint, which widens the walked ground and may switch the
 * controller to 3D walking, and only then lets readMore add to the new point.
 */
#include "content/sniper/stage.h"

#include "game/core/game_controller.h"

namespace dustmark::sniper {

Object& Stage::place(Entry& entry, Object& parent, std::string name) const {
    const float yaw = entry.get("yaw", 0.f) + 180;
    return parent.addChild(std::move(name), entry.require<Vec3>("at"), euler(0, yaw, 0));
}

Refs<Object> Stage::wayPoints(Entry& entry, std::string_view key, const Object& walker,
                              const std::function<void(Entry&, Object&)>& readMore) {
    Refs<Object> points;
    entry.forEach(key, [&](Entry& item) {
        Object& point = addWayPoint(item.require<Vec3>("at"), item.get<std::string>("name", "point"), walker);
        if (readMore)
            readMore(item, point);
        points.emplace_back(point);
    });
    return points;
}

Object& Stage::addWayPoint(Vec3 position, std::string name, const Object& walker) {
    constexpr float step = 0.3f;
    walked.include(walker.position());
    walked.include(position);
    // The height is compared with the walker's own, not with the previous point's: for a walker at
    // 1.0, a point at 1.2 changes nothing and one at 1.4 sets the flag for the whole level.
    if (std::abs(position.y - walker.position().y) > step)
        controller.Is3DWalking = true;
    return stuff.child("points").addChild(std::move(name), position);
}

Object& Stage::figure(std::string_view id) const {
    const auto found = figuresById.find(id);
    if (found == figuresById.end())
        fail("no figure before this has the id \"{}\"", id);
    return *found->second;
}

} // namespace dustmark::sniper

#pragma once

#include "content/sniper/level_entry.h"

namespace dustmark {
class GameController;
class Human;
} // namespace dustmark

namespace dustmark::sniper {

/// A level while it is being built: what the builders of its hero, figures and props share.
struct Stage {
    Object& scene;
    GameController& controller;
    const kit::Climate& climate;
    /// "Level_stuff", which holds the props, and its child "human", which holds the figures.
    Object& stuff;
    Object& figures;

    /// The figures that the file has given an "id" so far.
    std::map<std::string, Ref<Object>, std::less<>> figuresById;
    /// Around all the ground that anybody walks on.
    Bounds walked;

    /// A new child of `parent` at the entry's "at", turned by its "yaw": at 0 it faces -z, at -90 it faces +x.
    Object& place(Entry& entry, Object& parent, std::string name) const;
    /// The way-points that `walker` has under the key. Each is a point, or {"at": point, "name": text} with whatever
    /// else `readMore` takes.
    Refs<Object> wayPoints(Entry& entry, std::string_view key, const Object& walker,
                           const std::function<void(Entry&, Object&)>& readMore = {});
    Object& addWayPoint(Vec3 position, std::string name, const Object& walker);
    /// An engine error when no figure so far has that id.
    Object& figure(std::string_view id) const;
};

/// One line of the tables that tell what a level file's "type" and "kind" may be.
template <class Result>
using Kind = std::pair<std::string_view, Result (*)(Stage&, Entry&)>;

} // namespace dustmark::sniper

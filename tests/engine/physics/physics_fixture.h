/*
 * Gives the physics tests their building blocks: static helpers that create scenery, trigger zones
 * and balls, and a component that records contacts so that a test can compare them as a list.
 * `solid` is the base of the others; an object from it has no body and stays put until one is
 * added.
 */
#pragma once

#include "engine/physics/physics.h"
#include "support/world_fixture.h"

namespace dustmark {

/// Writes down the contacts that reach its object: "+name" for an entry, "-name" for an exit, "!name" for a collision.
class ContactLog : public Component {
public:
    std::vector<std::string> entries;
    int stays = 0;
    // Runs after the entry is written, so a callback may destroy the other object without losing
    // its name from the log. Collisions do not call it.
    std::function<void(Collider&)> whenEntered;
    // The normal of the latest collision. It points away from the thing that was hit, so it is up
    // for a landing on a floor.
    Vec3 lastNormal;

private:
    void onTriggerEnter(Collider& other) override {
        entries.push_back("+" + other.name());
        if (whenEntered)
            whenEntered(other);
    }
    void onTriggerStay(Collider&) override { ++stays; }
    void onTriggerExit(Collider& other) override { entries.push_back("-" + other.name()); }
    void onCollisionEnter(const Contact& contact) override {
        entries.push_back("!" + contact.other.name());
        lastNormal = contact.normal;
    }
};

// Prints the value by its parts, so that a failed check shows how far off it was. A distance equal
// to the tolerance still passes.
MATCHER_P2(IsNear, wanted, tolerance, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return distance(arg, wanted) <= tolerance;
}

class PhysicsTest : public WorldTest {
protected:
    static Object& solid(std::string name, Shape shape, Vec3 position) {
        Object& object = createObject(std::move(name));
        object.add<Collider>(std::move(shape));
        object.setPosition(position);
        return object;
    }
    // The box is 1 thick and centred at -0.5, so its top is at y = 0.
    static Object& ground() { return solid("ground", BoxShape{{400, 1, 400}}, {0, -0.5f, 0}); }
    static ContactLog& zone(Vec3 position, Vec3 size = Vec3{2.f}) {
        Object& object = solid("zone", BoxShape{size}, position);
        object.get<Collider>().isTrigger = true;
        return object.add<ContactLog>();
    }
    static Body& ball(std::string name, Vec3 position, float radius = 0.25f) {
        return solid(std::move(name), SphereShape{radius}, position).add<Body>();
    }
    /// A square of one-sided triangles that faces up.
    static MeshShape sheet(float half) {
        Mesh mesh{.indices = {0, 1, 2, 0, 2, 3}};
        // The order of the corners decides which side is solid: from the first, the edges run
        // along z and then x, and their cross product points up. `half` is half a side, so
        // `sheet(20)` is 40 wide.
        for (const Vec2& corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, 1}, Vec2{1, -1}})
            mesh.vertices.push_back({Vec3{corner.x, 0, corner.y} * half});
        return {std::make_shared<Mesh>(mesh)};
    }
};

} // namespace dustmark

/*
 * Turns the running game's scene, widgets, object tree and meshes into JSON without changing them.
 * `describeMeshes` walks the renderers once and feeds a single `Fingerprint` with all that they
 * draw, so one differing bit or another order gives another hash. On request it also has
 * `outlineOf` describe each renderer, keeping what must match exactly apart from sums that can be
 * compared within a tolerance.
 */
#include "playtest/watching.h"

#include "engine/base/type_name.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect.h"
#include "playtest/driver.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace dustmark {
namespace {

/// In viewport coordinates; null behind the main camera, or without one.
Json placeOnScreen(const Object& object) {
    // An active interface object is placed by its pivot, the origin of its local coordinates;
    // dividing pixels by the screen's size gives viewport coordinates.
    if (const auto* rect = object.find<ui::Rect>(); rect && object.activeInHierarchy()) {
        const Vec2 point = rect->localToScreen({}) / screenSize();
        return {point.x, point.y};
    }
    // Without a camera z is 0, so that case ends in null just like a point behind the camera.
    const Vec3 point = Camera::main() ? Camera::main()->worldToViewport(object.position()) : Vec3{};
    return point.z > 0 ? Json{point.x, point.y} : Json{};
}

// Appends to one flat list, each object before its children, so `path` alone tells the nesting.
// Inactive objects are listed too.
void describeTree(const Object& object, Json& items) {
    Json components = Json::array();
    for (const Component* component : object.components())
        components.push_back(typeName(typeid(*component)));
    const Vec3 position = object.position();
    items.push_back({{"path", object.path()},
                     {"active", object.activeInHierarchy()},
                     {"position", {position.x, position.y, position.z}},
                     {"screen", placeOnScreen(object)},
                     {"components", components}});
    for (const Object* child : object.childrenView())
        describeTree(*child, items);
}

/// FNV-1a over the values' bytes, lowest first, so that it comes out the same on every processor and compiler.
class Fingerprint {
public:
    // Shifting takes the bytes by value and not by their place in memory: 0x0102 in two bytes goes
    // in as 0x02 and then 0x01. The product wraps round at 64 bits, as the hash requires.
    void add(std::uint64_t value, int bytes) {
        for (int at = 0; at < bytes; ++at, value >>= 8)
            _hash = (_hash ^ (value & 0xFF)) * 0x100000001B3;
    }
    void add(std::uint32_t value) { add(value, 4); }
    // Hashes the bits and not the number, so 0 and -0 count as different although they compare
    // equal.
    void add(float value) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        add(bits);
    }
    void add(Vec2 value) { add(value.x), add(value.y); }
    void add(Vec3 value) { add(value.x), add(value.y), add(value.z); }
    void add(Color value) { add(value.r), add(value.g), add(value.b), add(value.a); }
    void add(const Mat4& matrix) {
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 4; ++row)
                add(matrix[column][row]);
    }
    // The length goes first, so that "ab" followed by "c" differs from "a" followed by "bc".
    // `addAll` puts the count before its items for the same reason.
    void add(std::string_view text) {
        add(static_cast<std::uint32_t>(text.size()));
        for (const char letter : text)
            add(static_cast<unsigned char>(letter), 1);
    }
    template <class Item>
    void addAll(const std::vector<Item>& items) {
        add(static_cast<std::uint32_t>(items.size()));
        for (const Item& item : items)
            add(item);
    }

    std::string hex() const { return fmt::format("{:016x}", _hash); }

private:
    std::uint64_t _hash = 0xCBF29CE484222325;
};

// Adds the members one by one, since hashing a whole `Vertex` from memory would take in any
// padding between them. Their order is part of the hash: changing it changes the hash of every
// mesh that has vertices.
void addMesh(Fingerprint& print, const Mesh& mesh) {
    print.add(static_cast<std::uint32_t>(mesh.vertices.size()));
    for (const Vertex& vertex : mesh.vertices) {
        print.add(vertex.position);
        print.add(vertex.normal);
        print.add(vertex.color);
        print.add(vertex.uv);
        print.add(vertex.joint, 1);
        print.add(vertex.glow, 1);
    }
    print.addAll(mesh.indices);
    print.addAll(mesh.slotStarts);
    print.addAll(mesh.restToJoint);
}

/// How many vertices each sum of an outline covers.
constexpr std::size_t runLength = 32;

/// What of a renderer stays the same when a platform's sines and cosines differ from another's in the last bit:
/// exactly, its path, whether it shows, and a hash of its counts, indices, slots, joints and glow; and, to be held
/// within a tolerance, its placements (the upper three rows of each) and, for each run of 32 vertices, the sums of
/// their x, y and z, of their colours' channels and of their coordinates' sizes, each vertex weighted by its place in
/// the run, so that a turn of the vertices within a run changes the sums too.
Json outlineOf(const MeshRenderer& renderer, bool shows, const std::vector<Mat4>& placements) {
    Fingerprint layout;
    Json runs = Json::array();
    // Tells a renderer without a mesh from one whose mesh is empty.
    layout.add(renderer.mesh != nullptr, 1);
    if (const Mesh* mesh = renderer.mesh.get()) {
        layout.add(static_cast<std::uint32_t>(mesh->vertices.size()));
        for (const Vertex& vertex : mesh->vertices) {
            layout.add(vertex.joint, 1);
            layout.add(vertex.glow, 1);
        }
        layout.addAll(mesh->indices);
        layout.addAll(mesh->slotStarts);
        // Only the count goes into the exact hash; `addMesh` hashes the values as well.
        layout.add(static_cast<std::uint32_t>(mesh->restToJoint.size()));
        // The last run may be shorter: 70 vertices give runs of 32, 32 and 6.
        for (std::size_t start = 0; start < mesh->vertices.size(); start += runLength) {
            double x = 0, y = 0, z = 0, color = 0, size = 0;
            for (std::size_t at = start; at < std::min(start + runLength, mesh->vertices.size()); ++at) {
                const Vertex& vertex = mesh->vertices[at];
                // Weights start at 1 in each run, so order matters: x values 1 and 3 in the first
                // two places give 1 + 6 = 7, but swapped they give 3 + 2 = 5.
                const double weight = static_cast<double>(at - start + 1);
                const Vec3 point = vertex.position;
                x += weight * point.x;
                y += weight * point.y;
                z += weight * point.z;
                color += weight * (double{vertex.color.r} + vertex.color.g + vertex.color.b + vertex.color.a);
                // Unlike the sums of x, y and z, this one cannot cancel out: x values 2 and -1 in
                // the first two places give 0 in `x`, but 2 + 2 = 4 here.
                size += weight * (std::abs(double{point.x}) + std::abs(double{point.y}) + std::abs(double{point.z}));
            }
            runs.push_back({static_cast<float>(x), static_cast<float>(y), static_cast<float>(z),
                            static_cast<float>(color), static_cast<float>(size)});
        }
    }
    Json places = Json::array();
    // Twelve numbers for each placement, column by column; the fourth row is left out.
    for (const Mat4& placement : placements)
        for (int column = 0; column < 4; ++column)
            for (int row = 0; row < 3; ++row)
                places.push_back(placement[column][row]);
    return {{"path", renderer.object().path()},
            {"shows", shows},
            {"layout", layout.hex()},
            {"placements", places},
            {"runs", runs}};
}

} // namespace

Json describeState() {
    return {{"scene", activeScene().name},
            {"index", activeScene().index},
            {"time", time().now},
            {"timeScale", time().scale}};
}

Json describeWidgets() {
    Json items = Json::array();
    for (const auto& [path, text, point, pressable, touchArea] : visibleWidgets()) {
        Json item{{"path", path}, {"text", text}, {"x", point.x}, {"y", point.y}, {"pressable", pressable}};
        // A plain text has no touch area, and then the key is absent and not null.
        if (touchArea)
            item["touch"] = {touchArea->min.x, touchArea->min.y, touchArea->max.x, touchArea->max.y};
        items.push_back(std::move(item));
    }
    return items;
}

Json describeObjects(std::string_view name) {
    std::vector<Object*> roots = rootObjects();
    if (!name.empty()) {
        Object* active = findObject(name);
        // An active object of that name wins; an inactive one is taken only when there is none.
        // `roots` then holds exactly one pointer, perhaps null, so `front` is valid below.
        roots = {active ? active : findObject(name, Inactive::Include)};
        if (!roots.front())
            throw Refusal{"there is no object \"{}\"", name};
    }
    Json items = Json::array();
    for (const Object* root : roots)
        describeTree(*root, items);
    return items;
}

Json describeMeshes(bool outline) {
    Fingerprint whole;
    Json items = Json::array();
    std::size_t renderers = 0, vertices = 0, triangles = 0;
    for (const Object* root : rootObjects()) {
        for (const MeshRenderer* renderer : root->allInChildren<MeshRenderer>(Inactive::Include)) {
            // Hidden renderers are hashed and counted like the others, and only this flag sets
            // them apart.
            const bool shows = renderer->object().activeInHierarchy() && renderer->enabled();
            const std::vector<Mat4> placements = renderer->placements();
            whole.add(renderer->object().path());
            whole.add(shows, 1);
            whole.addAll(placements);
            whole.add(renderer->mesh != nullptr, 1);
            if (renderer->mesh) {
                addMesh(whole, *renderer->mesh);
                vertices += renderer->mesh->vertices.size();
                triangles += renderer->mesh->indices.size() / 3;
            }
            if (outline)
                items.push_back(outlineOf(*renderer, shows, placements));
            ++renderers;
        }
    }
    // The hash and the counts come out the same with or without `outline`, which only adds
    // `items`.
    Json answer{{"hash", whole.hex()}, {"renderers", renderers}, {"vertices", vertices}, {"triangles", triangles}};
    if (outline)
        answer["items"] = std::move(items);
    return answer;
}

} // namespace dustmark

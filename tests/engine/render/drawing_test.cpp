/*
 * Renders small scenes and checks the colours at chosen points of the picture, or the number of
 * draws and triangles sent. The fixture sets up one camera so that positions on the plane z = 10
 * translate directly into places on the screen, and `seenAt` takes a fresh screenshot for each
 * point. A test changes one property at a time and looks again, so each check shows the effect of
 * the lines just before it.
 */
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/screenshot.h"
#include "support/world_fixture.h"

namespace dustmark {

// GoogleTest finds this by argument-dependent lookup, so it stands in `dustmark` itself and not in
// the unnamed namespace, which that lookup does not search.
void PrintTo(const Color& color, std::ostream* out) {
    *out << fmt::format("({:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b);
}

namespace {

constexpr Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};

// Compares red, green and blue as a distance, which leaves room for rounding in the picture. Alpha
// is not compared.
MATCHER_P(Is, wanted, testing::PrintToString(wanted)) {
    return distance(Vec3{arg.r, arg.g, arg.b}, Vec3{wanted.r, wanted.g, wanted.b}) < 0.06f;
}

/// A square of 1 that faces -z, made of `cells` x `cells` smaller ones.
std::shared_ptr<Mesh> square(int cells = 1) {
    auto mesh = std::make_shared<Mesh>();
    for (int cell = 0; cell < cells * cells; ++cell)
        for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{1, 0}}) {
            // The integer division gives the row and the remainder the column. With 2 x 2 cells,
            // cell 3 is column 1, row 1, and its first corner has uv (0.5, 0.5), the middle of the
            // square.
            const Vec2 uv = (Vec2{cell % cells, cell / cells} + corner) / static_cast<float>(cells);
            // The index is taken before the vertex is added, so it is the number of that vertex.
            // Corners are not shared, and a square has 2 * `cells` * `cells` triangles.
            mesh->indices.push_back(mesh->vertices.size());
            mesh->vertices.push_back({{uv - 0.5f, 0.f}, -axis::forward, colors::white, uv});
        }
    return mesh;
}

/// The camera sees the plane z = 10 from -5 to 5, on black.
class DrawingTest : public WorldTest {
protected:
    DrawingTest() { prepare(); }

    // Kept apart from the constructor because a test that relaunches loses its camera and has to
    // set up the view again.
    void prepare() {
        setScreenSize({100, 100});
        camera = addCamera();
        camera->clear = Camera::Clear::Color;
        camera->background = colors::black;
    }

    Camera& addCamera() {
        auto& added = createObject("Camera").add<Camera>();
        // The tangent of half the angle is 0.5, so at distance 10 the view reaches 5 up and down,
        // and on the square screen 5 to each side.
        added.fieldOfView = degrees(2 * std::atan(0.5f));
        return added;
    }

    MeshRenderer& card(Material material, Vec3 place = {0, 0, 10}, float size = 4, MeshPtr mesh = square()) {
        Object& object = createObject("Card");
        object.setPosition(place);
        object.setLocalScale(size);
        return object.add<MeshRenderer>(mesh, material);
    }

    // Without lighting the colour of the material is the colour on the screen, so tests can
    // compare it directly.
    static Material plain(Color color, Blend blend = Blend::Opaque) {
        return {.color = color, .blend = blend, .lit = false};
    }
    // Takes a place on the plane z = 10 and turns it into a fraction of the picture: -5 becomes 0
    // and 5 becomes 1. Things at other depths appear shifted, at 10 / z of their distance from the
    // centre.
    static Color seenAt(float x, float y) { return takeScreenshot().at(x / 10 + 0.5f, y / 10 + 0.5f); }

    Ref<Camera> camera;
};

TEST_F(DrawingTest, OnlyFrontFacesShowHoweverTheMeshIsSplitOrMirrored) {
    for (const int cells : {1, 20}) {
        SCOPED_TRACE(cells);
        MeshRenderer& shown = card(plain(red), {2.5f, 2.5f, 10}, 4, square(cells));
        EXPECT_THAT(seenAt(2.5f, 2.5f), Is(red));
        EXPECT_THAT(seenAt(-2.5f, 2.5f), Is(colors::black));
        // A negative scale reverses the order of the corners on the screen, which must not turn
        // the front into a back.
        shown.object().setLocalScale({-4, 4, 4});
        EXPECT_THAT(seenAt(2.5f, 2.5f), Is(red));
        shown.object().setAngles({0, 180, 0});
        EXPECT_THAT(seenAt(2.5f, 2.5f), Is(colors::black));
        shown.material().twoSided = true;
        EXPECT_THAT(seenAt(2.5f, 2.5f), Is(red));
        destroyNow(shown.object());
    }
}

TEST_F(DrawingTest, WhatIsOutOfViewIsNotSent) {
    // Shadows would add draws of their own to the counts.
    camera->shadows = false;
    card(plain(red), {0, 0, 10}, 100, square(100));
    card(plain(red), {0, 0, -10});
    const DrawStatistics drawn = drawUnseen();
    EXPECT_EQ(drawn.drawCalls, 1);
    // The mesh has 20000 triangles in cells of 1 x 1, and about 200 of them lie in the view of 10
    // x 10. The limit leaves room for culling in larger pieces, and the corners looked at below
    // make sure that nothing visible is dropped.
    EXPECT_LT(drawn.triangles, 2000);
    for (const float edge : {-4.9f, 4.9f})
        EXPECT_THAT(seenAt(edge, edge), Is(red));
}

TEST_F(DrawingTest, BlendsFromFarToNearAndDrawsOnTopLast) {
    card(plain(green.withAlpha(0.5f), Blend::Alpha), {0, 0, 8});
    card(plain(blue, Blend::Additive), {0, 0, 9});
    card(plain(red));
    // From far to near: red, plus blue gives (1, 0, 1), and half green over it gives (0.5, 0.5,
    // 0.5). Adding blue last would give (0.5, 0.5, 1). The cards are created nearest first, so the
    // order must come from sorting.
    EXPECT_THAT(seenAt(0, 0), Is(Color{0.5f, 0.5f, 0.5f}));
    // At twice the distance the card would be hidden behind the others, so it shows only because
    // it is drawn on top.
    card(plain(green), {0, 0, 20}).material().onTop = true;
    EXPECT_THAT(seenAt(0, 0), Is(green));
}

TEST_F(DrawingTest, SmallThingsShareDrawsOnlyWhereThePictureStaysTheSame) {
    camera->shadows = false;
    const TexturePtr white = makeTexture(1, 1, {255, 255, 255, 255});
    const auto pane = [&](Color color, const TexturePtr& texture, Vec3 place) {
        card(plain(color, Blend::Alpha), place, 2).material().texture = texture;
    };
    card(plain(red), {-3, -3, 10}, 1);
    card(plain(green), {3, -3, 10}, 1);
    pane(red, {}, {-3, 0, 10.5f});
    pane(green, white, {-3, 0, 10.4f});
    pane(blue, {}, {3, 0, 10.3f});
    pane(green, white, {3, 0, 10.2f});
    // One draw for the two opaque cards, one for the two panes without a texture and one for the
    // two with `white`. Sorted by distance the kinds of pane alternate, but left and right do not
    // overlap, so drawing them out of order changes nothing.
    EXPECT_EQ(drawUnseen().drawCalls, 3);

    // This pane covers the textured one on the right and has to come after it. It cannot join the
    // earlier panes without a texture and costs a fourth draw.
    pane(red, {}, {3, 0, 10});
    EXPECT_EQ(drawUnseen().drawCalls, 4);
    EXPECT_THAT(seenAt(-3, 0), Is(green));
    EXPECT_THAT(seenAt(3, 0), Is(red));
    EXPECT_THAT(seenAt(-3, -3), Is(red));
    EXPECT_THAT(seenAt(3, -3), Is(green));
}

TEST_F(DrawingTest, MaterialsShiftCutAndFillTheirTextures) {
    Material& material = card(plain(colors::white)).material();
    // Two texels: an opaque red one and a green one with alpha 0, which even an opaque material
    // leaves out.
    material.texture = makeTexture(2, 1, {255, 0, 0, 255, 0, 255, 0, 0}, Filter::Nearest);
    EXPECT_THAT(seenAt(-1, 0), Is(red));
    EXPECT_THAT(seenAt(1, 0), Is(colors::black));
    material.texture->write(1, 0, 1, 1, std::array<std::uint8_t, 4>{0, 0, 255, 255});
    // Shifting by half the width swaps the two texels, so the blue one just written is on the
    // left.
    material.textureOffset = {0.5f, 0};
    EXPECT_THAT(seenAt(-1, 0), Is(blue));
    EXPECT_THAT(seenAt(1, 0), Is(red));
    // x = 1 is at 1 / 4 + 0.5 = 0.75 of the card's width, beyond the filled 0.6.
    material.fill = 0.6f;
    EXPECT_THAT(seenAt(1, 0), Is(colors::black));
}

TEST_F(DrawingTest, ASkinnedMeshFollowsItsJointsEvenWhenItsObjectIsOutOfView) {
    const auto mesh = square();
    // Identity matrices put each vertex as far from its joint as it is from the mesh's own origin,
    // so the square appears centred on the joint.
    mesh->restToJoint.resize(2, Mat4{1.f});
    for (Vertex& vertex : mesh->vertices)
        vertex.joint = 1;
    MeshRenderer& skin = card(plain(red), {100, 0, 10}, 1, mesh);
    // Joint 0 is the object itself, far out of view, and the vertices hang on joint 1 alone.
    // Culling by the object's own place would lose the mesh.
    skin.joints = {skin.object(), createObject("Joint")};
    skin.joints[1]->setPosition({-3, 2, 10});
    EXPECT_THAT(seenAt(-3, 2), Is(red));
    skin.object().setAngles({0, 180, 0});
    EXPECT_THAT(seenAt(-3, 2), Is(red)) << "it is the joint that faces the camera";
}

TEST_F(DrawingTest, ShadowsFollowWhatMovesAndWhatStandsStillIsDrawnOnce) {
    // The sun comes from the left at 45 degrees, so a card 3 before the wall shades it 3 to the right.
    Object& sun = createObject("Sun");
    sun.setAngles({0, 45, 0});
    sun.add<Lighting>();
    // The wall fills the view and casts no shadow, so any darkening on it comes from the two small
    // cards.
    card({}, {0, 0, 10}, 12).castsShadow = false;
    MeshRenderer& still = card({}, {-2, 2, 7}, 1, square(8));
    still.isStatic = true;
    MeshRenderer& moving = card({}, {-2, -2, 7}, 1);
    const auto shaded = [](float x, float y) { return seenAt(x, y).r < 0.7f; };

    const int firstTime = drawUnseen().triangles;
    // The static card has 8 * 8 * 2 = 128 triangles, which go into the shadows the first time
    // only. The moving card is sent again each time.
    EXPECT_EQ(drawUnseen().triangles, firstTime - 128);
    EXPECT_TRUE(shaded(1, 2) && shaded(1, -2));
    EXPECT_FALSE(shaded(1, 0));

    moving.object().translate({0, 2, 0});
    EXPECT_TRUE(shaded(1, 2) && shaded(1, 0));
    EXPECT_FALSE(shaded(1, -2));
    // What was kept for the static card must be dropped once it is gone, or its shadow would stay
    // on the wall.
    still.object().setActive(false);
    EXPECT_FALSE(shaded(1, 2));
    shadowSettings().quality = ShadowSettings::Quality::None;
    EXPECT_FALSE(shaded(1, 0));
}

TEST_F(DrawingTest, AZoomedViewKeepsFarShadowsAndCloseSurfacesApart) {
    Object& sun = createObject("Sun");
    sun.setAngles({0, 45, 0});
    sun.add<Lighting>().fogStart = 200;
    // At distance 70 a field of 8 degrees reaches 70 * tan(4°), about 4.9, so the places given to
    // `seenAt` still nearly match the world there. The fog starts at 200 to keep it out of the
    // picture.
    camera->fieldOfView = 8;
    card({}, {0, 0, 70}, 12);
    // It stands 1 before the wall, so its shadow falls 1 to the right, at x = 0.
    card({}, {-1, 0, 69}, 0.5f);
    // Only 0.02 before the wall, so the depth must be fine enough at this distance to keep the two
    // surfaces apart.
    card(plain(red), {2.5f, 2.5f, 69.98f}, 1);
    EXPECT_LT(seenAt(0, 0).r, 0.7f);
    EXPECT_GT(seenAt(0, -1).r, 0.9f);
    EXPECT_THAT(seenAt(2.5f, 2.5f), Is(red));
}

TEST_F(DrawingTest, FogIsPerCameraAndFlashesArePerLayer) {
    auto& lighting = createObject("Sun").add<Lighting>();
    lighting.horizon = blue;
    lighting.fogStart = 5;
    lighting.fogEnd = 15;
    card(plain(red)).object().layer = 4;
    // The card is at 10, halfway between 5 and 15, so it takes on half of the horizon's colour.
    EXPECT_THAT(seenAt(0, 0), Is(Color{0.5f, 0, 0.5f}));
    camera->fog = false;
    lighting.flashLayers = layerBit(5);
    EXPECT_THAT(seenAt(0, 0), Is(red));
    lighting.flashLayers = layerBit(4);
    // A pure red card has no green of its own, so the green seen here comes from the flash. The
    // flash on layer 5 just before must leave this card on layer 4 alone.
    EXPECT_GT(seenAt(0, 0).g, 0.5f);
}

TEST_F(DrawingTest, ACameraOnDemandDrawsSharplyOverABlurredOneForOneTick) {
    card(plain(red), {-2, 0, 10});
    // At distance 20 the card's span from 2 to 6 appears as 1 to 3 on the plane z = 10, so its
    // right edge is seen at x = 3.
    card(plain(green), {4, 0, 20}, 4).object().layer = 1;
    camera->cullingMask = layerBit(0);
    camera->blur = {.passes = {27, 54}, .viewDivider = 2, .passDivider = 4};
    Camera& foreground = addCamera();
    foreground.depth = 1;
    // Clearing the depth alone keeps the blurred picture underneath.
    foreground.clear = Camera::Clear::DepthOnly;
    foreground.cullingMask = layerBit(1);
    foreground.setEnabled(false);

    foreground.renderOnce();
    // The red card ends at x = 0, so red at 0.2 is blur. The green edge at 3 stays sharp: green at
    // 2.8 and black at 3.2.
    EXPECT_GT(seenAt(0.2f, 0).r, 0.15f);
    EXPECT_THAT(seenAt(2.8f, 0), Is(green));
    EXPECT_THAT(seenAt(3.2f, 0), Is(colors::black));
    // The single rendering lasts through the screenshots of this tick and is gone after the next
    // one.
    tick();
    EXPECT_THAT(seenAt(2.8f, 0), Is(colors::black));
}

TEST_F(DrawingTest, ARenderTextureKeepsItsPictureAndItsTransparency) {
    Camera& studio = addCamera();
    studio.object().setPosition({100, 0, 0});
    studio.clear = Camera::Clear::Color;
    studio.target = makeRenderTexture(32, 32);
    studio.setEnabled(false);
    // In the studio the model covers y from 0.5 to 4.5, the upper half of the picture. The main
    // camera does not see it at x = 100, only the texture on the card.
    MeshRenderer& model = card(plain(green), {100, 2.5f, 10});
    card(plain(red), {0, 0, 11});
    card(plain(colors::white, Blend::Alpha)).material().texture = studio.target;
    // Nothing has been rendered into the target yet, so it is transparent and the red card behind
    // shows through.
    EXPECT_THAT(seenAt(0, 1), Is(red));

    studio.renderOnce();
    tick();
    EXPECT_THAT(seenAt(0, 1), Is(green));
    // The studio camera is not asked to render again, so its picture stays green.
    model.material().color = blue;
    EXPECT_THAT(seenAt(0, 1), Is(green));
    // The lower half of the target holds only cleared background, which must stay transparent.
    EXPECT_THAT(seenAt(0, -1), Is(red));
}

TEST_F(DrawingTest, LinesTrailsAndParticlesTakeTheirShapes) {
    auto& line = createObject("Line").add<LineRenderer>();
    line.points = {{-4, 3, 10}, {4, 3, 10}};
    line.width = 2;
    // The width is 2 in the middle and falls to 0 at the ends. At x = 0 the line reaches up to y =
    // 4 and covers 3.7; at x = 3 it is 0.5 wide and ends at 3.25.
    line.widthCurve = {{0, 0}, {0.5f, 1}, {1, 0}};
    EXPECT_THAT(seenAt(0, 3.7f), Is(colors::white));
    EXPECT_THAT(seenAt(3, 3.7f), Is(colors::black));

    auto& trail = createObject("Trail").add<Trail>();
    trail.width = 1;
    for (const float x : {-4.f, 4.f}) {
        trail.object().setPosition({x, 0, 10});
        // The trail takes up its places as time passes, so each position needs a tick of its own.
        tick();
    }
    EXPECT_THAT(seenAt(0, 0), Is(colors::white));
    runFor(trail.lifetime + 0.1f);
    EXPECT_THAT(seenAt(0, 0), Is(colors::black));

    auto& sparks = createObject("Sparks").add<ParticleSystem>();
    sparks.endColor = blue;
    sparks.setParticles({{.position = {0, -3, 10}, .velocity = {6, 0, 0}, .color = red, .remainingLifetime = 0.5f}});
    // With half a second left the colour is midway from red to blue.
    EXPECT_THAT(seenAt(0, -3), Is(Color{0.5f, 0, 0.5f}));
    EXPECT_THAT(seenAt(2, -3), Is(colors::black));
    // Stretching draws the particle out along its velocity until it covers x = 2. No time passes
    // between the checks, so it has not moved there.
    sparks.stretch = 1;
    EXPECT_THAT(seenAt(2, -3), Is(Color{0.5f, 0, 0.5f}));
}

TEST_F(DrawingTest, AnEnlargedPictureIsCrispUprightClippedAndWithoutDarkFringes) {
    camera->background = colors::white;
    const TexturePtr picture = makePicture(R"(<svg viewBox="0 0 4 4" stroke-width="9">
        <rect width="4" height="1" fill="red"/><circle cx="2" cy="3" r="0.9" fill="white"/></svg>)");
    addDrawListSource([&](std::vector<DrawList>& lists) {
        // Positions are in pixels of the 100 x 100 screen, and the same fractions serve as texture
        // coordinates.
        const auto corner = [](float x, float y) { return DrawList::Point{{x * 100, y * 100, 0}, {x, y}}; };
        lists.emplace_back().add(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, picture,
                                 DrawList::Scissor{{0, 0}, {80, 100}});
    });
    const Screenshot shot = takeScreenshot();
    // The red bar is the top quarter of the picture, so its lower edge is at 0.75. Red at 0.77 and
    // white at 0.73 mean that it is upright and that enlarging has not smeared the edge.
    EXPECT_THAT(shot.at(0.5f, 0.77f), Is(red));
    EXPECT_THAT(shot.at(0.5f, 0.73f), Is(colors::white));
    // This would lie in the red bar, but is cut off at 80 pixels.
    EXPECT_THAT(shot.at(0.9f, 0.9f), Is(colors::white));
    // The row crosses the rim of the white circle near x = 0.3 and x = 0.7. Its half-transparent
    // edge must not bring in darkness between white and white.
    for (float x = 0; x < 1; x += 0.01f)
        EXPECT_THAT(shot.at(x, 0.35f), Is(colors::white));
}

// A badge over a figure is hidden by what stands well in front of the figure, but not by the roof just in front of it.
TEST_F(DrawingTest, AListInTheWorldWithAClearanceIsHiddenOnlyByWhatStandsFurtherInFrontAndKeepsItsPlace) {
    card(plain(red), {-2, 0, 9.2f}, 2);
    card(plain(blue), {2.5f, 0, 7}, 2);
    addDrawListSource([&](std::vector<DrawList>& lists) {
        const auto corner = [](float x, float y) { return DrawList::Point{{x, y, 10}, {}, green}; };
        // Things less than 1.5 in front of the list do not hide it.
        DrawList& list = lists.emplace_back(DrawList{.inWorld = true, .clearance = 1.5f});
        list.add(std::array{corner(-3, -1), corner(-3, 1), corner(3, 1), corner(3, -1)});
    });
    EXPECT_THAT(seenAt(-2, 0), Is(green)) << "0.8 in front";
    EXPECT_THAT(seenAt(3, 0), Is(blue)) << "3 in front";
    EXPECT_THAT(seenAt(0, 0.9f), Is(green));
    // The list must not really be moved nearer: 1.5 closer, its edge at 1 would appear at 10 /
    // 8.5, about 1.18, and 1.1 would be green.
    EXPECT_THAT(seenAt(0, 1.1f), Is(colors::black));
}

TEST_F(DrawingTest, SlantedEdgesAreSmoothInEitherDetailAndAfterAChangeOfIt) {
    MeshRenderer& slanted = card(plain(red));
    slanted.object().setAngles({0, 0, 20});
    // Levels well between black and full colour occur only where an edge is smoothed, since card
    // and background are pure colours.
    const auto isBlend = [](int level) { return level > 20 && level < 235; };
    // Goes back to full detail at the end to catch anything left over from the cheap one. The new
    // colour each time shows that the picture is not an old one.
    for (const auto& [detail, color] : {std::pair{Detail::Full, red}, {Detail::Cheap, green}, {Detail::Full, blue}}) {
        slanted.material().color = color;
        const Screenshot shot = takeScreenshot(detail);
        EXPECT_GT(std::ranges::count_if(shot.pixels, isBlend), 60);
        EXPECT_THAT(shot.at(0.5f, 0.5f), Is(color));
    }
}

TEST_F(DrawingTest, AMeshCanBeDrawnInOneLaunchAfterAnother) {
    // The mesh outlives both launches, so what drawing prepares for it in the first must not be
    // relied on in the second.
    const MeshPtr mesh = square();
    for (const Color color : {red, green}) {
        relaunch();
        prepare();
        card(plain(color), {0, 0, 10}, 4, mesh);
        EXPECT_THAT(seenAt(0, 0), Is(color));
    }
}

// The message has to contain the name or path that was asked for, so that a user can tell which
// file is meant.
TEST_F(DrawingTest, FailuresNameWhatIsMissing) {
    using testing::HasSubstr, testing::ThrowsMessage;
    EXPECT_THAT([] { loadPicture("icons/none"); }, ThrowsMessage<EngineError>(HasSubstr("icons/none")));
    EXPECT_THAT([&] { takeScreenshot().save(folder.path() / "none/a.png"); },
                ThrowsMessage<EngineError>(HasSubstr("none/a.png")));
}

} // namespace
} // namespace dustmark

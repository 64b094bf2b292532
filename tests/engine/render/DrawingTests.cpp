/*
 * Draws small scenes into an offscreen display of 64 by 64 pixels and checks pixels, draw counts,
 * redrawn parts and what is kept on the device. Drawing owns the display, a camera and a square;
 * Place adds a renderer, and Seen draws a frame and reads the pixel where that camera sees a
 * point. Each Draw or Seen is one more frame to the pipeline, so the number and order of these
 * calls decide what is cached, held or given up. Closing the display and opening another makes the
 * renderer fetch its meshes, textures and programs again.
 */
#include "core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderVariantCollection.h"
#include "engine/render/Texture.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/TrailRenderer.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/OffscreenDisplay.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"

#include <filesystem>
#include <malloc.h>

namespace VORN {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};
// At z = 10 the camera sees 20 units across these pixels, which makes 3.2 pixels a unit; points
// that tests read keep some distance from edges for that reason.
constexpr int Side = 64;

/// A square of side 2 that faces -z.
MeshData Square() {
    // Seen from -z the corners run clockwise, which makes that side the front; turned by 180
    // degrees, the square is culled.
    const Vec3 n = Axis::Back;
    return {.Vertices = {{{-1, -1, 0}, n, {0, 0}},
                         {{-1, 1, 0}, n, {0, 1}},
                         {{1, 1, 0}, n, {1, 1}},
                         {{1, -1, 0}, n, {1, 0}}},
            .Indices = {0, 1, 2, 2, 3, 0}};
}

// Each call makes a new material, so things that are to share a draw have to be given the same one
// rather than two of equal colour.
Shared<Material> Paint(Color color, std::string_view shader = "unlit") {
    const auto material = New<Material>(Shader::Find(shader));
    material->SetMainColor(color);
    return material;
}

MATCHER_P(IsColor, expected, expected.ToHex()) {
    *result_listener << arg.ToHex();
    // The distance is taken over all four channels, alpha included. One channel alone may be off
    // by 7 steps of 255 (0.027) but not by 8 (0.031).
    return glm::distance(arg.ToVec4(), expected.ToVec4()) < 0.03f;
}

/// A camera at the origin with a right-angled view on black: at z = 10 it sees from -10 to 10.
class Drawing : public EngineTest {
protected:
    // One sample leaves edges unsmoothed. Tests that also cover a smoothed screen set 4
    // themselves.
    Drawing() { RenderSettings::Current().Samples = 1; }

    template <class R = MeshRenderer>
    Ref<R> Place(Shared<Material> material, Vec3 position, Vec3 scale = Vec3(1)) {
        const Ref<R> renderer = SceneObject::Create("Thing")->AddComponent<R>();
        renderer->GetTransform().SetLocal(position, {}, scale);
        renderer->SetSharedMaterial(std::move(material));
        // The check is made at compile time, so that Place can also be used for a trail, which is
        // given no mesh.
        if constexpr (std::derived_from<R, MeshRenderer>)
            renderer->SharedMesh = square;
        return renderer;
    }

    static Color PixelOf(const Bitmap& picture, Vec2 at) {
        // Fractions are dropped, so a point at (32.9, 32.9) reads the pixel (32, 32).
        const auto p = picture.At(int(at.x), int(at.y));
        return Color32(p[0], p[1], p[2], p[3]).ToColor();
    }

    /// A capture draws all of it anew, into a picture of its own, and the frame after it draws the screen whole.
    static Bitmap WholeFrame() {
        // These are two more frames, after which the changed parts no longer tell of the draw
        // under test. Covers therefore has to be asked before this. If no capture arrived, value()
        // throws and the test fails.
        std::optional<Bitmap> captured;
        RenderPipeline::CaptureScreen(1, [&](Bitmap picture) { captured = std::move(picture); });
        RenderPipeline::Draw();
        RenderPipeline::Draw();
        return std::move(captured).value();
    }

    /// Whether the last frame drew again where that camera sees the point.
    static bool Covers(const Camera& seenBy, Vec3 point) {
        const Vec2 at = seenBy.WorldToScreenPoint(point);
        return std::ranges::any_of(RenderPipeline::ChangedParts(), [&](const PixelRect& part) {
            // The left and lower borders belong to a part and the opposite ones do not, so a point
            // on the line between two neighbouring parts counts for one of them only.
            return at.x >= part.X && at.x < part.X + part.Width && at.y >= part.Y && at.y < part.Y + part.Height;
        });
    }

    /// Draws, and reads the pixel at which the camera says that a point lies.
    Color Seen(Vec3 point) {
        // The point is projected by the fixture's camera even where other cameras draw over it.
        // The frame drawn here counts in tests of held pictures and of lower redraw rates.
        RenderPipeline::Draw();
        return PixelOf(RenderPipeline::ReadPixels(), camera->WorldToScreenPoint(point));
    }

    // Declared before the camera and the mesh, so it is opened before them and closed after them.
    // Tests empty it before they fill it again, which ends the old context before a new one
    // begins.
    std::optional<Platform::OffscreenDisplay> display{std::in_place, Side, Side};
    Ref<Camera> camera = Spawn("Camera: {fieldOfView: 90}")->GetComponent<Camera>();
    Shared<Mesh> square = New<Mesh>(Square());
};

TEST_F(Drawing, CopiesOfAMeshShareADrawAndHideWhatIsBehindThem) {
    const auto red = Paint(Red);
    Place(red, {-5, 5, 10});
    Place(red, {5, 5, 10});
    // At z = 10 the view ends at x = 10, so this copy is culled and counts neither as a draw nor
    // in the triangles.
    Place(red, {50, 0, 10});
    Place(Paint(Green), {0, 0, 20}, Vec3(20));
    // A scale of -1 reverses the winding of the corners, so the renderer has to swap which side it
    // culls for this one.
    Place(Paint(Blue), {-5, -5, 10}, {-1, 1, 1});
    Place(Paint(Blue), {5, -5, 10})->GetTransform().SetLocalEulerAngles({0, 180, 0});

    EXPECT_THAT(Seen({-5, 5, 10}), IsColor(Red));
    EXPECT_THAT(Seen({5, 5, 10}), IsColor(Red));
    EXPECT_THAT(Seen({-5, -5, 10}), IsColor(Blue)) << "a mirrored mesh still faces the camera";
    EXPECT_THAT(Seen({5, -5, 10}), IsColor(Green)) << "a back face is not drawn";
    // The two visible red squares are one draw; the green one, the mirrored one and the turned one
    // are a draw each. That is 4 draws, and 5 squares of 2 triangles make 10. The turned square
    // counts although its face is culled.
    EXPECT_EQ(RenderPipeline::Stats().Draws, 4);
    EXPECT_EQ(RenderPipeline::Stats().Triangles, 10);
}

/// A quad in the plane through `corner` along `across` and `along`, in one colour.
void AddQuad(MeshData& mesh, Vec3 corner, Vec3 across, Vec3 along, Color32 color) {
    // Taken before the corners are added, since the indices have to start at the first new vertex.
    // Quads share no vertices, so each keeps its own colour.
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Vec3& at : {corner, corner + along, corner + along + across, corner + across}) {
        mesh.Vertices.push_back({.Position = at, .Color = color});
    }
    mesh.Indices.insert(mesh.Indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

TEST_F(Drawing, ALargeMeshIsDrawnNearToFarButWhatSharesAPlaneKeepsItsOrder) {
    // A floor of 64 triangles from z = 3 to 19, a mark painted on it nearer than most of them, and a post before it.
    MeshData data;
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 4; ++column) {
            AddQuad(data, {-8.0f + 4 * column, -2, 3.0f + 2 * row}, {4, 0, 0}, {0, 0, 2}, {255, 0, 0, 255});
        }
    }
    // The mark lies at y = -2 like the floor and is added after it, so it shows only as long as no
    // reordering puts it before the floor.
    AddQuad(data, {-1, -2, 3.2f}, {2, 0, 0}, {0, 0, 0.6f}, {0, 0, 255, 255});
    AddQuad(data, {-0.5f, 0, 1.5f}, {1, 0, 0}, {0, 1, 0}, {0, 255, 0, 255});
    const auto mesh = New<Mesh>(data);
    ASSERT_TRUE(mesh->IsViewOrdered());
    EXPECT_FALSE(square->IsViewOrdered()) << "too small to be worth the memory";

    // Each order holds every triangle once, corners in their own turn; looking along z, the post comes first. The
    // mark lies in the floor's plane, where the depth test lets the one drawn last win: it stays after the floor.
    const std::vector<std::uint32_t> drawn = mesh->DrawnIndices();
    const std::size_t count = data.Indices.size();
    // Reads one order, beginning at the given index, as triples. The corners stay in their turn,
    // so a triangle whose winding was changed would not compare equal.
    const auto triangles = [&](std::uint32_t start) {
        std::vector<std::array<std::uint32_t, 3>> found;
        for (std::size_t at = start; at < start + count; at += 3) {
            found.push_back({drawn[at], drawn[at + 1], drawn[at + 2]});
        }
        return found;
    };
    auto expected = triangles(0);
    std::ranges::sort(expected);
    // The post was added last, so its first triangle starts 6 indices from the end. The mark's
    // starts 12 from the end, and the floor's is the very first.
    const std::array post{data.Indices[count - 6], data.Indices[count - 5], data.Indices[count - 4]};
    const std::array mark{data.Indices[count - 12], data.Indices[count - 11], data.Indices[count - 10]};
    const std::array floor{data.Indices[0], data.Indices[1], data.Indices[2]};
    // 34 quads have 204 indices, and seven orders of them make 1428: the order given and six more.
    ASSERT_EQ(drawn.size(), count * 7);
    EXPECT_TRUE(std::ranges::equal(std::span(drawn).first(count), data.Indices)) << "blended draws keep the order";
    EXPECT_EQ(triangles(mesh->ViewOrderStart({0.2f, -0.3f, 0.9f})).front(), post);
    // Looking the other way the post comes last. Its quad has two triangles, and the one named
    // here is the first of them, hence the last but one of the order.
    EXPECT_EQ(triangles(mesh->ViewOrderStart(Axis::Back)).rbegin()[1], post);
    for (const Vec3& forward : {Axis::Forward, Axis::Back, Axis::Right, -Axis::Right, Axis::Up, -Axis::Up}) {
        auto seen = triangles(mesh->ViewOrderStart(forward));
        EXPECT_GT(std::ranges::find(seen, mark), std::ranges::find(seen, floor)) << forward.x << forward.y << forward.z;
        // Sorted, both lists are equal only if the order lost no triangle and repeated none.
        std::ranges::sort(seen);
        EXPECT_EQ(seen, expected);
    }

    const auto paint = Paint(Color(1, 1, 1), "unlit");
    paint->SetInt("_CullMode", 0);
    const Ref<MeshRenderer> renderer = Place(paint, {});
    renderer->SharedMesh = mesh;
    EXPECT_THAT(Seen({2, -2, 5}), IsColor(Red));
    EXPECT_THAT(Seen({0, 0.5f, 1.5f}), IsColor(Green));
    // Only one of the seven orders may be drawn: 204 / 3 = 68 triangles, not 476.
    EXPECT_EQ(RenderPipeline::Stats().Triangles, static_cast<int>(count / 3));
}

TEST_F(Drawing, CullingFollowsTheBendAndTheDisplacementWithDrawingOnOrOff) {
    const Vec3 farAlong(0, 0, 49000);
    camera->GetTransform().SetPosition(farAlong);
    // At a distance of 100 the view reaches 100 to each side, so a square from 140 to 160 is
    // outside until the bend brings it in. The other one is 20 behind the camera.
    const auto bent = Place(Paint(Red), farAlong + Vec3(150, 0, 100), Vec3(10));
    const auto train = Place(Paint(Green), farAlong + Vec3(0, 5, -20));
    EXPECT_FALSE(bent->IsVisible() || train->IsVisible());

    // The place expected below fits a shift of the bend times the distance squared: 150 - 0.01 *
    // 100 * 100 = 50. Culling by the unbent position would leave the square out.
    RenderSettings::Current().Globals.SetFloat("_BendX", -0.01f);
    // A displacement of 30 takes the square from 20 behind the camera to 10 before it. At that
    // distance the bend shifts it by only 1, to x = -1.
    train->OwnMaterial()->SetFloat("_Displacement", 30);
    EXPECT_THAT(Seen(farAlong + Vec3(50, 0, 100)), IsColor(Red));
    EXPECT_THAT(Seen(farAlong + Vec3(-1, 5, 10)), IsColor(Green));

    display.reset();
    // Visibility has to be answered without a display too, by the same bent and displaced places.
    EXPECT_TRUE(bent->IsVisible() && train->IsVisible());
    EXPECT_EQ(RenderPipeline::Stats().Draws, 2);

    display.emplace(Side, Side);
    EXPECT_THAT(Seen(farAlong + Vec3(50, 0, 100)), IsColor(Red)) << "everything is uploaded again";

    // Counted from 60 on, the shift at 100 is only 0.01 * 40 * 40 = 16. The square then stands at
    // 134, outside the view that ends at 100.
    RenderSettings::Current().Globals.SetFloat("_BendStart", 60);
    EXPECT_THAT(Seen(farAlong + Vec3(50, 0, 100)), IsColor(Colors::Black)) << "the bend begins further on";
    EXPECT_FALSE(bent->IsVisible());
    RenderSettings::Current().Globals.SetFloat("_BendStart", 0);
}

TEST_F(Drawing, ASightlineLeavesOutWhatStandsBeforeItsTarget) {
    camera->GetTransform().SetPosition({0, 5, 0});
    const auto red = Paint(Red);
    const auto before = Place(red, {0, 0, 10});
    const auto aside = Place(red, {5, 0, 10});
    Place(Paint(Green), {0, 0, 20}, Vec3(20));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));

    // The line runs from the camera at y = 5 to y = -5 at z = 20, so it passes y = 0 at z = 10,
    // right through the first square. The second begins at x = 4, well beyond the radius of 0.5.
    camera->KeepInSight = Sightline{.Target = {0, -5, 20}, .Radius = 0.5f, .Layers = LayerMask::Everything()};
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Green)) << "the target itself, which reaches its depth, stays";
    EXPECT_THAT(Seen({5, 0, 10}), IsColor(Red)) << "what stands off the line stays";
    EXPECT_FALSE(before->IsVisible());
    EXPECT_TRUE(aside->IsVisible());
    // This one is 20 high and reaches y = 10, over the camera's 5. Though it stands across the
    // line, it is not left out.
    EXPECT_TRUE(Place(red, {0, 0, 5}, {1, 10, 1})->IsVisible()) << "what rises over the camera stays, as a tunnel";

    camera->KeepInSight->Layers = {};
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red)) << "only the sightline's layers are left out";
}

TEST_F(Drawing, FogThickensWithDistanceAndTheSkyFillsTheRest) {
    RenderSettings& settings = RenderSettings::Current();
    settings.FogColor = Blue;
    settings.FogStartDistance = 100;
    settings.FogEndDistance = 300;
    settings.Skybox = Paint(Colors::White, "sky");
    settings.Skybox->SetColor("_BottomColor", Green);
    Place(Paint(Red), {0, 0, 200}, Vec3(15));

    // At 200 the fog is halfway between its start and its end: (200 - 100) / (300 - 100) = 0.5, so
    // red and the fog's blue mix evenly.
    EXPECT_THAT(Seen({0, 0, 200}), IsColor(Color{0.5f, 0, 0.5f}));
    // The point lies below the horizon and off the square, so the sky's lower colour is seen
    // there, without any fog in it.
    EXPECT_THAT(Seen({0, -8, 10}), IsColor(Green));
    camera->BendAndFog = false;
    EXPECT_THAT(Seen({0, 0, 200}), IsColor(Red));
}

TEST_F(Drawing, BonesAndBlendShapesMoveVertices) {
    MeshData data = Square();
    // The second bind pose takes the upper corners down by 1 into their bone's space, so with that
    // bone at y = 1 the square would keep its shape.
    data.BindPoses = {Mat4(1), Compose({0, -1, 0}, {}, Vec3(1))};
    // Corners 1 and 2, the upper ones, follow the second bone. The lower two have default weights
    // and follow the first.
    data.BoneWeights = {{}, {{1}}, {{1}}, {}};
    data.BlendShapes = {{"wide", {{2, {8, 0, 0}}, {3, {8, 0, 0}}}}};
    const auto skin = Place<SkinnedMeshRenderer>(Paint(Red), {0, 0, 10});
    skin->SharedMesh = New<Mesh>(data);
    Transform& top = SceneObject::Create("Top", &skin->GetTransform())->GetTransform();
    skin->Bones = {&skin->GetTransform(), &top};

    // The upper corners go from 1 to 0 by the bind pose and then to 7 by the bone. The square now
    // reaches from -1 to 7, hence red at 6.5 and black at 7.7.
    top.SetLocalPosition({0, 7, 0});
    EXPECT_THAT(Seen({0, 6.5f, 10}), IsColor(Red));
    EXPECT_THAT(Seen({0, 7.7f, 10}), IsColor(Colors::Black));
    // The shape moves the right corners by 8 at its full weight of 100. At 50 they move by 4, from
    // x = 1 to 5, between the two points read below.
    skin->SetBlendShapeWeight(0, 50);
    EXPECT_THAT(Seen({4.5f, 3, 10}), IsColor(Red));
    EXPECT_THAT(Seen({5.7f, 3, 10}), IsColor(Colors::Black));
    // Mirroring reverses the winding of a skinned mesh as well, and it must still be drawn with
    // its front to the camera.
    skin->GetTransform().SetLocalScale({-1, 1, 1});
    EXPECT_THAT(Seen({-4.5f, 3, 10}), IsColor(Red));
}

TEST_F(Drawing, AMeshKeptOnTheDeviceOnlyIsReadAgainForEachNewContextAndByAnyOtherReader) {
    int readAgain = 0;
    square->KeepOnDeviceOnly([&] {
        ++readAgain;
        return Square();
    });
    EXPECT_FALSE(square->HoldsArrays());
    // The count is known without reading the mesh again; had it been read here, the draws below
    // would leave the counter above 1.
    EXPECT_EQ(square->VertexCount(), 4);
    Place(Paint(Red), {0, 0, 10}, Vec3(10));

    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
    // The first draw finds no arrays and asks for them once; the second uses what the device has.
    EXPECT_EQ(readAgain, 1);
    EXPECT_FALSE(square->HoldsArrays()) << "the device has its copy";

    display.reset();
    display.emplace(Side, Side);
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
    EXPECT_EQ(readAgain, 2);
    EXPECT_FALSE(square->HoldsArrays());

    // Any other reader keeps what it read, through a new context too.
    EXPECT_EQ(square->Vertices()[2].Position, Vec3(1, 1, 0));
    // The vertices were read by the third and last call. The indices come from the same read, and
    // the new context below is filled from the arrays held since, so the counter stays at 3.
    EXPECT_EQ(square->Indices().size(), 6);
    display.reset();
    display.emplace(Side, Side);
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
    EXPECT_EQ(readAgain, 3);
    EXPECT_TRUE(square->HoldsArrays());
}

TEST_F(Drawing, AMeshWhoseArraysCannotBeReadAgainIsLeftOutAndTheRestIsDrawn) {
    const auto gone = New<Mesh>(Square());
    gone->SetName("gone");
    gone->KeepOnDeviceOnly([]() -> MeshData { throw Exception("its file went"); });
    const auto changed = New<Mesh>(Square());
    // One vertex and three indices come back where the mesh had four and six.
    changed->KeepOnDeviceOnly([] { return MeshData{.Vertices = {{}}, .Indices = {0, 0, 0}}; });
    Place(Paint(Red), {-5, 0, 10})->SharedMesh = gone;
    Place(Paint(Red), {5, 0, 10})->SharedMesh = changed;
    Place(Paint(Green), {0, 5, 10});

    // Opened before the first draw, so that it catches both reports. Three frames are drawn under
    // it, and a report repeated in each would give more than 2 lines.
    const LogCapture log;
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Green));
    EXPECT_THAT(Seen({-5, 0, 10}), IsColor(Colors::Black));
    EXPECT_THAT(Seen({5, 0, 10}), IsColor(Colors::Black)) << "a mesh read again with other counts is refused";
    EXPECT_EQ(log.Lines.size(), 2) << "each is reported once";
    EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr("its file went")));
    // A renderer is merely left out of the picture, but code that asks for the arrays itself gets
    // the exception.
    EXPECT_THROW(gone->Vertices(), Exception);
}

TEST_F(Drawing, AFrameLikeTheLastIsNotDrawnAgainAndEveryChangeIsDrawn) {
    const auto red = Paint(Red);
    const auto square = Place(red, {0, 0, 10}, Vec3(3));
    const auto texture = New<Texture>(1, 1);
    square->SharedMaterial()->SetMainTexture(texture);
    texture->SetPixels(std::array<uint8_t, 4>{255, 255, 255, 255});
    MeshData data = Square();
    data.BindPoses = {Mat4(1)};
    data.BoneWeights = {{}, {}, {}, {}};
    const auto skin = Place<SkinnedMeshRenderer>(Paint(Green), {-6, 0, 10});
    skin->SharedMesh = New<Mesh>(data);
    Transform& bone = SceneObject::Create("Bone", &skin->GetTransform())->GetTransform();
    skin->Bones = {&bone};

    // The changes are made in this order and none is undone, so each starts from the scene that
    // the ones before it left.
    const std::pair<std::string_view, std::function<void()>> changes[] = {
        {"a move", [&] { square->GetTransform().SetLocalPosition({1, 0, 10}); }},
        {"a material's value", [&] { red->SetMainColor(Blue); }},
        {"a material's keyword", [&] { red->EnableKeyword("_SOME_KEYWORD"); }},
        {"pixels written", [&] { texture->SetPixels(std::array<uint8_t, 4>{0, 255, 0, 255}); }},
        {"a bone", [&] { bone.SetLocalPosition({0, 1, 0}); }},
        {"a blend shape's weight of none", [&] { skin->SetBlendShapeWeight(0, 50); }},
        {"the camera", [&] { camera->GetTransform().SetLocalPosition({0.5f, 0, 0}); }},
        {"a renderer gone", [&] { skin->SetEnabled(false); }},
    };
    // A first frame is new in any case. With it out of the way, the draw at the start of each
    // round repeats the one before and must be left out.
    RenderPipeline::Draw();
    for (const auto& [change, make] : changes) {
        RenderPipeline::Draw();
        EXPECT_FALSE(RenderPipeline::IsPictureNew()) << "before " << change;
        const Bitmap still = RenderPipeline::ReadPixels();
        make();
        RenderPipeline::Draw();
        // The skinned mesh has no blend shapes, so a weight for one changes nothing and must not
        // cost a frame.
        EXPECT_EQ(RenderPipeline::IsPictureNew(), change != "a blend shape's weight of none") << change;
        // The keyword does cause a new frame, but nothing in it has to look different, so the
        // pixels are not compared there.
        if (change != "a blend shape's weight of none" && change != "a material's keyword")
            EXPECT_NE(RenderPipeline::ReadPixels().Pixels, still.Pixels) << change;
    }

    // The picture that stays is whole, and a capture of it is drawn anew.
    const Bitmap last = RenderPipeline::ReadPixels();
    RenderPipeline::Draw();
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, last.Pixels);
    std::optional<Bitmap> captured;
    RenderPipeline::CaptureScreen(1, [&](Bitmap picture) { captured = std::move(picture); });
    RenderPipeline::Draw();
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->Pixels, last.Pixels);

    // A frame left out keeps the picture shown, and the next frame drawn shows what changed meanwhile.
    texture->SetPixels(std::array<uint8_t, 4>{255, 255, 255, 255});
    // The material is blue by now and the texture was green, which multiply to black on a black
    // ground. White pixels bring the blue back, so the old picture and the new one can be told
    // apart.
    RenderPipeline::LeaveOutNextFrame();
    RenderPipeline::Draw();
    EXPECT_FALSE(RenderPipeline::IsPictureNew());
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, last.Pixels);
    RenderPipeline::Draw();
    EXPECT_TRUE(RenderPipeline::IsPictureNew());
    EXPECT_NE(RenderPipeline::ReadPixels().Pixels, last.Pixels);
}

TEST_F(Drawing, CamerasComposeByDepthAndBatchesSortAmongRenderers) {
    const auto top =
        Spawn("Camera: {depth: 1, clear: Depth, orthographic: true, cullingMask: UI}")->GetComponent<Camera>();
    camera->CullingMask = ~top->CullingMask;
    // Switched off and on, the lower camera is the last to be enabled. It still has to draw first,
    // because the depth decides and not the order of enabling.
    camera->SetEnabled(false);
    camera->SetEnabled(true);
    Place(Paint(Red), {0, 0, 2}, Vec3(5));
    const auto veil = Place(Paint(Blue.WithAlpha(0.5f), "unlit_alpha"), {0, 0, 50}, Vec3(5));
    veil->Owner().SetLayer(LayerMask::NameToLayer("UI"));

    const auto green = Paint(Green, "unlit_alpha");
    // The draw list takes these by reference on each frame, so they have to live as long as the
    // camera draws them.
    const BatchVertex vertices[] = {{{-20, -20, 10}}, {{0, 40, 10}}, {{20, -20, 10}}};
    const uint32_t indices[] = {0, 1, 2};
    // The scissor keeps the green triangle to the left half of the screen, so a single picture
    // shows the veil on red at the right and the veil with the batch at the left.
    top->Drawing.Add([&](DrawList& list) {
        list.Add({.Vertices = vertices,
                  .Indices = indices,
                  .Material = green.get(),
                  .SortPoint = Vec3(0, 0, 10),
                  .Scissor = PixelRect{0, 0, Side / 2, Side}});
    });

    for (const int samples : {1, 4}) {
        RenderSettings::Current().Samples = samples;
        // With equal sorting orders the farther one draws first: the veil at 50, then the batch
        // with its sort point at 10, whose opaque green covers it.
        veil->SortingOrder = 0;
        EXPECT_THAT(Seen({5, 0, 10}), IsColor(Color{0.5f, 0, 0.5f}));
        EXPECT_THAT(Seen({-5, 0, 10}), IsColor(Green));
        // The higher sorting order puts the veil after the batch in spite of its distance. Half
        // blue over green gives (0, 0.5, 0.5).
        veil->SortingOrder = 1;
        EXPECT_THAT(Seen({-5, 0, 10}), IsColor(Color{0, 0.5f, 0.5f}));
    }
}

// A camera that sees nothing, and one whose draws ignore depth, leave their clears to the next camera; whatever tests
// depth after them still finds it cleared, and only there.
TEST_F(Drawing, ADepthClearOfAPassThatNeverLooksAtDepthIsHandedOn) {
    const LayerMask ground = LayerMask::Named({"Ground"});
    camera->CullingMask = ~ground;
    Place(Paint(Red), {0, 0, 2}, Vec3(5));
    const auto middle = Spawn("Camera: {depth: 1, clear: Depth, fieldOfView: 90}")->GetComponent<Camera>();
    // With an empty mask and, in the first round, no draw list, this camera has nothing to draw,
    // but the depth clear it asks for is still owed to the one above.
    middle->CullingMask = {};
    const auto top = Spawn("Camera: {depth: 2, clear: Nothing, fieldOfView: 90}")->GetComponent<Camera>();
    top->CullingMask = ground;
    // The green square at z = 5 is behind the red one at z = 2. It shows only if depth was cleared
    // between the two cameras.
    const auto green = Place(Paint(Green), {0, 0, 5}, Vec3(1));
    green->Owner().SetLayer(LayerMask::NameToLayer("Ground"));

    const auto veil = Paint(Blue.WithAlpha(0.5f), "ui");
    const BatchVertex vertices[] = {{{-20, -20, 10}}, {{0, 40, 10}}, {{20, -20, 10}}};
    const uint32_t indices[] = {0, 1, 2};
    for (const bool veiled : {false, true}) {
        // Takes out what the round before added, so that the veil is drawn once at most.
        middle->Drawing.Clear();
        if (veiled) {
            middle->Drawing.Add([&](DrawList& list) {
                list.Add(
                    {.Vertices = vertices, .Indices = indices, .Material = veil.get(), .SortPoint = Vec3(0, 0, 10)});
            });
        }
        const Color behindTheGreen = veiled ? Color{0.5f, 0, 0.5f} : Red;
        EXPECT_THAT(Seen({0, 0, 5}), IsColor(Green)) << veiled;
        // At z = 5 the green square ends at x = 1, so at x = 3 the layers below are seen: red
        // alone, or red under half blue.
        EXPECT_THAT(Seen({3, 0, 5}), IsColor(behindTheGreen)) << veiled;
    }
}

// A still screen stays still as time passes, as a popup over the home screen does, unless something on it moves with
// the time alone.
TEST_F(Drawing, TimePassingDrawsAgainOnlyWhatAnimatesWithIt) {
    const auto scrolling = Paint(Green);
    scrolling->SetVector("_ScrollSpeed", {0.5f, 0, 0, 0});
    const std::pair<std::string_view, Shared<Material>> cases[] = {
        {"a still material", Paint(Red)},
        {"a scrolling texture", scrolling},
        {"an animated shader", Paint(Red, "pickup")},
    };
    for (const auto& [name, material] : cases) {
        const auto thing = Place(material, {0, 0, 10}, Vec3(3));
        RenderPipeline::Draw();
        RenderPipeline::Draw();
        // No time passes between the two draws, so even the animated materials must give a frame
        // like the last.
        ASSERT_FALSE(RenderPipeline::IsPictureNew()) << name;
        Time::Advance(0.25f);
        RenderPipeline::Draw();
        EXPECT_EQ(RenderPipeline::IsPictureNew(), name != "a still material") << name;
        // Goes before the next case, whose result would otherwise depend on two materials.
        thing->SetEnabled(false);
        Time::Advance(0.25f);
    }
}

// A camera that holds what is below it shows the picture of the first frame under it, whatever moves there, until the
// cameras below it change or it goes; it and what is above it still draw every frame.
TEST_F(Drawing, WhatAHolderCoversIsDrawnOnceAndShownUntilTheCamerasBelowChange) {
    const auto red = Place(Paint(Red), {0, 0, 10}, Vec3(3));
    const auto holder = Spawn("Camera: {depth: 1, clear: Depth, orthographic: true, cullingMask: UI, holdsBelow: true}")
                            ->GetComponent<Camera>();
    const auto another = Spawn("Camera: {depth: 0.5, clear: Nothing, cullingMask: UI}")->GetComponent<Camera>();
    const auto veil = Paint(Blue.WithAlpha(0.5f), "ui");
    const BatchVertex vertices[] = {{{-20, -20, 10}}, {{0, 40, 10}}, {{20, -20, 10}}};
    const uint32_t indices[] = {0, 1, 2};
    holder->Drawing.Add([&](DrawList& list) {
        list.Add({.Vertices = vertices, .Indices = indices, .Material = veil.get(), .SortPoint = Vec3(0, 0, 10)});
    });

    for (const int samples : {1, 4}) {
        // The second round starts from what the first left, so the square, the veil's colour and
        // the extra camera are put back before the holder is enabled and takes its picture.
        RenderSettings::Current().Samples = samples;
        red->GetTransform().SetLocalPosition({0, 0, 10});
        veil->SetMainColor(Blue.WithAlpha(0.5f));
        another->SetEnabled(false);
        holder->SetEnabled(true);

        EXPECT_THAT(Seen({0, 0, 10}), IsColor(Color{0.5f, 0, 0.5f})) << samples;
        EXPECT_THAT(Seen({6, 0, 10}), IsColor(Color{0, 0, 0.5f})) << samples;
        // The square now covers x from 3 to 9. The point at 6 would turn red under the veil if the
        // world were drawn again.
        red->GetTransform().SetLocalPosition({6, 0, 10});
        EXPECT_THAT(Seen({6, 0, 10}), IsColor(Color{0, 0, 0.5f})) << "held, " << samples;
        EXPECT_FALSE(RenderPipeline::IsPictureNew()) << samples;
        veil->SetMainColor(Green.WithAlpha(0.5f));
        // Half green over the held red gives (0.5, 0.5, 0): the veil's change shows at once, while
        // the square is still seen at its old place.
        EXPECT_THAT(Seen({0, 0, 10}), IsColor(Color{0.5f, 0.5f, 0})) << "the holder draws, " << samples;

        // A camera more below draws the picture again; then the world stands still once more.
        another->SetEnabled(true);
        EXPECT_THAT(Seen({6, 0, 10}), IsColor(Color{0.5f, 0.5f, 0})) << samples;
        red->GetTransform().SetLocalPosition({0, 0, 10});
        EXPECT_THAT(Seen({6, 0, 10}), IsColor(Color{0.5f, 0.5f, 0})) << samples;

        holder->SetEnabled(false);
        // Without the holder the veil goes too and the world is drawn directly, with the square
        // back at the middle.
        EXPECT_THAT(Seen({6, 0, 10}), IsColor(Colors::Black)) << "gone, " << samples;
        EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red)) << samples;
    }
}

// Where the display keeps what was drawn, a frame in which only draws on the screen changed draws only where they were
// and are, and the picture is the one that drawing all of it gives.
TEST_F(Drawing, AFrameDrawsOnlyWhereItsDrawsChangedAndShowsWhatAWholeFrameWould) {
    // Drawing only some parts relies on the pixels of the frame before, so the checks below mean
    // something only on a display that keeps them.
    ASSERT_TRUE(display->KeepsPicture());
    Place(Paint(Red), {0, 0, 10}, Vec3(6));
    const auto holder = Spawn("Camera: {depth: 1, clear: Depth, orthographic: true, cullingMask: UI, holdsBelow: true}")
                            ->GetComponent<Camera>();
    const auto still = Paint(Blue.WithAlpha(0.5f), "ui");
    const auto moving = Paint(Green, "ui");
    // Two small squares, at the left and at the right of the screen; the right one moves up and down.
    const auto square = [](float x, float y) {
        return std::array<BatchVertex, 4>{{{{x, y, 10}}, {{x, y + 2, 10}}, {{x + 2, y + 2, 10}}, {{x + 2, y, 10}}}};
    };
    const std::array<BatchVertex, 4> left = square(-4, -1);
    std::array<BatchVertex, 4> right = square(2, -4);
    const uint32_t indices[] = {0, 1, 2, 2, 3, 0};
    // Both squares are taken by reference, so writing new corners to the right one is enough to
    // change the next frame.
    holder->Drawing.Add([&](DrawList& list) {
        list.Add({.Vertices = left, .Indices = indices, .Material = still.get(), .SortPoint = Vec3(0, 0, 10)});
        list.Add({.Vertices = right, .Indices = indices, .Material = moving.get(), .SortPoint = Vec3(0, 0, 10)});
    });
    const PixelRect screen{0, 0, Side, Side};
    const auto isWhole = [&] {
        const auto parts = RenderPipeline::ChangedParts();
        return parts.size() == 1 && parts.front() == screen;
    };

    RenderPipeline::Draw();
    EXPECT_TRUE(isWhole()) << "a first frame";
    RenderPipeline::Draw(); // the held picture shown in place of the world
    RenderPipeline::Draw();
    EXPECT_FALSE(RenderPipeline::IsPictureNew());
    for (const float y : {-2.0f, 2.0f, -4.0f}) {
        // Read before the corners are replaced, because the place that was left has to be drawn
        // again as well, or the old square would stay in the picture.
        const float was = right[0].Position.y;
        right = square(2, y);
        RenderPipeline::Draw();
        ASSERT_TRUE(RenderPipeline::IsPictureNew()) << y;
        const auto covers = [&](Vec3 point) { return Covers(*holder, point); };
        // The squares are 2 wide and high, so their middles are 1 in from the corner: x = 2 + 1,
        // and y + 1 for the old and the new place.
        EXPECT_TRUE(covers({3, was + 1, 10}) && covers({3, y + 1, 10})) << "where it was and is, " << y;
        EXPECT_FALSE(covers({-3, 0, 10})) << "the still square, " << y;
        EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, WholeFrame().Pixels) << y;
    }

    // What the draws do not show, and what the cameras below draw, changes all of it.
    still->SetMainColor(Red.WithAlpha(0.5f));
    RenderPipeline::Draw();
    EXPECT_TRUE(isWhole()) << "a material's value";
    // With the last camera under the holder gone, the held picture is out of date, and all of the
    // screen depends on it.
    camera->SetEnabled(false);
    RenderPipeline::Draw();
    EXPECT_TRUE(isWhole()) << "the world below drawn again";
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, WholeFrame().Pixels);
}

// A mesh that a camera without a bend sees draws only round the box of its vertices, as they are now: a frame in which
// one moves draws again where it was and is, and leaves the rest; under a bending camera, which moves vertices out of
// their box, such a frame draws all of it.
TEST_F(Drawing, AMovingMeshDrawsAgainOnlyRoundItsBoxUnlessTheCameraBendsIt) {
    ASSERT_TRUE(display->KeepsPicture());
    const auto moving = Place(Paint(Red, "pickup"), {-6, -5, 10}); // animated, which changes only its colours
    const auto still = Place(Paint(Green), {6, 5, 10});
    // A mesh of its own, because the shared square's vertices are edited below and this one has to
    // stay as it is.
    still->SharedMesh = New<Mesh>(Square());
    const auto covers = [&](Vec3 point) { return Covers(*camera, point); };

    camera->BendAndFog = false;
    RenderPipeline::Draw();
    moving->GetTransform().SetLocalPosition({-4, -5, 10});
    RenderPipeline::Draw();
    ASSERT_TRUE(RenderPipeline::IsPictureNew());
    // The square spanned x from -7 to -5 and now spans -5 to -3, so one point lies only in its old
    // place and the other only in its new one.
    EXPECT_TRUE(covers({-6.5f, -5, 10}) && covers({-3.5f, -5, 10})) << "where it was and is";
    EXPECT_FALSE(covers({6, 5, 10})) << "the still one";
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, WholeFrame().Pixels);

    // Its vertices spread to twice as far from its middle, as a pose moves a skinned model's: the frame draws round
    // them as they were and are, and so does a move after it.
    for (Vertex& vertex : square->EditVertices())
        vertex.Position *= 2.0f;
    RenderPipeline::Draw();
    ASSERT_TRUE(RenderPipeline::IsPictureNew());
    // Twice as large about (-4, -5), the square spans x from -6 to -2 and y from -7 to -3. Both
    // points are near opposite corners, outside the box it had before the edit.
    EXPECT_TRUE(covers({-5.8f, -6.8f, 10}) && covers({-2.2f, -3.2f, 10})) << "its edited corners";
    EXPECT_FALSE(covers({6, 5, 10})) << "the still one, at the edit";
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, WholeFrame().Pixels);
    moving->GetTransform().SetLocalPosition({-4, -4, 10});
    RenderPipeline::Draw();
    // One up from there, the square spans y from -6 to -2. A box remembered from before the edit
    // would miss both corners.
    EXPECT_TRUE(covers({-5.8f, -5.8f, 10}) && covers({-2.2f, -2.2f, 10})) << "its edited corners, moved";
    EXPECT_FALSE(covers({6, 5, 10})) << "the still one, after the edit";
    EXPECT_EQ(RenderPipeline::ReadPixels().Pixels, WholeFrame().Pixels);

    camera->BendAndFog = true;
    // This frame takes in the switch of the camera itself, so that the parts of the next one come
    // from the move alone.
    RenderPipeline::Draw();
    moving->GetTransform().SetLocalPosition({-6, -4, 10});
    RenderPipeline::Draw();
    EXPECT_TRUE(covers({6, 5, 10})) << "bent, all of it";
}

// A holder over a slow world draws it anew every so many frames; on a smoothed screen, which cannot take a copy, the
// held picture is drawn, and looks the same.
TEST_F(Drawing, AHolderCanDrawWhatIsBelowAtALowerRate) {
    const auto red = Place(Paint(Red), {0, 0, 10});
    const auto holder = Spawn("Camera: {depth: 1, clear: Depth, orthographic: true, cullingMask: UI, holdsBelow: true, "
                              "redrawBelowEvery: 2}")
                            ->GetComponent<Camera>();
    const auto above =
        Spawn("Camera: {depth: 2, clear: Nothing, fieldOfView: 90, cullingMask: UI}")->GetComponent<Camera>();
    for (const int samples : {1, 4}) {
        RenderSettings::Current().Samples = samples;
        // The square moves on by more than its side each frame: every other frame still shows where it was.
        int lagging = 0;
        for (int step = 0; step < 6; ++step) {
            const Vec3 at(-7.5f + 3.0f * static_cast<float>(step), 0, 10);
            red->GetTransform().SetLocalPosition(at);
            // Each Seen is one frame. With the world redrawn on every second one, three of the six
            // steps show the square 3 units behind, where its width of 2 no longer covers the
            // point.
            lagging += !testing::Value(Seen(at), IsColor(Red));
        }
        EXPECT_EQ(lagging, 3) << samples;
    }
    EXPECT_TRUE(holder && above);
}

TEST_F(Drawing, ACommandBufferDrawsItsRenderersIntoATextureWhateverTheMask) {
    camera->CullingMask = {};
    const auto buffer =
        New<CommandBuffer>(CommandBuffer{New<RenderTexture>(16, 16), {}, {Place(Paint(Red), {0, 5, 10}, Vec3(3))}});
    camera->AddCommandBuffer(buffer);

    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Colors::Black));
    // In the target 20 units fall on 16 pixels, 0.8 a unit, so the height 5 is at pixel 8 + 4 =
    // 12. The height -5, at pixel 4, is outside the square and keeps the clear colour.
    EXPECT_THAT(PixelOf(buffer->Target->ReadPixels(), {8, 12}), IsColor(Red));
    EXPECT_THAT(PixelOf(buffer->Target->ReadPixels(), {8, 4}), IsColor(Colors::Clear));
}

// Targets of one size draw with one depth buffer, one pass after another: each pass finds it cleared, whatever the
// pass before left in it.
TEST_F(Drawing, CommandBuffersOfOneSizeEachFindDepthCleared) {
    camera->CullingMask = {};
    const auto near =
        New<CommandBuffer>(CommandBuffer{New<RenderTexture>(16, 16), {}, {Place(Paint(Red), {0, 0, 5}, Vec3(12))}});
    const auto far =
        New<CommandBuffer>(CommandBuffer{New<RenderTexture>(16, 16), {}, {Place(Paint(Blue), {0, 0, 20}, Vec3(48))}});
    // The near square is drawn first and fills its target. Had its depth stayed in the shared
    // buffer, the far one would fail the depth test everywhere.
    camera->AddCommandBuffer(near);
    camera->AddCommandBuffer(far);
    for (int frame = 0; frame < 2; ++frame) {
        // Moving the far square makes the second frame differ from the first, so it is not left
        // out as a repeat.
        far->Renderers.front()->GetTransform().SetLocalPosition({0, 0, 20.0f + static_cast<float>(frame)});
        RenderPipeline::Draw();
        EXPECT_THAT(PixelOf(near->Target->ReadPixels(), {8, 8}), IsColor(Red)) << frame;
        EXPECT_THAT(PixelOf(far->Target->ReadPixels(), {8, 8}), IsColor(Blue)) << frame;
    }
}

// The software driver keeps the targets and textures of its finished drawing until it draws there again, and a
// frame of many passes leaves it more places than a quiet frame draws in.
TEST_F(Drawing, PicturesOfABusyFrameLeaveTheDriverNoStorageOnceTheyHaveGone) {
    Place(Paint(Red), {0, 0, 10}, Vec3(3));
    RenderPipeline::Draw();
    if (!Platform::Device::Graphics.Name.starts_with("llvmpipe")) {
        GTEST_SKIP() << "only the software driver is known to keep it";
    }
    const auto heapInUse = [] {
        const struct mallinfo2 heap = mallinfo2();
        // uordblks counts the bytes allocated from the arenas, and hblkhd those in mappings of
        // their own, where malloc puts large blocks. The sum is in units of 1024 * 1024 bytes.
        return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
    };
    const auto busyFrameAndBack = [&] {
        std::vector<Shared<CommandBuffer>> buffers;
        for (int i = 0; i < 6; ++i) {
            // 512 * 512 pixels of 4 bytes are one such unit. Six targets with their depth come to
            // about 12 in a round, far above the limit of 1.5 if they stayed.
            buffers.push_back(
                New<CommandBuffer>(CommandBuffer{New<RenderTexture>(512, 512), {}, {Place(Paint(Blue), {50, 0, 10})}}));
            camera->AddCommandBuffer(buffers.back());
        }
        RenderPipeline::Draw();
        for (const Shared<CommandBuffer>& buffer : buffers) {
            camera->RemoveCommandBuffer(buffer);
            DestroyImmediate(&buffer->Renderers.front()->Owner());
        }
        // The buffers hold the targets, and they have to be let go here so that the quiet frames
        // can show whether the storage follows.
        buffers.clear();
        for (int frame = 0; frame < 6; ++frame) {
            // The small step of the camera makes each frame differ from the last; a still scene
            // would not be drawn, and the driver would get no work.
            camera->GetTransform().SetLocalPosition({0, 0, 0.01f * static_cast<float>(frame)});
            EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
        }
    };
    // Measured after a first frame, so that what the driver sets up on starting is not counted.
    const double before = heapInUse();
    busyFrameAndBack();
    busyFrameAndBack();
    // The driver is asked to let go on the few frames after a picture goes; on a very busy machine its threads can
    // outrun every asking of one busy frame, and the next busy frame asks again.
    for (int again = 0; again < 3 && heapInUse() - before >= 1.5; ++again) {
        busyFrameAndBack();
    }
    // Each picture is a megabyte, and so is its depth; the driver's batches themselves take most of one.
    EXPECT_LT(heapInUse() - before, 1.5);
}

TEST_F(Drawing, WritesToATextureShowAtTheNextDraw) {
    const auto texture = New<Texture>(1, 2, TextureFormat::R8, TextureSettings{.Filter = TextureFilter::Point});
    Place(Paint(Colors::White), {0, 0, 10}, Vec3(10))->SharedMaterial()->SetMainTexture(texture);
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Colors::Black));

    // Writes the upper of the two texels alone. An R8 texture has only a red channel, so 255 in it
    // shows red on white paint, and row 0 is at the lower edge.
    texture->SetPixels(0, 1, 1, 1, std::array<uint8_t, 1>{255});
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Red));
    EXPECT_THAT(Seen({0, -5, 10}), IsColor(Colors::Black));
}

TEST_F(Drawing, ATextureKeptOnTheDeviceOnlyShowsEachWriteAndIsWrittenAgainForANewContext) {
    const auto texture = New<Texture>(1, 2, TextureFormat::R8, TextureSettings{.Filter = TextureFilter::Point});
    int writtenAgain = 0;
    texture->KeepOnDeviceOnly([&](Texture& pixels) {
        ++writtenAgain;
        pixels.SetPixels(std::array<uint8_t, 2>{0, 255});
    });
    Place(Paint(Colors::White), {0, 0, 10}, Vec3(10))->SharedMaterial()->SetMainTexture(texture);

    texture->SetPixels(0, 1, 1, 1, std::array<uint8_t, 1>{255});
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Red));
    EXPECT_THAT(Seen({0, -5, 10}), IsColor(Colors::Black));
    // The write reached the device although no copy of the pixels is left in memory.
    EXPECT_TRUE(texture->Pixels().empty());

    // A later write goes to the device beside what it already has.
    texture->SetPixels(0, 0, 1, 1, std::array<uint8_t, 1>{255});
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Red));
    EXPECT_THAT(Seen({0, -5, 10}), IsColor(Red));
    EXPECT_EQ(writtenAgain, 0);

    display.reset();
    display.emplace(Side, Side);
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Red));
    // The new context gets what the callback writes, 0 below and 255 above. The later write to the
    // lower texel is not remembered, so whoever keeps a texture this way must have the callback
    // write its latest state.
    EXPECT_THAT(Seen({0, -5, 10}), IsColor(Colors::Black));
    EXPECT_EQ(writtenAgain, 1);
}

TEST_F(Drawing, APictureUnseenForLongIsGivenUpAndDecodedAgain) {
    const auto picture = Place(Paint(Colors::White), {0, 0, 10}, Vec3(5));
    picture->SharedMaterial()->SetMainTexture(New<Texture>(Bitmap{1, 1, {255, 0, 0, 255}}.EncodePng()));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));

    picture->SetEnabled(false);
    // While the renderer is off, nothing asks for the picture. What counts is that the same colour
    // comes back in the very first frame that shows it.
    for (int frame = 0; frame < 2000; ++frame)
        RenderPipeline::Draw();
    picture->SetEnabled(true);
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
}

TEST_F(Drawing, APictureShownSmallGoesToTheDeviceHalvedAndWholeAgainOnceShownLarger) {
    Bitmap picture{64, 32, {}};
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) {
            const std::array<uint8_t, 4> pixel =
                x < 32 ? std::array<uint8_t, 4>{255, 0, 0, 255} : std::array<uint8_t, 4>{0, 0, 255, 255};
            picture.Pixels.insert(picture.Pixels.end(), pixel.begin(), pixel.end());
        }
    }
    // Made without levels, which is one of the conditions for being halved.
    const auto texture = New<Texture>(picture.EncodePng(), TextureSettings{.Mipmaps = false});
    Place(Paint(Colors::White), {0, 0, 10}, Vec3(10))->SharedMaterial()->SetMainTexture(texture);

    // Half of 64 by 32 is 32 by 16 and still covers 20 by 10, while a quarter, 16 by 8, would not.
    // One halving is therefore right, though 12 by 4 alone would allow two.
    texture->NoteShownAt(20, 10);
    texture->NoteShownAt(12, 4); // smaller than before: the largest counts
    EXPECT_EQ(texture->DeviceHalvings(), 1);
    EXPECT_THAT(Seen({-5, 0, 10}), IsColor(Red));
    EXPECT_THAT(Seen({5, 0, 10}), IsColor(Blue));

    // 40 is more than the halved width of 32, so the whole picture is needed. The small copy is
    // dropped at once, and the next draw brings the full one.
    texture->NoteShownAt(40, 12);
    EXPECT_EQ(texture->DeviceHalvings(), 0);
    EXPECT_FALSE(texture->IsOnDevice());
    EXPECT_THAT(Seen({-5, 0, 10}), IsColor(Red));
    EXPECT_TRUE(texture->IsOnDevice());

    // Pictures with levels, and those written rather than read from a file, always go whole.
    const auto withLevels = New<Texture>(picture.EncodePng());
    const auto written = New<Texture>(64, 32);
    for (const auto& whole : {withLevels, written}) {
        // At 8 by 4 a picture of this size could be halved three times if the rule applied to it.
        whole->NoteShownAt(8, 4);
        EXPECT_EQ(whole->DeviceHalvings(), 0);
    }
}

TEST_F(Drawing, APictureThatAClosedScreenAloneShowedIsGivenUpBeforeTheNextFrameIsDrawn) {
    const auto picture = [&](Vec3 at, bool isWorlds = false) {
        const auto shown = Place(Paint(Colors::White), at, Vec3(0.5f));
        const std::vector<std::byte> file = Bitmap{1, 1, {255, 0, 0, 255}}.EncodePng();
        // Each thing gets a texture of its own, so they can be given up one by one. The levels are
        // what sets the world's picture apart from those of a screen.
        shown->SharedMaterial()->SetMainTexture(New<Texture>(file, TextureSettings{.Mipmaps = isWorlds}));
        return shown;
    };
    const auto kept = picture({-5, 0, 10});
    const auto closed = picture({5, 0, 10});
    const auto everyOther = picture({0, 5, 10}); // as the world behind the home screen is drawn
    const auto hiddenBefore = picture({0, -5, 10});
    const auto worlds = picture({5, 5, 10}, true); // hidden by the screens over it, not closed with them
    const auto texture = [](const Ref<MeshRenderer>& shown) { return shown->SharedMaterial()->MainTexture(); };
    EXPECT_THAT(Seen({5, 0, 10}), IsColor(Red));
    // Hidden one frame earlier than the others, so at the time of the request it was already
    // missing from the last frame.
    hiddenBefore->SetEnabled(false);
    RenderPipeline::Draw();

    closed->SetEnabled(false);
    worlds->SetEnabled(false);
    // Asked after the renderers are switched off and before the next draw, which can then tell
    // what is no longer shown.
    RenderPipeline::LetDroppedPicturesGo();
    for (int frame = 0; frame < 6; ++frame) {
        // Off in even frames and on in odd ones, beginning with off: its absence from the first
        // frame after the request must not count as closed.
        everyOther->SetEnabled(frame % 2 == 1);
        RenderPipeline::Draw();
        EXPECT_FALSE(texture(closed)->IsOnDevice()) << frame;
    }
    EXPECT_TRUE(texture(kept)->IsOnDevice());
    EXPECT_TRUE(texture(everyOther)->IsOnDevice());
    EXPECT_FALSE(texture(hiddenBefore)->IsOnDevice()); // no screen still open shows it, however long it was hidden
    EXPECT_TRUE(texture(worlds)->IsOnDevice());

    // Being given up is not final: the picture is put on the device again in the frame that shows
    // it.
    closed->SetEnabled(true);
    EXPECT_THAT(Seen({5, 0, 10}), IsColor(Red));
}

TEST_F(Drawing, BelowAHolderThatIsNotDrawnAnewAClosedPictureWaitsForTheScreenToSettle) {
    const auto shown = Place(Paint(Colors::White), {0, 0, 10}, Vec3(0.5f));
    shown->SharedMaterial()->SetMainTexture(
        New<Texture>(Bitmap{1, 1, {255, 0, 0, 255}}.EncodePng(), TextureSettings{.Mipmaps = false}));
    const auto texture = shown->SharedMaterial()->MainTexture();
    const auto holder = Spawn("Camera: {depth: 1, clear: Depth, orthographic: true, cullingMask: UI, holdsBelow: true, "
                              "redrawBelowEvery: 3}")
                            ->GetComponent<Camera>();
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
    RenderPipeline::Draw(); // the held picture is shown, and what is below it is not gathered

    RenderPipeline::LetDroppedPicturesGo();
    // This frame shows the held picture and does not look at what is below it. The texture's
    // absence from such a frame says nothing about whether it is still wanted.
    RenderPipeline::Draw();
    EXPECT_TRUE(texture->IsOnDevice()) << "not known to have gone";
    shown->SetEnabled(false);
    // With a redraw on every third frame, twelve frames include several in which the world is
    // gathered without the picture.
    for (int frame = 0; frame < 12; ++frame)
        RenderPipeline::Draw();
    EXPECT_FALSE(texture->IsOnDevice());
    EXPECT_TRUE(holder);
}

TEST_F(Drawing, EveryShaderCompilesWithItsKeywords) {
    std::string errors;
    // Lines of any type are collected, so a mere warning from a shader fails the test as well.
    const EngineLog::Hook hook([&](LogType, std::string_view line) { errors += line; });
    const auto thing = Place(nullptr, {0, 0, 10});
    for (const std::string& id : Assets::Ids()) {
        if (!id.ends_with(".glsl") || id == "shader_common.glsl" || id == "shader_surface.glsl")
            continue;
        // Cuts the 7 characters of "shader_" and the 5 of ".glsl", 12 in all: "shader_unlit.glsl"
        // has 17 and leaves the 5 of "unlit".
        const auto material = Paint(Red, id.substr(7, id.size() - 12));
        thing->SetSharedMaterial(material);
        // Drawn once plain and once with a texture and all four keywords, because each set of
        // keywords may be a program of its own, built when it is first drawn.
        RenderPipeline::Draw();
        material->SetMainTexture(Texture::White());
        for (const char* keyword :
             {"GROW_ENABLED", "INDENT_ENABLED", "ALTERNATE_COLORS_ENABLED", "COLOR_MODE_GRADIENT"})
            material->EnableKeyword(keyword);
        RenderPipeline::Draw();
    }
    EXPECT_EQ(errors, "");
}

TEST_F(Drawing, GrowingSceneryShrinksAndGreysAwayFromTheRunnerWhereItsMaterialAsks) {
    // The runner at the camera: the squares at z = 10 lie outside radii of nothing, and inside radii of 50.
    ShaderProperties& globals = RenderSettings::Current().Globals;
    globals.SetVector("_PlayerPos", Vec4(0));
    const auto plain = Paint(Red, "world");
    const auto growing = Paint(Red, "world");
    growing->SetFloat("_Grow", 1);
    const auto greying = Paint(Red, "world");
    greying->SetFloat("_AlternateColors", 1);
    Place(plain, {-5, 0, 10});
    Place(growing, {0, 5, 10});
    Place(greying, {5, 0, 10});

    // This shader does not give the paint's colour unchanged, so the plain square is measured and
    // serves as the reference for the other two.
    const Color red = Seen({-5, 0, 10});
    EXPECT_GT(red.r, 0.2f);
    EXPECT_LT(red.g, 0.05f);
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(Color(0, 0, 0))) << "shrunk to its floor";
    const Color grey = Seen({5, 0, 10});
    EXPECT_GT(grey.g, 0.05f);
    // Grey is recognised by red and green being nearly equal, at whatever brightness.
    EXPECT_NEAR(grey.r, grey.g, 0.02f);

    globals.SetVector("_MeshSize", Vec4(50, 60, 0, 0));
    globals.SetVector("_ColorSize", Vec4(50, 60, 0, 0));
    // Inside the radii both squares must look exactly as the plain one does, at full size and in
    // full colour.
    EXPECT_THAT(Seen({0, 5, 10}), IsColor(red));
    EXPECT_THAT(Seen({5, 0, 10}), IsColor(red));
}

TEST_F(Drawing, AShaderWithOneProgramReadsWhiteForAMaterialWithoutATexture) {
    // A green picture drawn first, behind: were it left bound for the material that has none, red would turn black.
    const auto green = New<Texture>(1, 1);
    green->SetPixels(std::array<std::uint8_t, 4>{0, 255, 0, 255});
    for (const std::string_view shader : {"unlit_alpha", "pickup"}) {
        SCOPED_TRACE(shader);
        const auto behind = Paint(Color(1, 1, 1), shader);
        behind->SetMainTexture(green);
        const auto back = Place(behind, {0, 0, 14}, Vec3(20));
        const auto red = Paint(Red, shader);
        const auto front = Place(red, {0, 0, 10});
        // Read while the material still has no texture. The same square with a white one must then
        // give the same colour.
        const Color bare = Seen({0, 0, 10});
        red->SetMainTexture(Texture::White());
        EXPECT_THAT(bare, IsColor(Seen({0, 0, 10})));
        EXPECT_GT(bare.r, 0.5f);
        EXPECT_LT(bare.g, 0.2f);
        // Both go before the next shader's turn, which brings a background and a front of its own.
        back->Owner().SetActive(false);
        front->Owner().SetActive(false);
    }
}

TEST_F(Drawing, ShadersThatCompileAlikeStillBlendAndTintEachTheirOwnWay) {
    // Half-transparent red over grey, drawn far to near so that each shader follows one that compiles alike.
    Place(Paint({0.5f, 0.5f, 0.5f}), {0, 0, 20}, Vec3(20));
    const Color half{1, 0, 0, 0.5f};
    // For alpha blending half red over grey gives 0.5 * 1 + 0.5 * 0.5 = 0.75 in red and 0.25 in
    // the others. Adding it gives 0.5 + 0.5 = 1 in red and leaves 0.5.
    const struct {
        const char* shader;
        Vec3 at;
        Color seen;
        bool textured = false;
    } cases[] = {
        {"unlit_alpha", {-6, 5, 10.2f}, {0.75f, 0.25f, 0.25f}},
        {"additive", {6, 5, 10.1f}, {1, 0.5f, 0.5f}},
        {"ui", {-6, -5, 10}, {0.75f, 0.25f, 0.25f}},
        {"ui_premultiplied", {0, -5, 9.9f}, {0.75f, 0.25f, 0.25f}},
        {"ui_add", {6, -5, 9.8f}, {1, 0.5f, 0.5f}},
        {"ui", {0, 5, 9.7f}, {0.75f, 0.25f, 0.25f}},
        {"particle_alpha", {-6, 0, 9.6f}, {0.75f, 0.25f, 0.25f}, true},
        {"particle_add", {0, 0, 9.5f}, {1, 0.5f, 0.5f}, true},
        {"particle_alpha", {6, 0, 9.4f}, {0.75f, 0.25f, 0.25f}}, // the soft dot's middle
    };
    for (const auto& drawn : cases) {
        const auto material = Paint(half, drawn.shader);
        if (drawn.textured)
            material->SetMainTexture(Texture::White());
        // The squares are 3 wide and stand at least 5 apart, so none blends with another and each
        // shows its own result over the grey.
        Place(material, drawn.at, Vec3(1.5f));
    }
    // All are read from one frame, since what is tested is how one draw leaves the state for the
    // next within it.
    RenderPipeline::Draw();
    const Bitmap picture = RenderPipeline::ReadPixels();
    for (const auto& drawn : cases)
        EXPECT_THAT(PixelOf(picture, camera->WorldToScreenPoint(drawn.at)), IsColor(drawn.seen)) << drawn.shader;
}

TEST_F(Drawing, ShadersThatShareAProgramDrawTheirOwnColoursInTurn) {
    // Skyline, sky, skyline, and unlit between characters: whichever drew last, each material gives its own colour.
    Place(Paint(Red, "character"), {-6, -6, 10});
    Place(Paint(Red, "unlit"), {0, -6, 10.1f});
    Place(Paint(Red, "character"), {6, -6, 10.2f});
    RenderSettings::Current().Globals.SetVector("_SunColor", Vec4(0));
    const auto sky = Paint(Red, "sky");
    sky->SetColor("_TopColor", Green);
    sky->SetColor("_BottomColor", Green);
    const auto flat = Paint(Blue, "skyline");
    // Without this keyword the skyline shows the vertex colour, white here, whatever its paint.
    // With it the material's blue is seen.
    flat->EnableKeyword("COLOR_MODE_FULL");
    Place(Paint(Red, "skyline"), {-6, 0, 10});
    Place(sky, {0, 0, 10});
    Place(flat, {6, 0, 10});
    RenderPipeline::Draw();
    const Bitmap picture = RenderPipeline::ReadPixels();
    EXPECT_THAT(PixelOf(picture, camera->WorldToScreenPoint({-6, 0, 10})), IsColor(Color(1, 1, 1))) << "vertex colour";
    EXPECT_THAT(PixelOf(picture, camera->WorldToScreenPoint({0, 0, 10})), IsColor(Color(0, 0, 0))) << "green * red";
    EXPECT_THAT(PixelOf(picture, camera->WorldToScreenPoint({6, 0, 10})), IsColor(Blue));
    EXPECT_THAT(PixelOf(picture, camera->WorldToScreenPoint({0, -6, 10.1f})), IsColor(Red));
    for (const float x : {-6.0f, 6.0f})
        EXPECT_THAT(PixelOf(picture, camera->WorldToScreenPoint({x, -6, 10})), testing::Not(IsColor(Red))) << "lit";
    // The sky's own colours are multiplied by the paint, so green under red gave black, and white
    // under red now gives red.
    sky->SetColor("_TopColor", Color(1, 1, 1));
    sky->SetColor("_BottomColor", Color(1, 1, 1));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
}

TEST_F(Drawing, ALinkedProgramIsStoredAndALaterContextLinksFromWhatIsStoredUnlessItIsDamaged) {
    namespace fs = std::filesystem;
    const Platform::TemporaryFolder machine;
    Platform::Folders::SetMachineCache(machine.Path());
    // Takes the folder out of use even if an assertion ends the test early. Made after the folder,
    // it is destroyed before it.
    const struct Unset {
        ~Unset() { Platform::Folders::SetMachineCache({}); }
    } unset;
    const auto storedSoFar = [&] {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(machine.Path() / "programs"))
            files.push_back(entry.path());
        return files;
    };
    const auto renewContext = [&] {
        display.reset();
        display.emplace(Side, Side);
    };

    // The unlit shader shows its colour; the skyline's, the square's white vertex colour.
    const auto thing = Place(Paint(Red, "unlit"), {0, 0, 10});
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));
    ASSERT_EQ(storedSoFar().size(), 1u);
    const fs::path unlit = storedSoFar()[0];
    thing->SetSharedMaterial(Paint(Red, "skyline"));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Colors::White));
    ASSERT_EQ(storedSoFar().size(), 2u);
    // A directory is listed in no promised order, so the new file is found by not being the one
    // known before.
    const fs::path skyline = storedSoFar()[storedSoFar()[0] == unlit ? 1 : 0];
    const std::string stored = Platform::ReadFile(skyline);

    // The unlit program stored in the skyline's place: a later context draws the skyline with it.
    Platform::WriteFile(skyline, Platform::ReadFile(unlit));
    // Red here proves that the program came from the file. Linked from its own source, the skyline
    // would be white.
    renewContext();
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Red));

    // What is cut short or damaged never reaches the driver: the skyline is linked from its source, and stored again.
    std::string changed = stored;
    // Turns one bit of the last byte, so the length stays right and only a check of the contents
    // can notice it.
    changed.back() ^= 1;
    for (const std::string& damaged : {stored.substr(0, 10), stored.substr(0, stored.size() / 2), changed}) {
        Platform::WriteFile(skyline, damaged);
        renewContext();
        EXPECT_THAT(Seen({0, 0, 10}), IsColor(Colors::White));
        // Each damaged file has to be replaced by the same bytes as before, which also prepares
        // the next round.
        EXPECT_EQ(Platform::ReadFile(skyline), stored);
    }
    EXPECT_EQ(storedSoFar().size(), 2u) << "no file left half written";

    // Where nothing can be stored, programs are linked from their source each time.
    Platform::Folders::SetMachineCache(skyline / "below a file");
    renewContext();
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Colors::White));
}

TEST_F(Drawing, TheCommonVariantsWarmUpOnlyWhileDrawing) {
    const auto variants = Assets::Load<ShaderVariantCollection>("common_shader_variants");
    ASSERT_FALSE(variants->Variants.empty());
    // Each variant of the collection counts as warmed up while there is a display. Without one the
    // call has to return 0 and not fail.
    EXPECT_EQ(variants->WarmUp(), static_cast<int>(variants->Variants.size()));
    display.reset();
    EXPECT_EQ(variants->WarmUp(), 0);
}

TEST_F(Drawing, ScreenPointsLeadBackToTheWorld) {
    camera->GetTransform().SetLocal({3, 4, 5}, FromEuler({20, 30, 0}), Vec3(1));
    // Only the right half of the screen is used, so both directions have to take the viewport's
    // offset and size into account.
    camera->Viewport = {0.5f, 0, 0.5f, 1};
    for (const bool orthographic : {false, true}) {
        camera->Orthographic = orthographic;
        const Vec3 point(7, 2, 20);
        // The screen point has to carry its depth along; x and y alone name a whole line of
        // places.
        EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(point)), point), 1e-3f);
    }
}

TEST_F(Drawing, ABurstFiresWhereTheEffectWasPutAndReportsItsEnd) {
    const auto burst = Spawn("ParticleSystem: {materials: fx_dot, burst: 5, duration: 0, lifetime: [0.4, 0.5], "
                             "startSpeed: 0, startSize: 4, startColor: red, worldSpace: true}")
                           ->GetComponent<ParticleSystem>();
    int stops = 0;
    burst->Stopped.Add([&] { ++stops; });
    // The effect is moved after it was made but before the first frame, and the burst has to come
    // out at the new place.
    burst->GetTransform().SetPosition({5, 0, 10});
    RunFrames();
    // Particles in world space stay where they were born, so sending the effect far away must not
    // take them along.
    burst->GetTransform().SetPosition({-500, 0, 10});

    EXPECT_THAT(Seen({5, 0, 10}), IsColor(Red));
    burst->Play();
    RunFrames();
    // The first five live at least 0.4 seconds and are still there, so playing again adds five to
    // them.
    EXPECT_EQ(burst->ParticleCount(), 10);
    RunSeconds(1);
    // After a second the last particles, which live at most 0.5, are gone. The end is reported
    // once, although Play was called while the effect was running.
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(burst->IsPlaying());
}

TEST_F(Drawing, AStreamKeepsItsRateAtAnyStepAndStopsWithItsParent) {
    const auto root =
        Spawn("{ParticleSystem: {loop: true}, children: {Smoke: {ParticleSystem: {loop: true, rate: 40}}}}");
    const auto smoke = root->GetTransform().Find("Smoke")->Owner().GetComponent<ParticleSystem>();
    for (const float step : {1.0f / 144, 1.0f / 15}) {
        RunSeconds(1.5f, step);
        // At 40 a second, 40 alive fit a life of one second, so 1.5 seconds are enough to settle.
        // At 15 frames a second 2.67 are due each frame, and the fraction has to be carried over.
        EXPECT_NEAR(smoke->ParticleCount(), 40, 1);
    }
    root->GetComponent<ParticleSystem>()->Stop();
    // Stopping the parent only ends the making of new smoke; what is in the air needs its second
    // to fade before the child has stopped playing.
    RunSeconds(1.1f);
    EXPECT_FALSE(smoke->IsPlaying());
}

TEST_F(Drawing, ATrailHasAGapWhereItWasOffAndFadesAway) {
    const auto trail = Place<TrailRenderer>(Paint(Red, "particle_alpha"), {});
    trail->Lifetime = 1;
    trail->StartWidth = trail->EndWidth = 3;
    trail->EndColor = Colors::White;
    for (int x = -9; x <= 9; ++x) {
        // Set before the move, so the stretch to the new place is already drawn or left out by it.
        // It is off for x from -2 to 2, five steps around the middle.
        trail->Emitting = std::abs(x) > 2;
        trail->GetTransform().SetPosition({x, 0, 10});
        RunFrames();
    }
    EXPECT_THAT(Seen({-6, 0, 10}), IsColor(Red));
    EXPECT_THAT(Seen({0, 0, 10}), IsColor(Colors::Black));
    EXPECT_THAT(Seen({6, 0, 10}), IsColor(Red));
    // Longer than the lifetime of 1, so even the newest piece of the trail is gone, although the
    // renderer itself is still on.
    RunSeconds(1.1f);
    EXPECT_THAT(Seen({6, 0, 10}), IsColor(Colors::Black));
}

} // namespace
} // namespace VORN

#include "core/Exception.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/import/GlbReader.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>
#include <random>

namespace VORN {
namespace {

using testing::ElementsAre;

/// One triangle on a node "Arm" under "Body", with a clip that moves the arm.
constexpr std::string_view Triangle = R"({"asset":{"version":"2.0"},"scenes":[{"nodes":[1]}],
"nodes":[{"name":"Arm","mesh":0,"translation":[1,2,3],"rotation":[0,0.6,0,0.8]},{"name":"Body","children":[0]}],
"meshes":[{"name":"Tri","primitives":[{"attributes":{"POSITION":0,"COLOR_0":0},"material":0}]}],
"materials":[{"name":"paint"}],
"animations":[{"name":"wave","samplers":[{"input":1,"output":0}],
               "channels":[{"sampler":0,"target":{"node":0,"path":"translation"}}]}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":48}],"buffers":[{"byteLength":48}]})";

std::vector<std::byte> Glb(std::string_view from = {}, std::string_view to = {}) {
    std::string json(Triangle);
    json.replace(json.find(from), from.size(), to);
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::array<float, 12> data{0, 0, 0, 0.5f, 0, 0, 0, 1, 0, 0, 1, 2};
    const auto length = static_cast<uint32_t>(json.size());

    std::vector<std::byte> file;
    const auto append = [&](const auto& part) {
        std::ranges::copy(std::as_bytes(std::span(part)), back_inserter(file));
    };
    append(std::array<uint32_t, 5>{0x46546C67, 2, length + 76, length, 0x4E4F534A});
    append(json);
    append(std::array<uint32_t, 2>{48, 0x004E4942});
    append(data);
    return file;
}

TEST(GlbReader, ConvertsToTheGamesSpaceAndColours) {
    const Model model = ReadGlb(Glb());

    EXPECT_EQ(model.PathOf(1), "Body/Arm");
    EXPECT_EQ(model.Nodes[1].Position, Vec3(-1, 2, 3));
    EXPECT_NEAR(model.Nodes[1].Rotation.y, -0.6f, 1e-6f);
    const MeshData& mesh = model.Meshes[0].Data;
    EXPECT_EQ(mesh.Vertices[1].Position, Vec3(-0.5f, 0, 0));
    EXPECT_EQ(mesh.Vertices[1].Color, Color32(188, 0, 0, 255));
    EXPECT_THAT(mesh.Indices, ElementsAre(0, 2, 1));
    EXPECT_THAT(model.Meshes[0].Materials, ElementsAre("paint"));
    EXPECT_EQ(model.Clips[0].Channels[0].Values[3], -0.5f);
}

TEST(GlbReader, RefusesInconsistentFiles) {
    const std::pair<std::string, std::string> faults[] = {
        {R"("count":3,"type":"VEC3")", R"("count":5,"type":"VEC3")"},
        {R"("count":3,"type":"VEC3")", R"("count":4000000000,"type":"VEC3")"},
        {R"("mesh":0)", R"("mesh":7)"},
        {R"("mesh":0)", R"("mesh":0,"children":[1])"},
        {R"("material":0)", R"("material":0,"indices":1,"targets":[{"POSITION":1}])"},
        {R"("output":0)", R"("output":1)"},
        {R"([{"byteLength":48}])", R"([{"byteLength":48,"uri":"/etc/passwd"}])"},
        {R"("mesh":0)", R"("extras":)" + std::string(100000, '[') + std::string(100000, ']')},
    };
    for (const auto& [from, to] : faults) {
        EXPECT_THROW(ReadGlb(Glb(from, to)), Exception) << to.substr(0, 60);
    }
}

TEST(Import, DamagedFilesGiveAnErrorOrAResult) {
    const Bitmap image{4, 4, std::vector<uint8_t>(64, 200)};
    const std::pair<std::vector<std::byte>, void (*)(std::span<const std::byte>)> readers[] = {
        {Glb(), [](std::span<const std::byte> file) { ReadGlb(file); }},
        {image.EncodePng(), [](std::span<const std::byte> file) { Bitmap::Decode(file); }},
    };
    std::minstd_rand random;
    for (const auto& [sound, read] : readers) {
        EXPECT_THROW(read(std::span(sound).first(sound.size() / 2)), Exception);
        for (int attempt = 0; attempt < 2000; ++attempt) {
            auto file = sound;
            file[random() % file.size()] = std::byte(attempt % 2 ? '0' + random() % 10 : random());
            try {
                read(file);
            } catch (const Exception&) {
            }
        }
    }
}

TEST(Bitmap, SurvivesPngAndRefusesAbsurdSizes) {
    const Bitmap image{1, 2, {1, 2, 3, 4, 5, 6, 7, 8}};
    auto file = image.EncodePng();
    EXPECT_EQ(Bitmap::Decode(file).Pixels, image.Pixels);

    file[17] = std::byte(1); // the width becomes 65537
    EXPECT_THROW(Texture{file}, Exception);
}

TEST(Bitmap, ClearPixelsDoNotDarkenTheirNeighbours) {
    Bitmap image{2, 1, {255, 200, 0, 255, 0, 0, 0, 0}};
    EXPECT_THAT(image.Halved().Pixels, ElementsAre(254, 199, 0, 128));
    image.BleedEdges();
    EXPECT_THAT(image.Pixels, ElementsAre(255, 200, 0, 255, 255, 200, 0, 0));
}

TEST(Mesh, CombinesPartsAndKeepsAMirroredOneFacingOut) {
    const Mesh part({.Vertices = {{Vec3(0)}, {Axis::Up}, {Axis::Right}}, .Indices = {0, 1, 2}});
    const Mesh::Placement parts[] = {{&part, Compose({5, 0, 0}, {}, Vec3(1))}, {&part, Compose({}, {}, {-1, 1, 1})}};
    const auto combined = Mesh::Combine(parts);

    EXPECT_THAT(combined->Data().Indices, ElementsAre(0, 1, 2, 5, 4, 3));
    EXPECT_EQ(combined->GetBounds().Size(), Vec3(7, 1, 0));
    EXPECT_THROW(Mesh({.Vertices = {{}}, .Indices = {0, 0, 1}}), Exception);
}

using ReadAhead = EngineTest;

TEST_F(ReadAhead, TheModelsThatATemplateNamesAreReadOnWorkersAndABrokenOneFailsWhereItIsLoaded) {
    const std::filesystem::path folder = testing::TempDir() + "read_ahead";
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, std::span<const std::byte> bytes) {
        std::ofstream(folder / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Assets::AddFile(name, folder / name);
    };
    const std::vector<std::byte> model = Glb(R"(,"material":0)", ""); // a part with no material is hidden
    write("puppet_arm.glb", model);
    const std::vector<std::byte> broken = model;
    write("puppet_head.glb", std::span(broken).first(40));
    Author("puppet.template.yaml", "children: {Arm: {template: puppet_arm}, Head: {template: puppet_head}}");

    Await(Assets::ReadAhead("puppet"));
    std::filesystem::remove(folder / "puppet_arm.glb"); // what was read ahead needs its file no more

    const auto arm = Assets::Load<SceneObject>("puppet_arm");
    EXPECT_EQ(arm->GetComponentInChildren<MeshRenderer>()->SharedMesh->Data().Vertices.size(), 3);
    EXPECT_THROW(Assets::Load<SceneObject>("puppet_head"), AssetException);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace VORN

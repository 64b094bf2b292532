/*
 * Checks the path that models and pictures take from file bytes to usable assets, and what happens
 * when those bytes are damaged. A GLB built by the fixture goes through ReadGlb to a Model,
 * through WriteModel to the packed form, and back through ReadModel. Pictures go from PNG bytes
 * through Bitmap and Texture. The later tests load the same data through Assets, which is shared
 * by the whole process, so a test that mounts its own catalog has to put the game's back. Several
 * tests delete or rewrite files between steps to show whether data came from memory or from disk,
 * so the order of their statements matters.
 */
#include "core/EngineLog.h"
#include "core/Exception.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/import/ModelFile.h"
#include "engine/scene/SceneObject.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "support/EngineTest.h"
#include "support/GlbFixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <random>

namespace VORN {
namespace {

using testing::ElementsAre;

// Copies the text that WriteModel returns into bytes, because the readers take spans of bytes and
// the string dies with this call.
std::vector<std::byte> Packed(const Model& model) {
    const std::string bytes = WriteModel(model);
    const auto span = std::as_bytes(std::span(bytes));
    return {span.begin(), span.end()};
}

TEST(GlbReader, ConvertsToTheGamesSpaceAndColoursAndThePackedFormKeepsIt) {
    const std::vector<std::byte> glb = Glb(R"("material":0)", R"("material":0,"targets":[{"POSITION":0}])");
    // The same model by three routes: straight from the GLB, through the packed form, and through
    // ReadAnyModel, which is given the packed form here. One set of expectations serves all three,
    // so a field lost in writing fails on the second and third.
    const Model models[] = {ReadGlb(glb), ReadModel(Packed(ReadGlb(glb))), ReadAnyModel(Packed(ReadGlb(glb)))};
    for (const Model& model : models) {
        EXPECT_EQ(model.PathOf(1), "Body/Arm");
        EXPECT_EQ(model.Nodes[1].Position, Vec3(-1, 2, 3));
        // Mirroring X negates y and z of a quaternion and leaves x and w alone. The length stays
        // 1: 0.36 + 0.64.
        EXPECT_NEAR(model.Nodes[1].Rotation.y, -0.6f, 1e-6f);
        EXPECT_NEAR(model.Nodes[1].Rotation.w, 0.8f, 1e-6f);
        EXPECT_EQ(model.Nodes[1].Mesh, 0);
        const MeshData& mesh = model.Meshes[0].Data;
        EXPECT_EQ(mesh.Vertices[1].Position, Vec3(-0.5f, 0, 0));
        // Vertex colours are linear in glTF and sRGB here: a linear 0.5 becomes about 0.735, and
        // times 255 that rounds to 188.
        EXPECT_EQ(mesh.Vertices[1].Color, Color32(188, 0, 0, 255));
        // Mirroring one axis turns a triangle inside out, so two of its corners trade places to
        // keep it facing the same way.
        EXPECT_THAT(mesh.Indices, ElementsAre(0, 2, 1));
        // An ASSERT, since the next line indexes the list and must not run when it is empty.
        ASSERT_EQ(mesh.BlendShapes.size(), 1);
        EXPECT_EQ(mesh.BlendShapes[0].Deltas.size(), 2); // the first vertex does not move
        EXPECT_THAT(model.Meshes[0].Materials, ElementsAre("paint"));
        EXPECT_EQ(model.Clips[0].Name, "wave");
        // Values is one flat array with three floats to a key here, so index 3 is the x of the
        // second key, mirrored like the positions.
        EXPECT_EQ(model.Clips[0].Channels[0].Values[3], -0.5f);
        EXPECT_THAT(model.Clips[0].Channels[0].Times, ElementsAre(0, 1, 2));
    }
}

TEST(ModelFile, RefusesDamagedAndOlderFilesAndIndicesThatPointOutside) {
    const Model model = ReadGlb(Glb());
    const std::vector<std::byte> file = Packed(model);
    EXPECT_TRUE(IsCurrentModelFile(file));
    // Cuts the file at each length from 0 to one byte short of whole. No prefix may pass for a
    // smaller model.
    for (size_t length = 0; length < file.size(); ++length) {
        EXPECT_THROW(ReadModel(std::span(file).first(length)), Exception) << length;
    }
    std::vector<std::byte> older = file;
    older[4] = std::byte(0);
    EXPECT_FALSE(IsCurrentModelFile(older));
    EXPECT_THROW(ReadModel(older), Exception);
    std::vector<std::byte> longer = file;
    // One byte too many is an error as well: the contents must end exactly where the file does.
    longer.push_back(std::byte(0));
    EXPECT_THROW(ReadModel(longer), Exception);

    // Each entry spoils one thing in a sound model. The first makes a node its own parent, which
    // would send a walk up the tree round for ever. The sixth drops one float: three keys of three
    // floats need 9 values, and 8 are left.
    const std::function<void(Model&)> faults[] = {
        [](Model& m) { m.Nodes[0].Parent = 0; },
        [](Model& m) { m.Nodes[1].Parent = 2; },
        [](Model& m) { m.Nodes[1].Mesh = 1; },
        [](Model& m) { m.Nodes[1].Bones = {0, 2}; },
        [](Model& m) { m.Clips[0].Channels[0].Node = -1; },
        [](Model& m) { m.Clips[0].Channels[0].Values.pop_back(); },
        [](Model& m) { m.Clips[0].Channels[0].Times = {}; },
        [](Model& m) { m.Clips[0].Channels[0].Property = Model::Channel::Target::BlendShapeWeights; },
    };
    for (size_t i = 0; i < std::size(faults); ++i) {
        // A fresh copy each round, so that faults do not pile up and an earlier one cannot hide a
        // later one.
        Model broken = model;
        faults[i](broken);
        EXPECT_THROW(ReadModel(Packed(broken)), Exception) << i;
    }
}

TEST(GlbReader, RefusesInconsistentFiles) {
    // Each pair is a text in the fixture's JSON and its replacement. Three VEC3 of floats take 36
    // bytes, but five take 60, more than the 48 in the buffer. With a count of 4000000000 the size
    // no longer fits in 32 bits. Node 1 carries the mesh, so "children":[1] makes it its own
    // child. A buffer that names a file elsewhere is refused, and 100000 nested brackets must end
    // in an Exception, not in an exhausted stack.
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
        // The nested case is over 200000 characters long, so the message shows just the start of
        // the replacement.
        EXPECT_THROW(ReadGlb(Glb(from, to)), Exception) << to.substr(0, 60);
    }
}

TEST(Import, DamagedFilesGiveAnErrorOrAResult) {
    const Bitmap image{4, 4, std::vector<uint8_t>(64, 200)};
    const std::pair<std::vector<std::byte>, void (*)(std::span<const std::byte>)> readers[] = {
        {Glb(), [](std::span<const std::byte> file) { ReadGlb(file); }},
        {Packed(ReadGlb(Glb())), [](std::span<const std::byte> file) { ReadModel(file); }},
        {image.EncodePng(), [](std::span<const std::byte> file) { Bitmap::Decode(file); }},
    };
    // Seeded by default, so each run damages the same bytes and a failure can be repeated.
    std::minstd_rand random;
    for (const auto& [sound, read] : readers) {
        EXPECT_THROW(read(std::span(sound).first(sound.size() / 2)), Exception);
        for (int attempt = 0; attempt < 2000; ++attempt) {
            auto file = sound;
            // Even attempts write an arbitrary byte. Odd ones write a digit, which can leave JSON
            // well formed with a different number in it and so get past the parser to the checks
            // behind it.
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

    // In a PNG the width is a big-endian number in bytes 16 to 19, after the signature and the
    // chunk's length and type. Byte 17 counts 65536s, so 1 becomes 65536 + 1.
    file[17] = std::byte(1); // the width becomes 65537
    // Thrown by the constructor, before a Decode is asked for.
    EXPECT_THROW(Texture{file}, Exception);
}

TEST(Texture, APictureDecodedAheadGivesTheFilesPixelsOnceAndADamagedOneGivesWhite) {
    std::vector<uint8_t> pixels(16 * 16 * 4);
    // Noise hardly compresses, so the PNG stays large, and cutting it in half further down removes
    // pixel data while the header survives.
    std::ranges::generate(pixels, std::minstd_rand());
    const Bitmap image{16, 16, pixels};
    const auto texture = New<Texture>(image.EncodePng());
    texture->DecodeAhead();
    texture->DecodeAhead(); // one decoding at a time
    // Takes the picture decoded ahead. The next call finds none waiting and has to decode the
    // file's bytes again.
    EXPECT_EQ(texture->Decode().Pixels, image.Pixels);
    EXPECT_EQ(texture->Decode().Pixels, image.Pixels); // decoded anew

    std::vector<std::byte> damaged = image.EncodePng();
    damaged.resize(damaged.size() / 2);
    const auto broken = New<Texture>(damaged);
    std::string errors;
    // Collects lines of whatever LogType while it is in scope. The string is declared first so
    // that it outlives the hook that refers to it.
    const EngineLog::Hook hook([&](LogType, std::string_view line) { errors += line; });
    broken->DecodeAhead();
    // A damaged picture does not throw here: it comes out as one white pixel, four bytes of 255,
    // and the log tells why.
    EXPECT_EQ(broken->Decode().Pixels, std::vector<uint8_t>(4, 255));
    EXPECT_THAT(errors, testing::HasSubstr("damaged"));
}

using PictureFile = EngineTest;

TEST_F(PictureFile, AnImportedPictureIsReadFromItsFileAtEachDecodeAndOneWhoseFileWentDrawsWhite) {
    const Platform::TemporaryFolder work;
    std::vector<uint8_t> pixels(8 * 4 * 4);
    std::ranges::generate(pixels, std::minstd_rand());
    const Bitmap image{8, 4, pixels};
    const std::vector<std::byte> png = image.EncodePng();
    const std::filesystem::path file = work.Path() / "banner.png";
    Platform::WriteFile(file, {reinterpret_cast<const char*>(png.data()), png.size()});
    Assets::AddFile("banner.png", file);

    const auto texture = Assets::Load<Texture>("banner");
    EXPECT_TRUE(texture->IsFromFile());
    EXPECT_EQ(texture->Width(), 8);
    texture->DecodeAhead();
    EXPECT_EQ(texture->Decode().Pixels, image.Pixels);
    EXPECT_EQ(texture->Decode().Pixels, image.Pixels);

    std::filesystem::remove(file); // the texture holds no copy of the file's bytes
    std::string errors;
    const EngineLog::Hook hook([&](LogType, std::string_view line) { errors += line; });
    // Tried first without and then with a decoding ahead, since both ways have to cope with the
    // missing file.
    EXPECT_EQ(texture->Decode().Pixels, std::vector<uint8_t>(4, 255));
    texture->DecodeAhead();
    EXPECT_EQ(texture->Decode().Pixels, std::vector<uint8_t>(4, 255));
    EXPECT_THAT(errors, testing::HasSubstr("banner.png cannot be read"));
    // Unlike a texture that already exists, a new one cannot be made from a missing file, so this
    // throws instead of giving white.
    EXPECT_THROW(Texture{file}, Exception);
}

TEST(Bitmap, ClearPixelsDoNotDarkenTheirNeighbours) {
    Bitmap image{2, 1, {255, 200, 0, 255, 0, 0, 0, 0}};
    // Colour is weighted by alpha. The clear pixel adds nothing to it, and the result is one below
    // the opaque 255 and 200 through rounding, where a plain average would give about 128 and 100.
    // Alpha itself is averaged: 255 / 2 rounds to 128.
    EXPECT_THAT(image.Halved().Pixels, ElementsAre(254, 199, 0, 128));
    image.BleedEdges();
    // The clear pixel takes its neighbour's colour but keeps alpha 0, so filtering between the two
    // does not mix in black.
    EXPECT_THAT(image.Pixels, ElementsAre(255, 200, 0, 255, 255, 200, 0, 0));
}

TEST(Mesh, CombinesPartsAndKeepsAMirroredOneFacingOut) {
    const Mesh part({.Vertices = {{Vec3(0)}, {Axis::Up}, {Axis::Right}}, .Indices = {0, 1, 2}});
    const Mesh::Placement parts[] = {{&part, Compose({5, 0, 0}, {}, Vec3(1))}, {&part, Compose({}, {}, {-1, 1, 1})}};
    const auto combined = Mesh::Combine(parts);

    // The second part's indices are moved up by the first part's three vertices, to 3, 4, 5. Its
    // negative scale turns it inside out, so their order is reversed to 5, 4, 3.
    EXPECT_THAT(combined->Data().Indices, ElementsAre(0, 1, 2, 5, 4, 3));
    // The moved part spans x from 5 to 6 and the mirrored one from -1 to 0, which makes 7
    // together.
    EXPECT_EQ(combined->GetBounds().Size(), Vec3(7, 1, 0));
    // With a single vertex, index 1 points outside.
    EXPECT_THROW(Mesh({.Vertices = {{}}, .Indices = {0, 0, 1}}), Exception);
}

using ReadAhead = EngineTest;

TEST_F(ReadAhead, TheModelsThatATemplateNamesAreReadOnWorkersInEitherFormAndABrokenOneFailsWhereItIsLoaded) {
    const std::filesystem::path folder = testing::TempDir() + "read_ahead";
    std::filesystem::create_directories(folder);
    const auto write = [&](const std::string& name, const std::string& file, std::span<const std::byte> bytes) {
        // The stream is a temporary, so the file is flushed and closed before the next line
        // registers it.
        std::ofstream(folder / file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        Assets::AddFile(name, folder / file);
    };
    const std::vector<std::byte> model = Glb(R"(,"material":0)", ""); // a part with no material is hidden
    // The names all end in .glb, even where the file holds the packed form, so the form has to be
    // told from something other than the asset's name.
    write("puppet_arm.glb", "puppet_arm.glb", model);
    // As the packer leaves a shipped model, and as a download comes.
    write("puppet_leg.glb", "puppet_leg.model", Packed(ReadGlb(model)));
    write("puppet_foot.glb", "puppet_foot.model", Packed(ReadGlb(model)));
    const std::vector<std::byte> broken = model;
    write("puppet_head.glb", "puppet_head.glb", std::span(broken).first(40));
    Author("puppet.template.yaml", "children: {Arm: {template: puppet_arm}, Leg: {template: puppet_leg}, "
                                   "Head: {template: puppet_head}}");

    // Has to finish before the files go, and must not throw although the head's file is cut to 40
    // bytes. That error waits for the Load of the head below.
    Await(Assets::ReadAhead("puppet"));
    std::filesystem::remove(folder / "puppet_arm.glb"); // what was read ahead needs its file no more
    std::filesystem::remove(folder / "puppet_leg.model");

    for (const char* part : {"puppet_arm", "puppet_leg", "puppet_foot"}) {
        const auto loaded = Assets::Load<SceneObject>(part);
        EXPECT_EQ(loaded->GetComponentInChildren<MeshRenderer>()->SharedMesh->VertexCount(), 3) << part;
    }
    EXPECT_THROW(Assets::Load<SceneObject>("puppet_head"), AssetException);
    std::filesystem::remove_all(folder);
}

/// A catalog packed in a folder of the test's own, with the model of an arm that its templates use; the game's own
/// catalog is mounted again when the test ends, for the tests after it.
class PackedCatalog : public EngineTest {
protected:
    // Runs before `work` is destroyed, so the catalog has left the temporary folder while that
    // still exists.
    ~PackedCatalog() override { Assets::Mount(Platform::Folders::Data()); }

    /// Packs what the test wrote under "assets" in `work`, and mounts it.
    void Pack() const {
        // Added at each packing, so a test's templates can name puppet_arm without writing it.
        // They must be written before Pack is called.
        const std::vector<std::byte> model = Glb(R"(,"material":0)", "");
        Platform::WriteFile(work.Path() / "assets/models/puppet_arm.glb",
                            {reinterpret_cast<const char*>(model.data()), model.size()});
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        Assets::Mount(work.Path() / "packed");
    }

    const Platform::TemporaryFolder work;
};

using PackedReadAhead = PackedCatalog;

TEST_F(PackedReadAhead, AScenesPackedDataAndModelsAreReadOnceOnWorkers) {
    Platform::WriteFile(work.Path() / "assets/puppet.template.yaml", "children: {Arm: {template: puppet_arm}}\n");
    Pack();

    Await(Assets::ReadAhead("puppet"));
    // Safe only after the Await above, as workers might still be reading. From here a Load that
    // went back to disk would fail.
    std::filesystem::remove_all(work.Path() / "packed/assets"); // loading reads neither again

    const auto puppet = Assets::Load<SceneObject>("puppet");
    EXPECT_EQ(puppet->GetComponentInChildren<MeshRenderer>()->SharedMesh->VertexCount(), 3);
}

using PackedModel = PackedCatalog;

TEST_F(PackedModel, AStaticPartHoldsNoArraysAndReadsThemFromItsFileWhileABlendShapedOneKeepsThem) {
    const std::vector<std::byte> face = Glb(R"(,"material":0)", R"(,"targets":[{"POSITION":0}])");
    Platform::WriteFile(work.Path() / "assets/models/puppet_face.glb",
                        {reinterpret_cast<const char*>(face.data()), face.size()});
    Pack();
    const auto meshOf = [](std::string_view id) {
        return Assets::Load<SceneObject>(id)->GetComponentInChildren<MeshRenderer>()->SharedMesh;
    };
    EXPECT_TRUE(meshOf("puppet_face")->HoldsArrays()) << "its vertices are moved on the CPU";

    const Shared<Mesh> arm = meshOf("puppet_arm");
    // Must come before the call to Vertices(), which brings the arrays in. The vertex count and
    // the bounds are to be had without them.
    EXPECT_FALSE(arm->HoldsArrays());
    EXPECT_EQ(arm->VertexCount(), 3);
    // Extents are half the size: the arm is 0.5 wide, from x -0.5 to 0, and 1 high.
    EXPECT_EQ(arm->GetBounds().Extents, Vec3(0.25f, 0.5f, 0));
    EXPECT_EQ(arm->Vertices()[1].Position, Vec3(-0.5f, 0, 0));
    EXPECT_THAT(arm->Indices(), ElementsAre(0, 2, 1));
    EXPECT_TRUE(arm->HoldsArrays());
}

using Catalog = PackedCatalog;

TEST_F(Catalog, ATemplatesOwnTreeGoesOnceItIsMadeWhileABaseAndOneAddedInMemoryStay) {
    Platform::WriteFile(work.Path() / "assets/base.template.yaml", "children: {Arm: {template: puppet_arm}}\n");
    Platform::WriteFile(work.Path() / "assets/first.template.yaml", "template: base\nchildren: {Leg: {}}\n");
    Platform::WriteFile(work.Path() / "assets/second.template.yaml", "template: base\n");
    Pack();

    const auto first = Assets::Load<SceneObject>("first");
    const auto second = Assets::Load<SceneObject>("second");
    EXPECT_TRUE(first->GetTransform().Find("Arm"));
    EXPECT_TRUE(first->GetTransform().Find("Leg"));
    EXPECT_TRUE(second->GetTransform().Find("Arm"));
    EXPECT_EQ(second->GetComponentInChildren<MeshRenderer>()->SharedMesh->Data().Vertices.size(), 3);
    // The base that both applied is kept; the tree of "first" was let go and is read from its file as it is now.
    Platform::WriteFile(work.Path() / "assets/first.template.yaml", "template: base\nchildren: {Hand: {}}\n");
    // Packs without mounting again, so the catalog already in use has to pick up the new file by
    // itself.
    Packer(work.Path() / "assets", work.Path() / "packed").Run();
    // With its file gone, the base can come only from the tree kept in memory. The Arm found in
    // "held" below depends on that.
    std::filesystem::remove(work.Path() / "packed/assets/base.template.yaml.bin");
    EXPECT_TRUE(Assets::ReadData("first")["children"].Find("Hand"));

    // A template that has no file keeps its tree, to be made again after it is unloaded.
    Author("held.template.yaml", "template: first\nchildren: {Tail: {}}");
    // The second round makes the object anew after Unload. Tail comes from the tree in memory,
    // Hand from the repacked "first" and Arm from the kept base.
    for (int load = 0; load < 2; ++load) {
        const auto held = Assets::Load<SceneObject>("held");
        EXPECT_TRUE(held->GetTransform().Find("Tail")) << load;
        EXPECT_TRUE(held->GetTransform().Find("Hand")) << load;
        EXPECT_TRUE(held->GetTransform().Find("Arm")) << load;
        Assets::Unload("held");
    }
}

} // namespace
} // namespace VORN

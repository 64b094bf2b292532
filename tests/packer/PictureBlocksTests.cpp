/*
 * Encodes painted pictures as blocks of 4 x 4 pixels and checks them at three stages: expanded
 * again in memory, written to a file and read back, and drawn on an offscreen display. The first
 * two stages compare pixels or bytes directly. The third packs a textures folder, loads the
 * results and reads the colour at points of a square that fills the view. Assets has one mount at
 * a time here, so the packed folder is mounted for loading and the data folder for drawing.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Color32.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"
#include "packer/BlockEncoder.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "platform/Folders.h"
#include "platform/OffscreenDisplay.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace VORN {
namespace {

namespace fs = std::filesystem;

using Pixel = std::array<std::uint8_t, 4>;

// Calls the painter row by row with x running fastest, the order in which Pixels holds its four
// bytes a pixel.
Bitmap Paint(int width, int height, const std::function<Pixel(int x, int y)>& pixel) {
    Bitmap picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Pixel p = pixel(x, y);
            picture.Pixels.insert(picture.Pixels.end(), p.begin(), p.end());
        }
    }
    return picture;
}

/// The largest difference in any channel of any pixel.
int Farthest(const Bitmap& a, const Bitmap& b) {
    // Both pictures must be of one size, as the loop runs over the first and indexes the second.
    // The bytes widen to int before the subtraction, so 10 - 20 is -10 and not 246.
    int farthest = 0;
    for (std::size_t i = 0; i < a.Pixels.size(); ++i)
        farthest = std::max(farthest, std::abs(a.Pixels[i] - b.Pixels[i]));
    return farthest;
}

std::string AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(PictureBlocks, ABlockComesBackAsCloseAsItsFormAllows) {
    // A value fits five bits if repeating its top bits gives it back: 132 is 16, as 16 * 8 + 16 /
    // 4 = 132. In six bits 97 is 24, as 24 * 4 + 24 / 16 = 97. Red 200 does not fit, but lies near
    // a third of the way from 198 to 206, at 200.67.
    const struct {
        const char* name;
        std::function<Pixel(int, int)> pixel;
        int farthest;
    } cases[] = {
        // 5:6:5 bits hold these colours as they are.
        {"flat", [](int, int) { return Pixel{132, 97, 41, 255}; }, 0},
        {"two colours", [](int x, int y) { return (x + y) % 3 ? Pixel{255, 255, 255, 255} : Pixel{16, 36, 123, 255}; },
         0},
        // Between two ends, a third of the way.
        {"flat off the bits", [](int, int) { return Pixel{200, 100, 51, 255}; }, 1},
        {"gradient",
         [](int x, int) {
             // The four columns have red 40, 54, 68 and 82, with green rising and blue falling as
             // evenly. They lie on one line, as two ends and the two colours between them do, so
             // what is lost comes from rounding to the bits.
             return Pixel{std::uint8_t(40 + 14 * x), std::uint8_t(90 + 9 * x), std::uint8_t(70 - 5 * x), 255};
         },
         4},
    };
    for (const auto& c : cases) {
        const Bitmap picture = Paint(4, 4, c.pixel);
        const PictureBlocks blocks = EncodeBlocks(picture, false);
        EXPECT_EQ(blocks.Format, BlockFormat::Opaque) << c.name;
        EXPECT_LE(Farthest(blocks.Expand(0), picture), c.farthest) << c.name;
    }
    // Alpha takes the sixteen values 0, 17, 34 up to 255, one for each pixel, while the colour
    // stays the same. One alpha below 255 is enough to need the other format.
    const Bitmap gradient = Paint(4, 4, [](int x, int y) { return Pixel{70, 70, 70, std::uint8_t(17 * (x + 4 * y))}; });
    const PictureBlocks alpha = EncodeBlocks(gradient, false);
    EXPECT_EQ(alpha.Format, BlockFormat::Alpha);
    // Eight values from 0 to 255 lie 255 / 7 = 36.4 apart, so an alpha is at most 18.2 from the
    // nearest, and 19 after rounding.
    EXPECT_LE(Farthest(alpha.Expand(0), gradient), 19); // eight steps over 255
}

TEST(PictureBlocks, APictureKeepsEveryLevelThroughItsFileAndADamagedFileIsRefused) {
    // Sides that are not a multiple of four: the edge blocks repeat the edge.
    const Bitmap picture = Paint(6, 5, [](int x, int y) {
        return x < 3 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, y < 2 ? std::uint8_t(0) : std::uint8_t(255)};
    });
    const PictureBlocks blocks = EncodeBlocks(picture, true);
    EXPECT_EQ(blocks.Levels, 3); // 6x5, 3x2, 1x1
    // 6x5 takes two by two blocks, and the smaller levels one block each. A block with alpha has
    // 16 bytes, so there are 96 in all.
    EXPECT_EQ(blocks.Blocks.size(), (4 + 1 + 1) * 16);

    const std::vector<std::byte> file = blocks.Write();
    // Bitmap reads the block file as well, both for its size and for its pixels.
    EXPECT_EQ(Bitmap::Measure(file).Width, 6);
    const PictureBlocks read = PictureBlocks::Read(file);
    EXPECT_EQ(read.Blocks, blocks.Blocks);
    EXPECT_EQ(read.SizeOf(1).Width, 3);
    const Bitmap decoded = Bitmap::Decode(file);
    EXPECT_EQ(decoded.Height, 5);
    // Row 4 is the last of the picture and the first of the lower blocks, whose other rows are
    // filler. Pure red fits the bits, so it comes back exactly.
    EXPECT_EQ(std::vector(decoded.At(0, 4).begin(), decoded.At(0, 4).end()),
              (std::vector<std::uint8_t>{255, 0, 0, 255}));
    EXPECT_EQ(decoded.At(5, 0)[3], 0);

    // One byte short, then a fourth level where 6x5 already ends at 1x1 with the third, then a
    // format number past the two in use.
    std::vector<std::byte> cut = file;
    cut.pop_back();
    std::vector<std::byte> tooManyLevels = file;
    tooManyLevels[6] = std::byte{4};
    std::vector<std::byte> unknownFormat = file;
    unknownFormat[5] = std::byte{2};
    for (const auto& damaged : {cut, tooManyLevels, unknownFormat})
        EXPECT_THROW(PictureBlocks::Read(damaged), Exception);
}

/// A camera at the origin with a right-angled view on black, and a square at z = 10 that fills it.
class PackedPicture : public EngineTest {
protected:
    PackedPicture() {
        Assets::Mount(Platform::Folders::Data()); // the shaders, whatever another test mounted
        RenderSettings::Current().Samples = 1;
        // At distance 10 a right-angled view reaches 10 to each side, just as far as the scaled
        // corners.
        square->GetTransform().SetLocal({0, 0, 10}, {}, Vec3(10));
        square->SharedMesh = New<Mesh>(MeshData{.Vertices = {{{-1, -1, 0}, Axis::Back, {0, 0}},
                                                             {{-1, 1, 0}, Axis::Back, {0, 1}},
                                                             {{1, 1, 0}, Axis::Back, {1, 1}},
                                                             {{1, -1, 0}, Axis::Back, {1, 0}}},
                                                .Indices = {0, 1, 2, 2, 3, 0}});
        square->SetSharedMaterial(New<Material>(Shader::Find("unlit")));
    }

    /// The colour drawn at a point of the square with the texture on it.
    std::string Seen(const Shared<Texture>& texture, Vec3 point) {
        square->SharedMaterial()->SetMainTexture(texture);
        RenderPipeline::Draw();
        // The view is 20 units wide there and 64 pixels across, so x = -5 falls near column 16 and
        // x = 5 near column 48.
        const Vec2 at = camera->WorldToScreenPoint(point);
        const auto p = RenderPipeline::ReadPixels().At(int(at.x), int(at.y));
        return Color32(p[0], p[1], p[2], p[3]).ToColor().ToHex();
    }

    // Members are made in this order and destroyed in reverse, so the display is there before the
    // camera and the square and outlives them.
    std::optional<Platform::OffscreenDisplay> display{std::in_place, 64, 64};
    Ref<Camera> camera = Spawn("Camera: {fieldOfView: 90}")->GetComponent<Camera>();
    Ref<MeshRenderer> square = SceneObject::Create("Square")->AddComponent<MeshRenderer>();
};

TEST_F(PackedPicture, APictureMarkedForBlocksIsPackedSoAndDrawsAsItsSourceWithAndWithoutLevels) {
    const Platform::TemporaryFolder work;
    // The colours meet at x = 32, on the border of two blocks, so each block of the full size has
    // a single colour.
    const Bitmap picture =
        Paint(64, 32, [](int x, int) { return x < 32 ? Pixel{255, 0, 0, 255} : Pixel{0, 0, 255, 255}; });
    for (const char* name : {"atlas", "flat", "plain"})
        Platform::WriteFile(work.Path() / fmt::format("assets/textures/{}.png", name), AsText(picture.EncodePng()));
    // The plain picture has no row here, and so stays a PNG.
    Platform::WriteFile(work.Path() / "assets/textures/import.yaml",
                        "atlas: {blocks: true}\nflat: {blocks: true, mipmaps: false}\n");
    Packer(work.Path() / "assets", work.Path() / "packed").Run();
    Assets::Mount(work.Path() / "packed");
    EXPECT_TRUE(fs::exists(work.Path() / "packed/assets/textures/plain.png"));
    EXPECT_FALSE(Assets::Load<Texture>("plain")->IsBlocks());
    // Shared pointers keep the textures alive through the change of mount below.
    std::vector<Shared<Texture>> packed;
    for (const char* name : {"atlas", "flat"})
        packed.push_back(std::static_pointer_cast<Texture>(Assets::Load<Texture>(name)->shared_from_this()));
    // Drawing needs the shaders, which are in the data folder.
    Assets::Mount(Platform::Folders::Data());

    // Halving 64 down to 1 gives seven levels; with mipmaps off there is just the full size.
    for (const auto& [texture, levels] : {std::pair{packed[0], 7}, std::pair{packed[1], 1}}) {
        const std::string name = fmt::format("{} levels", levels);
        ASSERT_TRUE(texture->IsBlocks()) << name;
        EXPECT_EQ(texture->Width(), 64);
        EXPECT_EQ(texture->ReadBlocks()->Levels, levels) << name;
        // The two points are the middles of the left and the right half, so a mirrored picture
        // would fail as well as a wrong colour.
        EXPECT_EQ(Seen(texture, {-5, 0, 10}), Color(1, 0, 0).ToHex()) << name;
        EXPECT_EQ(Seen(texture, {5, 0, 10}), Color(0, 0, 1).ToHex()) << name;
    }
}

} // namespace
} // namespace VORN

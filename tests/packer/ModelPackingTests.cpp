#include "engine/assets/Assets.h"
#include "engine/render/import/ModelFile.h"
#include "packer/Packer.h"
#include "platform/Files.h"
#include "support/GlbFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace VORN {
namespace {

namespace fs = std::filesystem;

std::string AsText(std::span<const std::byte> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::span<const std::byte> AsBytes(const std::string& text) {
    return std::as_bytes(std::span(text));
}

TEST(ModelPacking, AModelIsPackedAsTheEngineKeepsItAndConvertedAgainWhenItsFormIsOlder) {
    const Platform::TemporaryFolder work;
    const fs::path source = work.Path() / "assets/models/puppet_Arm.glb";
    Platform::WriteFile(source, AsText(Glb()));
    Packer(work.Path() / "assets", work.Path() / "packed").Run();

    Assets::Mount(work.Path() / "packed");
    EXPECT_EQ(Assets::KindOf("puppet_arm"), ".glb");
    const fs::path output = work.Path() / "packed/assets/models/puppet_Arm.glb"; // where the tools look for models
    EXPECT_EQ(Platform::ReadFile(output), WriteModel(ReadGlb(Glb())));
    EXPECT_EQ(Assets::ReadBytes("puppet_arm"), Platform::ReadFile(output));

    // What a build before the conversion, or before a change of its form, left there with its source's time stamp.
    for (const std::string& older : {AsText(Glb()), Platform::ReadFile(output).replace(4, 1, 1, '\0')}) {
        Platform::WriteFile(output, older);
        fs::last_write_time(output, fs::last_write_time(source));
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        EXPECT_TRUE(IsCurrentModelFile(AsBytes(Platform::ReadFile(output))));
    }
}

TEST(ModelPacking, ABrokenModelStopsThePackWithItsName) {
    const Platform::TemporaryFolder work;
    Platform::WriteFile(work.Path() / "assets/models/puppet_head.glb", AsText(Glb()).substr(0, 40));
    try {
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        ADD_FAILURE() << "packed";
    } catch (const AssetException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("assets/models/puppet_head.glb: Bad model"));
    }
}

} // namespace
} // namespace VORN

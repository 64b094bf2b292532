/*
 * Packs GLB models from a temporary folder and checks what the packer leaves for the engine. The
 * expected file is made with the same calls a conversion needs, ReadGlb, ThinKeys and WriteModel,
 * and compared byte for byte. Thinning is then tested apart from the packer: channels built by
 * formula are thinned, and the full and the thinned keys are sampled side by side. The last test
 * cuts a model short and expects the pack to stop with the model's path in the error.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/render/import/ModelFile.h"
#include "packer/ClipKeys.h"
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

// A view, not a copy: the string has to live as long as the span is used.
std::span<const std::byte> AsBytes(const std::string& text) {
    return std::as_bytes(std::span(text));
}

TEST(ModelPacking, AModelIsPackedAsTheEngineKeepsItAndConvertedAgainWhenItsFormIsOlder) {
    const Platform::TemporaryFolder work;
    const fs::path source = work.Path() / "assets/models/puppet_Arm.glb";
    Platform::WriteFile(source, AsText(Glb()));
    Packer(work.Path() / "assets", work.Path() / "packed").Run();

    Assets::Mount(work.Path() / "packed");
    // The asset goes by its lower-case name, though the file keeps the capital of its source.
    EXPECT_EQ(Assets::KindOf("puppet_arm"), ".glb");
    const fs::path output = work.Path() / "packed/assets/models/puppet_Arm.glb"; // where the tools look for models
    // ThinKeys runs here with its default tolerance, so this comparison also ties the packer to
    // that default.
    Model model = ReadGlb(Glb());
    ThinKeys(model);
    EXPECT_EQ(Platform::ReadFile(output), WriteModel(model));
    EXPECT_EQ(Assets::ReadBytes("puppet_arm"), Platform::ReadFile(output));

    // What a build before the conversion, or before a change of its form, left there with its source's time stamp.
    for (const std::string& older : {AsText(Glb()), Platform::ReadFile(output).replace(4, 1, 1, '\0')}) {
        // The list is built before the first pass, so its second entry is the good output with
        // byte 4 set to zero, not a copy of what this loop writes.
        Platform::WriteFile(output, older);
        // With equal times the age of the file tells nothing, and what is inside it has to show
        // that it is out of date.
        fs::last_write_time(output, fs::last_write_time(source));
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        EXPECT_TRUE(IsCurrentModelFile(AsBytes(Platform::ReadFile(output))));
    }
}

/// The channel as the engine plays it: one track of all its lanes, as for a node's position or rotation.
ClipTrack Played(const Model::Channel& channel) {
    ClipTrack track{.Stepped = channel.Stepped};
    // Lanes per key: 60 positions have 180 values, which gives 3, and a rotation gives 4. A
    // channel without times would divide by zero.
    const std::size_t stride = channel.Values.size() / channel.Times.size();
    for (std::size_t key = 0; key < channel.Times.size(); ++key) {
        Vec4 value(0);
        // Writes through x into the lanes behind it, so the stride must not pass 4. Lanes the
        // channel lacks stay 0.
        std::copy_n(&channel.Values[key * stride], stride, &value.x);
        track.Keys.push_back({channel.Times[key], value});
    }
    return track;
}

TEST(ModelPacking, ThinnedKeysPlayAsAllTheKeysDidWithinTheTolerance) {
    using enum Model::Channel::Target;
    // Keys lie a thirtieth of a second apart from time 0, so key 30 is at one second.
    const auto keyed = [](Model::Channel::Target property, std::size_t count, auto valueAt, bool stepped = false) {
        Model::Channel channel{.Property = property, .Stepped = stepped};
        for (std::size_t key = 0; key < count; ++key) {
            const float time = float(key) / 30;
            channel.Times.push_back(time);
            const Vec4 value = valueAt(time, key);
            channel.Values.insert(channel.Values.end(), &value.x, &value.x + (property == Rotation ? 4 : 3));
        }
        return channel;
    };
    const auto turn = [](float degrees) {
        const Quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(Vec3(0, 1, 0.3f)));
        return Vec4(q.x, q.y, q.z, q.w);
    };
    const struct {
        const char* name;
        Model::Channel channel;
        // The upper limit on keys left after thinning. It fails a ThinKeys that keeps everything,
        // which the comparison of the played values alone would let through.
        std::size_t mostKept;
    } cases[] = {
        {"a straight stretch, then a curve",
         keyed(Position, 60,
               [](float t, auto) { return t < 1 ? Vec4(t, 2 * t, 0, 0) : Vec4(1, 2, std::sin(6 * (t - 1)), 0); }),
         40},
        {"one value", keyed(Scale, 30, [](float, auto) { return Vec4(1, 2, 3, 0); }), 2},
        {"a steady turn, keyed with either sign",
         keyed(Rotation, 60, [&](float t, std::size_t key) { return turn(170 * t) * (key % 2 == 0 ? 1.0f : -1.0f); }),
         40},
        {"a turn that stops and starts",
         keyed(Rotation, 45, [&](float t, auto) { return turn(t < 0.5f ? 0 : 90 * (t - 0.5f)); }), 40},
        {"steps",
         keyed(
             Position, 12, [](float, std::size_t key) { return Vec4(float(key / 4), 0, 1, 0); }, true),
         4},
    };
    const KeyTolerance tolerance;
    for (const auto& [name, channel, mostKept] : cases) {
        // The model takes a copy of the channel, and the original stays whole for the comparison
        // below.
        Model model{.Clips = {{"clip", {channel}}}};
        ThinKeys(model, tolerance);
        const Model::Channel& thinned = model.Clips[0].Channels[0];
        EXPECT_LE(thinned.Times.size(), mostKept) << name;
        // Equal values per key, written without a division: 30 scale keys with 90 values thinned
        // to 2 keys with 6 give 6 * 30 = 90 * 2.
        EXPECT_EQ(thinned.Values.size() * channel.Times.size(), channel.Values.size() * thinned.Times.size()) << name;
        EXPECT_EQ(thinned.Times.front(), channel.Times.front()) << name;
        EXPECT_EQ(thinned.Times.back(), channel.Times.back()) << name << ": the clip keeps its length";

        const bool isRotation = channel.Property == Rotation;
        const ClipTrack all = Played(channel), few = Played(thinned);
        // Eight samples to each gap between the original keys, and a tenth of a second beyond both
        // ends, where no key lies on one side.
        for (float time = -0.1f; time < channel.Times.back() + 0.1f; time += 1.0f / 240) {
            const Vec4 exact = all.Sample(time, isRotation), played = few.Sample(time, isRotation);
            if (isRotation) {
                // A quaternion and its negative are the same rotation, so the second is flipped to
                // the side of the first before they are compared.
                const glm::dvec4 a = glm::normalize(glm::dvec4(exact)),
                                 b = glm::normalize(glm::dvec4(played)) * (glm::dot(exact, played) < 0 ? -1.0 : 1.0);
                // For unit quaternions a turn of d degrees gives lengths 2 sin(d/4) and 2
                // cos(d/4). At 90 degrees these are 0.765 and 1.848, the arc tangent is 22.5
                // degrees, and four times that is 90 again. Unlike an arc cosine of the dot
                // product, this stays exact for tiny turns.
                const double turn = 4 * std::atan2(glm::length(a - b), glm::length(a + b));
                EXPECT_LE(glm::degrees(turn), tolerance.Degrees * 1.01) << name << " at " << time;
            } else {
                const Vec4 off = glm::abs(exact - played);
                // Scale is held to the position tolerance too, as all that is not a rotation comes
                // here.
                EXPECT_LE(std::max({off.x, off.y, off.z, off.w}), tolerance.Position) << name << " at " << time;
            }
        }
    }
}

TEST(ModelPacking, ABrokenModelStopsThePackWithItsName) {
    const Platform::TemporaryFolder work;
    Platform::WriteFile(work.Path() / "assets/models/puppet_head.glb", AsText(Glb()).substr(0, 40));
    try {
        Packer(work.Path() / "assets", work.Path() / "packed").Run();
        // A pack that ends without an exception has to fail by hand, since the check of the
        // message would be skipped.
        ADD_FAILURE() << "packed";
    } catch (const AssetException& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("assets/models/puppet_head.glb: Bad model"));
    }
}

} // namespace
} // namespace VORN

/*
 * Tests sound by rendering it into memory and measuring it, with no need for a real output device.
 * The fixture owns a loopback device; a test spawns a source, runs frames, and takes from the
 * device as many samples as a frame lasts. Most checks compare two such measurements, so they do
 * not depend on how loud the clip itself is. The rest cover seeking, timing without a device,
 * damaged data and files that vanish.
 */
#include "core/EngineLog.h"
#include "engine/audio/AudioSource.h"
#include "platform/Files.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace VORN {
namespace {

class AudioTest : public EngineTest {
protected:
    // The object spawned here owns the source, so a caller that is done with it destroys
    // source.Owner().
    static AudioSource& Source(const std::string& fields) {
        return *Spawn("AudioSource: {playOnEnable: true, " + fields + "}")->GetComponent<AudioSource>();
    }

    /// Runs frames and gives the loudness of the left and the right channel.
    Vec2 Listen(float seconds) {
        Vec2 energy;
        const int frames = RoundToInt(seconds * 60);
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // One frame of the game and a sixtieth of a second of sound go together, which keeps
            // the two clocks in step. The samples alternate between left and right, so an even
            // index adds to x and an odd one to y.
            const auto samples = Device->Render(AudioDevice::LoopbackSampleRate / 60);
            for (size_t i = 0; i < samples.size(); ++i) {
                energy[i % 2] += samples[i] * samples[i];
            }
        }
        return glm::sqrt(energy / (seconds * AudioDevice::LoopbackSampleRate));
    }

    // Measures a source of its own for 0.3 s. The 0.1 s rendered after it is destroyed is thrown
    // away, so that a remainder of its sound does not count in the next measurement.
    Vec2 Loudness(const std::string& fields) {
        AudioSource& source = Source("clip: sfx_speed_pad, " + fields);
        const Vec2 heard = Listen(0.3f);
        DestroyImmediate(&source.Owner());
        Listen(0.1f);
        return heard;
    }

    // Optional, so that a test can take the device away with reset().
    std::optional<AudioDevice> Device{AudioDevice::Output::Loopback};
};

// A change of -20 dB is a factor of 0.1 in amplitude. At -80 dB plain scaling would still leave
// 0.0001 of a level above 0.01, which is more than the limit here, so that setting has to mean
// silence.
TEST_F(AudioTest, VolumeMuteAndGroupsScaleWhatIsHeard) {
    const float full = Loudness("volume: 1").x;
    ASSERT_GT(full, 0.01f);
    EXPECT_NEAR(Loudness("volume: 0.5").x / full, 0.5, 0.02);
    EXPECT_NEAR(Loudness("output: {decibels: -20}").x / full, 0.1, 0.01);
    EXPECT_LT(Loudness("output: {decibels: -80}").x, 1e-6f);
    EXPECT_LT(Loudness("mute: true").x, 1e-6f);
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndFadesLinearly) {
    Transform& ears = Spawn("AudioListener:")->GetTransform();
    const auto heardFrom = [&](float x) {
        // The listener moves instead of the source: at -x it has the source x units to its right,
        // the channel in y. Between 10 and 110 the loudness falls in a straight line, so 60 gives
        // half and 110 nothing.
        ears.SetPosition({-x, 0, 0});
        return Loudness("spatialBlend: 1, minDistance: 10, maxDistance: 110");
    };
    const Vec2 near = heardFrom(10);
    EXPECT_GT(near.y, 2 * near.x);
    EXPECT_NEAR(heardFrom(60).y / near.y, 0.5, 0.02);
    EXPECT_LT(heardFrom(110).y, 1e-6f);
}

TEST_F(AudioTest, PitchSetsHowFastAClipPlaysAndALoopPlaysOn) {
    // The last moment at which anything is heard, within two seconds.
    const auto heardUntil = [&](const std::string& fields) {
        AudioSource& source = Source("clip: sfx_speed_pad, " + fields);
        float until = 0;
        for (int frame = 1; frame <= 120; ++frame) {
            RunFrames();
            const auto samples = Device->Render(AudioDevice::LoopbackSampleRate / 60);
            if (std::ranges::max(samples) > 1e-3f) {
                until = static_cast<float>(frame) / 60;
            }
        }
        DestroyImmediate(&source.Owner());
        return until;
    };
    const float length = Assets::Load<AudioClip>("sfx_speed_pad")->Length();
    // The clip has to end well before the two seconds do; only then does sound after 1.9 s prove
    // that the loop began again.
    ASSERT_LT(length, 1.5f);
    const float normal = heardUntil("pitch: 1");
    EXPECT_GT(normal, 0.5f * length);
    EXPECT_NEAR(heardUntil("pitch: 2") / normal, 0.5, 0.05);
    EXPECT_NEAR(heardUntil("pitch: 0.5") / normal, 2, 0.1);
    EXPECT_GT(heardUntil("loop: true"), 1.9f);
}

TEST_F(AudioTest, StreamedMusicSeeksAndPlaysOnAcrossItsLoop) {
    AudioSource& music = Source("clip: music_newyork, loop: true");
    // Starts one second before the end and listens for 4 s, so the loop is crossed and the
    // position must be 3 s into the next pass. Each half second is checked by itself, so a gap at
    // the seam cannot hide in an average.
    music.SetPlaybackTime(music.Clip()->Length() - 1);
    for (int half = 0; half < 8; ++half) {
        EXPECT_GT(Listen(0.5f).x, 0.005f) << half;
    }
    EXPECT_NEAR(music.PlaybackTime(), 3, 0.02);

    music.Stop();
    Listen(0.1f);
    EXPECT_LT(Listen(0.1f).x, 1e-6f);
}

// At pitch 2 and 60 frames a second the clip takes its length times 30 frames, rounded up. The
// first pass has a device and the second has none; the limit of 1000 ends the loop if the source
// never stops.
TEST_F(AudioTest, ASourceKeepsTheSameTimeWithAndWithoutADevice) {
    for (int pass = 0; pass < 2; ++pass) {
        AudioSource& source = Source("clip: sfx_speed_pad, pitch: 2");
        int frames = 0;
        for (; source.IsPlaying() && frames < 1000; ++frames) {
            RunFrames();
        }
        EXPECT_EQ(frames, CeilToInt(source.Clip()->Length() * 30));
        Device.reset();
    }
}

TEST_F(AudioTest, DamagedFilesAreRefusedOrPlayWhatIsLeft) {
    const std::string file = Assets::ReadBytes("sfx_speed_pad");
    EXPECT_THROW(AudioClip(std::string("not a sound"), false), Exception);
    EXPECT_THROW(AudioClip(file.substr(0, 100), false), Exception);

    std::string holed = Assets::ReadBytes("music_newyork");
    // Overwrites 20,000 bytes in the middle and keeps the size, so the start of the file stays
    // readable. Playing it only has to get through without an exception.
    holed.replace(6000, 20'000, 20'000, 'x');
    Voice voice;
    AudioClip(holed, true).PlayOn(voice, 0);
    voice.Feed();
    Listen(0.1f);
}

TEST_F(AudioTest, AClipReadsItsFileWhenHeardAndOneWhoseFileWentPlaysSilenceWithAnError) {
    const Platform::TemporaryFolder work;
    const auto copy = [&](std::string_view id, const std::string& name) {
        const std::filesystem::path file = work.Path() / name;
        Platform::WriteFile(file, Assets::ReadBytes(id));
        return file;
    };
    const auto heard = [&](Shared<AudioClip> clip) {
        AudioSource& source = Source("");
        // The source is spawned without a clip, so it has to be given one and started by hand.
        source.SetClip(std::move(clip));
        source.Play();
        const float loudness = Listen(0.3f).x;
        DestroyImmediate(&source.Owner());
        Listen(0.1f);
        return loudness;
    };
    const std::filesystem::path kept = copy("sfx_speed_pad", "pad_kept.ogg");
    const std::filesystem::path gone = copy("sfx_speed_pad", "pad_gone.ogg");
    const std::filesystem::path goneStream = copy("music_newyork", "music_gone.ogg");
    Assets::AddFile("pad_kept.ogg", kept);
    Assets::AddFile("pad_gone.ogg", gone);
    const auto imported = [](std::string_view id) {
        return std::static_pointer_cast<AudioClip>(Assets::Load<AudioClip>(id)->shared_from_this());
    };
    const Shared<AudioClip> keptClip = imported("pad_kept");
    const Shared<AudioClip> shortClip = imported("pad_gone");
    const auto streamedClip = New<AudioClip>(goneStream, true);
    // The length is known before the clip has been heard. It is deliberately not played here, so
    // that its first reading comes after the file is gone.
    EXPECT_NEAR(shortClip->Length(), Assets::Load<AudioClip>("sfx_speed_pad")->Length(), 1e-4f);
    EXPECT_GT(heard(keptClip), 0.01f);
    EXPECT_GT(heard(streamedClip), 0.005f);

    // Neither clip holds a copy of its file; the one already heard keeps its samples.
    for (const auto& file : {kept, gone, goneStream}) {
        std::filesystem::remove(file);
    }
    std::string errors;
    // Collects the log lines of any type from here to the end of the test. It is declared after
    // the string it writes to, so it is destroyed first.
    const EngineLog::Hook hook([&](LogType, std::string_view line) { errors += line; });
    EXPECT_GT(heard(keptClip), 0.01f);
    EXPECT_LT(heard(shortClip), 1e-6f);
    EXPECT_LT(heard(streamedClip), 1e-6f);
    EXPECT_THAT(errors, testing::HasSubstr("pad_gone.ogg cannot be read"));
    EXPECT_THAT(errors, testing::HasSubstr("music_gone.ogg cannot be read"));
    EXPECT_THAT(errors, testing::Not(testing::HasSubstr("pad_kept")));
    EXPECT_THROW(AudioClip(gone, false), Exception);
}

} // namespace
} // namespace VORN

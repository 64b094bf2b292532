/*
 * Plays a one-second clip on a VideoPlayer and checks its callbacks, pictures and sound. The
 * fixture spawns the player and appends a word to one string for each callback, so a test can wait
 * for a word or compare the whole order. Pictures are judged by one pixel read back from the
 * target texture, sound by the loudest sample of a loopback device.
 */
#include "core/Threads.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"

#include <fstream>

namespace VORN {
namespace {

/// One second at ten pictures a second, with a tone. The top half is red, then green; the bottom half is blue.
std::string SampleFile() {
    std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/video/red_then_green.webm",
                       std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class VideoTest : public EngineTest {
protected:
    VideoTest() {
        Player->OnPrepared.Add([this] { Calls += "prepared "; });
        Player->OnStarted.Add([this] { Calls += "started "; });
        Player->OnEnded.Add([this] { Calls += "ended "; });
        Player->OnError.Add([this] { Calls += "error "; });
        Player->SetClip(New<VideoClip>(SampleFile()));
    }

    bool RunUntilCalled(std::string_view call) {
        return RunUntil([&] { return Calls.find(call) != std::string::npos; }, 10);
    }

    /// The strongest channel of the top right pixel.
    char TopColor() const {
        // Four bytes make a pixel and the last one is the top right, so rows run bottom up. The
        // fourth byte is dropped; 10, 200, 30 has its maximum at index 1 and gives 'g'.
        const auto pixel = Player->TargetTexture->Pixels().last(4).first(3);
        return "rgb"[std::ranges::max_element(pixel) - pixel.begin()];
    }

    // Initialised before the constructor body runs, which already hangs callbacks on it.
    Ref<VideoPlayer> Player = Spawn("VideoPlayer:")->GetComponent<VideoPlayer>();
    std::string Calls;
};

TEST_F(VideoTest, PlaysToItsEndAndCanBeRewound) {
    Player->Play();
    ASSERT_TRUE(RunUntilCalled("started"));
    EXPECT_EQ(Player->TargetTexture->Width(), 34);
    EXPECT_EQ(TopColor(), 'r');

    // At ten pictures a second, 0.73 s lies within picture 7, in the green half. The next 0.5 s
    // passes the end at one second.
    RunSeconds(0.73f);
    EXPECT_EQ(Player->Frame(), 7);
    EXPECT_EQ(TopColor(), 'g');

    RunSeconds(0.5f);
    EXPECT_EQ(Calls, "prepared started ended ");
    EXPECT_FALSE(Player->IsPlaying());

    // The pixel is read without running a frame in between, so the seek must draw at once.
    Player->SetFrame(0);
    EXPECT_EQ(TopColor(), 'r');
}

TEST_F(VideoTest, ItsSoundIsHeardUnlessMuted) {
    AudioDevice device(AudioDevice::Output::Loopback);
    Player->TargetTexture = New<RenderTexture>(64, 64);
    Player->Play();
    ASSERT_TRUE(RunUntilCalled("started"));
    EXPECT_EQ(TopColor(), 'r');
    EXPECT_GT(std::ranges::max(device.Render(4000)), 0.05f);

    Player->SetAudioTrackMuted(0, true);
    // These samples are thrown away, so that only sound well after the mute is measured.
    device.Render(2000);
    EXPECT_LT(std::ranges::max(device.Render(4000)), 1e-5f);
}

TEST_F(VideoTest, WhatIsNoVideoGivesAnError) {
    for (const std::string& file : {std::string(), SampleFile().substr(0, 60), std::string("#EXTM3U\n/etc/passwd")}) {
        // An error left from the previous round would satisfy the wait at once.
        Calls.clear();
        Player->SetClip(New<VideoClip>(file));
        Player->Play();
        EXPECT_TRUE(RunUntilCalled("error"));
    }
    Calls.clear();
    Player->SetUrl("https://unreachable.example/video.webm");
    Player->Play();
    EXPECT_TRUE(RunUntilCalled("error"));
    EXPECT_FALSE(Player->IsPrepared());
}

TEST_F(VideoTest, AStoppedPreparationReportsNothing) {
    Player->Play();
    RunFrames();
    Player->Stop();
    // The worker may still be busy when Stop returns. Waiting for it and then running frames gives
    // a late callback every chance to show up in Calls.
    Workers::WaitUntilIdle();
    RunFrames(5);
    EXPECT_EQ(Calls, "");
}

} // namespace
} // namespace VORN

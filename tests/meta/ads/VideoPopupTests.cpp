/*
 * Plays a short local clip in the generic video popup and checks tapping, replay, closing and what
 * a loss of focus does. The fixture opens the popup over the home screen and keeps a reference to
 * its player, whose playing state and frame number the tests watch. Focus changes are raised
 * directly as application events.
 */
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"
#include "game_support/GameTest.h"
#include "meta/ads/crosspromo/VideoDataClip.h"
#include "meta/ads/screens/GenericVideoPlayerStateInfo.h"
#include "platform/Application.h"
#include "ui/UIManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/video/VideoPlayerDataUrl.h"

#include <filesystem>
#include <fstream>

namespace VORN::Tarnox {
namespace {

/// The video screen over the home screen, with a short clip that turns from red to green.
class VideoPopup : public GameTest {
protected:
    VideoPopup() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nwait 1");
        const auto info = New<GenericVideoPlayerStateInfo>();
        // The clip is found relative to this source file, so the test needs the source tree at the
        // path it was compiled from.
        std::ifstream file(std::filesystem::path(__FILE__).parent_path() / "../../fixtures/video/red_then_green.webm",
                           std::ios::binary);
        info->VideoData =
            New<CrossPromo::Data::VideoDataClip>(New<VideoClip>(std::string(std::istreambuf_iterator<char>(file), {})));
        info->VideoPreviewImage = "logo_tarnox_ploders";
        UIManager::Navigation().QueueNavigation(ViewConfigIds::UiVideoPopupView, info);
        Play(std::string("wait-view ") + ViewConfigIds::UiVideoPopupView + "\nwait 0.5");
        player = Scene::FindComponent<VideoPlayer>();
    }

    Ref<VideoPlayer> player;
};

TEST_F(VideoPopup, AVideoPlaysOnATapAndAgainAfterItsEndAndTheCloseButtonGoesBack) {
    EXPECT_FALSE(VideoPlayerDataUrl::AcceptUrl("file:///etc/passwd"));
    ASSERT_TRUE(player);
    // The second pass starts from a finished clip, which proves that a tap replays it.
    for (int pass = 0; pass < 2; ++pass) {
        Play("wait 0.3\ntap Screen");
        // Waiting for the start must come first: a player that has not begun is also not playing,
        // so the wait for the end would be over at once.
        Game->WaitUntil("the start", [&] { return player->IsPlaying(); });
        Game->WaitUntil("the end", [&] { return !player->IsPlaying(); });
        EXPECT_GT(player->Frame(), 0);
    }
    Play("wait 0.3\ntap Close\nwait-view ui_main_menu_view");
}

TEST_F(VideoPopup, LeavingTheGamePausesAVideoAndComingBackResumesOnlyWhatItPaused) {
    ASSERT_TRUE(player);
    // One frame is run after the event so that the player can react before its state is read.
    const auto focus = [&](bool hasFocus) {
        Application::FocusChanged.Raise(hasFocus);
        Game->Frames(1);
        return player->IsPlaying();
    };
    focus(false);
    EXPECT_FALSE(focus(true)) << "a video that has not started stays stopped";

    Play("wait 0.3\ntap Screen");
    Game->WaitUntil("a picture past the first", [&] { return player->Frame() > 0; });
    EXPECT_FALSE(focus(false));
    EXPECT_TRUE(focus(true));

    // Here the tap pauses the video, so the focus change finds it already stopped. Coming back
    // must respect that and not start it again.
    Play("wait 0.3\ntap Screen");
    Game->WaitUntil("the pause", [&] { return !player->IsPlaying(); });
    ASSERT_GT(player->Frame(), 0);
    focus(false);
    EXPECT_FALSE(focus(true)) << "the player paused it";
}

} // namespace
} // namespace VORN::Tarnox

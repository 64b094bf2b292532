/*
 * Tests the driver and the script player together: Play runs a short script against the game held
 * by the fixture and returns the printed text or the error that stopped it, which the tests
 * compare. Some steps call the driver directly.
 */
#include "drive/Script.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Button.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "support/EngineTest.h"

#include <sstream>

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;

class Driving : public EngineTest {
protected:
    /// What the script printed, or why it failed.
    std::string Play(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream out;
        try {
            PlayScript(game, script, out);
        } catch (const DriveException& error) {
            return error.what();
        }
        return out.str();
    }

    const DateTime start{2024, 1, 2, 3, 4, 5, DateTimeKind::Utc};
    Driver game{
        {.Host = {.Shown = GameHost::Output::None, .Services = {.Offline = true}, .FirstScene = ""}, .Clock = start}};
};

TEST_F(Driving, ATapClicksOnlyWhatAFingerCouldReach) {
    Spawn(
        R"({rect: , Canvas: , children: {Go: {rect: [400, 200], Image: , Button: }, Cover: {rect: fill, HitArea: }}})");
    int clicks = 0;
    const Ref<Button> button = Scene::FindComponent<Button>();
    button->OnClick.Add([&] { ++clicks; });

    EXPECT_EQ(Play("frames 1\n\ntap Go"), "line 3 (tap Go): Go is covered by Cover.");
    DestroyImmediate(&button->GetTransform().Parent()->Find("Cover")->Owner());
    EXPECT_THAT(Play("frames 1\ndouble-tap\ndrag Go 0 300\ntap Go\ntree"),
                HasSubstr(R"({"name":"Go","rect":[170,430,200,100],"text":""})"));
    // Only the last tap clicks: the covered one was refused, and neither the double tap nor the
    // drag counts as a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Driving, BadLinesAndErrorsInTheGameFail) {
    EXPECT_THAT(Play("dance"), HasSubstr("no such command"));
    EXPECT_THAT(Play("frames"), HasSubstr("Usage: frames N"));
    EXPECT_THAT(Play("swipe around"), HasSubstr("not one of"));
    EXPECT_THAT(Play("wait-view none 0"), HasSubstr("Gave up"));

    ExpectedErrors = 1;
    // The exception has to be counted inside the frame; if it left the frame, Play would not catch
    // it, as it takes only DriveException.
    MainThread::Post([] { throw Exception("on purpose"); });
    EXPECT_THAT(Play("frames 1"), HasSubstr("reached the frame loop"));
}

TEST_F(Driving, TheClockFollowsTheStepsAndQuittingFinishesTheSaves) {
    game.Frames(90);
    EXPECT_EQ(DateTime::UtcNow(), start.AddSeconds(1.5));

    Application::Quitting.Add(+[]() -> Task<> {
        // The save sits behind a second wait, so it reaches the file only if quitting waits for
        // the whole task.
        co_await RunOnWorker([] {});
        co_await RunOnWorker([] { Platform::Preferences::SetInt("saved", 1); });
    });
    // The empty result shows that the script stopped at quit, since the next line is no command.
    EXPECT_EQ(Play("quit\nnever read"), "");
    EXPECT_THAT(Platform::ReadFile(Platform::Folders::Persistent() / "preferences.txt"), HasSubstr("saved=1"));
}

} // namespace
} // namespace VORN::Tarnox

/*
 * Starts a run with the player's age set to 15 or 16 and checks which of two named children,
 * Signal or Bush, is active under the switchers on the track.
 */
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "records/analytics/DataConsentModel.h"
#include "runner/world/chunks/CoppaObjectSwitcher.h"

namespace VORN::Tarnox {
namespace {

struct AgeVariants : GameTest, testing::WithParamInterface<std::pair<int, std::string>> {};

TEST_P(AgeVariants, TheTrackShowsThoseOfThePlayersAge) {
    const auto& [age, expected] = GetParam();
    LaunchReturning();
    Play("wait-view ui_main_menu_view");
    Profile().DataConsent->SetAge(age);
    Play("seed 1\ntap PlayButton\nwait-state Playing");

    // Collects over the whole track: a single switcher showing the other variant adds a second
    // name and fails the match, as does a track without switchers.
    std::set<std::string> shown;
    for (const auto& switcher : Scene::FindComponents<CoppaObjectSwitcher>()) {
        for (const char* variant : {"Signal", "Bush"}) {
            if (switcher->GetTransform().Find(variant)->Owner().ActiveInHierarchy())
                shown.insert(variant);
        }
    }
    EXPECT_THAT(shown, testing::ElementsAre(expected));
}

INSTANTIATE_TEST_SUITE_P(Route, AgeVariants, testing::Values(std::pair(15, "Bush"), std::pair(16, "Signal")),
                         [](const auto& each) { return std::to_string(each.param.first); });

} // namespace
} // namespace VORN::Tarnox

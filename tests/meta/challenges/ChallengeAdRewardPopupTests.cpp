/*
 * Opens the popup that offers to multiply challenge rewards for watching a video, and checks its
 * texts, the number of rewards shown and the answer it reports. The state passed in carries the
 * rewards, the multiplier and a callback. The popup grants nothing itself: it calls back with true
 * after a video or false after a plain claim, then closes. The fixture stores these answers across
 * openings, so later expectations include earlier ones.
 */
#include "engine/scene/Scene.h"
#include "game_support/AlwaysOnline.h"
#include "game_support/GameTest.h"
#include "meta/challenges/screens/ChallengeAdRewardSlice.h"
#include "meta/challenges/screens/ChallengeAdRewardStateInfo.h"
#include "meta/store/ModularRewardWidget.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

constexpr std::string_view View = "ui_challenge_ad_reward_popup_view";

RewardWithFallback Coins(int amount) {
    return {New<RewardItemData>(RewardType::Currency, "Coins", amount), nullptr};
}

class ChallengeAdRewardPopup : public GameTest {
protected:
    // The home screen shows reward widgets of its own. They are counted once it has settled and
    // before any popup opens, so that they can be subtracted later.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        AlwaysOnline::Install(); // Videos are offered only while online.
        Play("wait-view ui_main_menu_view\nframes 30");
        _homeRewards = ActiveRewardWidgets();
    }

    /// Opens the popup as a tier does; each answer lands in `_answers`.
    Ref<ChallengeAdRewardSlice> Open(std::vector<RewardWithFallback> rewards, int multiplier) {
        const auto state = New<ChallengeAdrewardStateInfo>();
        state->Rewards = std::move(rewards);
        state->Multiplier = multiplier;
        state->Callback = [this](bool watched) { _answers.push_back(watched); };
        UIManager::Navigation().QueueNavigation(std::string(View), state);
        Game->WaitForView(std::string(View));
        Game->Frames(10);
        // Looked up only after the view is open and a few frames have passed, so the texts and
        // widgets are filled in when the test reads them.
        return Scene::FindComponent<ChallengeAdRewardSlice>();
    }

    static std::string TopView() { return UIManager::Navigation().CurrentViewId(); }

    static int ActiveRewardWidgets() { return static_cast<int>(Scene::FindComponents<ModularRewardWidget>().size()); }
    /// Those of the popup, over the home screen's.
    int ShownRewards() const { return ActiveRewardWidgets() - _homeRewards; }

    std::vector<bool> _answers;
    // The baseline for ShownRewards. If the home screen changed its widgets during a test, the
    // difference would be off by that much.
    int _homeRewards = 0;
};

TEST_F(ChallengeAdRewardPopup, NamesWhatTheVideoGivesAndShowsOnlyTheOfferedRewards) {
    const RewardWithFallback keys{New<RewardItemData>(RewardType::Currency, "Keys", 3), nullptr};
    struct Case {
        std::vector<RewardWithFallback> rewards;
        int multiplier;
        std::string button, badge;
        int shown;
    };
    // A single reward names its multiplied amount, 500 × 3 = "1,500". With several rewards there
    // is no one amount to name, so the text falls back to the multiplier, with its own wording for
    // 2. The last case offers four entries but shows three, because the popup has no more slots.
    const std::vector<Case> cases = {
        {{Coins(500)}, 3, "Get 1,500", "×3", 1},
        {{Coins(500), keys}, 2, "Double it!", "×2", 2},
        {{Coins(500), keys}, 3, "Get ×3", "×3", 2},
        {{Coins(100), keys, Coins(200), keys}, 2, "Double it!", "×2", 3}, // more entries than slots
    };
    for (const Case& test : cases) {
        const auto slice = Open(test.rewards, test.multiplier);
        ASSERT_TRUE(slice);
        EXPECT_EQ(slice->GetWatchButtonText(), test.button);
        EXPECT_EQ(slice->GetMultiplierBadgeText(), test.badge);
        EXPECT_EQ(ShownRewards(), test.shown) << test.button;
        // Claiming closes the popup, so the next case opens a new one and its widgets are not
        // added to these.
        Play("tap Claim\nwait 1");
    }
}

TEST_F(ChallengeAdRewardPopup, ReportsTheChoiceOnceAndLeaves) {
    ASSERT_TRUE(Open({Coins(500)}, 3));
    Play("tap Claim\nwait 1");
    EXPECT_EQ(_answers, std::vector<bool>{false});
    EXPECT_EQ(TopView(), "ui_main_menu_view");

    ASSERT_TRUE(Open({Coins(500)}, 3));
    // The video has to run before it can be finished. The answer arrives after that, and the list
    // then holds the earlier false and one true.
    Play("tap AdButton\nwait 5.5\ntap FinishAd\nwait 1");
    EXPECT_EQ(_answers, (std::vector<bool>{false, true})) << "the popup grants nothing; the tier is told once";
    EXPECT_EQ(TopView(), "ui_main_menu_view");

    // Opened without a state it still closes, and tells nobody.
    Play("open ui_challenge_ad_reward_popup_view\nwait 1");
    // Opened by name, the popup has no rewards, multiplier or callback. It must show empty texts
    // and no widgets, and Claim must still close it, leaving the two earlier answers untouched.
    const auto bare = Scene::FindComponent<ChallengeAdRewardSlice>();
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->GetWatchButtonText(), "");
    EXPECT_EQ(ShownRewards(), 0);
    Play("tap Claim\nwait 1");
    EXPECT_EQ(TopView(), "ui_main_menu_view");
    EXPECT_EQ(_answers.size(), 2u);
}

} // namespace
} // namespace VORN::Tarnox

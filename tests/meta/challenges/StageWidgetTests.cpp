#include "content/gamedata/GameDataManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeWidget.h"
#include "meta/challenges/screens/DailyChallengeTierWidget.h"
#include "meta/challenges/widgets/NextStageWidget.h"
#include "meta/challenges/widgets/StagesIndicatorWidget.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeDataCollection.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "records/economy/WalletModel.h"
#include "records/time/AppTime.h"
#include "ui/UIManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

/// Bali's challenge opens in three stages, the next 24 and 48 hours after its start; its last gives Frost.
class StageWidgets : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
        ASSERT_TRUE(Bali());
    }

    static Shared<ChallengeInstanceData> Bali() { return AppManagers::Challenges().GetChallenge("city_bali"); }
    static int Keys() { return Profile().Wallet->GetCurrency(CurrencyType::Keys); }

    /// Stage 1 claimed, `hoursLeft` before stage 2 opens, the popup open; `firstOpening` passes its how-to-play.
    void OpenGated(double hoursLeft, bool firstOpening = true) {
        Shared<ChallengeInstanceData> bali = Bali();
        bali->RewardTiers[0]->State = RewardState::Claimed;
        bali->RewardTiers[1]->State = RewardState::Claimed;
        bali->StartDate = AppCore::Time().ClientLocalTime().AddHours(hoursLeft - 24);
        Play(std::string("open-challenge city_bali\n") + (firstOpening ? "wait-view ui_info_popup_view\nback\n" : "") +
             "wait-view ui_generic_challenge_popup_view\nframes 60");
    }

    static Ref<NextStageWidget> Widget() { return Scene::FindComponent<NextStageWidget>(); }

    static std::string Text(const Component& widget, std::string_view path) {
        const Ref<Transform> found = widget.GetTransform().Find(path);
        return found ? found->Owner().GetComponent<TextLabel>()->Text() : "(missing)";
    }
    static bool Shown(const Component& widget, std::string_view path) {
        const Ref<Transform> found = widget.GetTransform().Find(path);
        return found && found->Owner().ActiveInHierarchy();
    }
    static void TapSkip(const NextStageWidget& widget) {
        widget.GetTransform().Find("Gated/SkipStageButton")->Owner().GetComponent<VORNButton>()->OnClick.Raise();
    }
};

TEST_F(StageWidgets, TheSkipPriceFallsWithTheTimeLeftAndIsRoundedUp) {
    const Shared<ChallengeDataCollection> data = GameDataManager::Instance().Challenges();
    ASSERT_TRUE(data && data->Common.SkipStageConfiguration && data->Common.SkipStageCurrency);
    EXPECT_EQ(data->Common.SkipStageCurrency->CurrencyType, CurrencyType::Keys);
    const CurrencyConversionData& curve = *data->Common.SkipStageConfiguration;
    for (const auto& [seconds, keys] : std::vector<std::pair<double, int>>{
             {24 * 3600, 20}, {8 * 3600 + 10 * 60, 10}, {60, 2}, {1, 2}, {48 * 3600, 20}})
        EXPECT_EQ(curve.Convert(seconds), keys) << seconds << " s left";
}

TEST_F(StageWidgets, PayingForTheNextStageTakesThePriceOnceEvenForTwoTapsAndOpensItOnce) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 25);
    OpenGated(24);
    const Ref<NextStageWidget> widget = Widget();
    ASSERT_TRUE(widget && widget->Owner().ActiveInHierarchy());
    EXPECT_EQ(Text(*widget, "Gated/SkipStageButton/Face/Label"), "Stage 2");
    EXPECT_EQ(Text(*widget, "Gated/Info/Label"), "Stage 2/3 in");
    ASSERT_TRUE(widget->SkipPrice());
    EXPECT_EQ(*widget->SkipPrice(), Currency(CurrencyType::Keys, 20)) << "20 keys with a day left";

    int opened = 0;
    AppManagers::Challenges().OnChallengeGroupUpdated.Add(this, [&opened] { ++opened; });
    TapSkip(*widget);
    TapSkip(*widget); // the same frame
    EXPECT_EQ(Keys(), 5);
    EXPECT_EQ(Bali()->LastSeenGroupId, 1);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(widget->IsAnimating());
    EXPECT_TRUE(Shown(*widget, "Indicator"));
    EXPECT_EQ(Text(*widget, "Indicator/Label"), "Stage 2") << "named before the challenge moved on";
    Play("wait 1");
    EXPECT_FALSE(widget->IsAnimating());
    EXPECT_FALSE(widget->Owner().ActiveInHierarchy()) << "the new stage has tiers to reach";
    EXPECT_EQ(Keys(), 5);
    EXPECT_EQ(opened, 1);
    AppManagers::Challenges().OnChallengeGroupUpdated.RemoveAll(this);
}

TEST_F(StageWidgets, AStageSkipWhoseChallengeIsGoneChargesNothing) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 25);
    OpenGated(24);
    const Ref<NextStageWidget> widget = Widget();
    ASSERT_TRUE(widget && widget->SkipPrice());
    // As after a refresh of the game data that dropped the challenge while its popup was open.
    const Shared<ChallengeInstanceData> shown = Bali();
    Profile().Challenge->RemoveChallenge("city_bali");
    int opened = 0;
    AppManagers::Challenges().OnChallengeGroupUpdated.Add(this, [&opened] { ++opened; });
    TapSkip(*widget);
    Play("frames 30");
    AppManagers::Challenges().OnChallengeGroupUpdated.RemoveAll(this);
    EXPECT_EQ(Keys(), 25) << "No stage can open, so nothing is taken";
    EXPECT_EQ(shown->LastSeenGroupId, 0);
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(widget->IsAnimating()) << "No stage flies off";
    EXPECT_EQ(UIManager::Navigation().CurrentViewId(), "ui_generic_challenge_popup_view") << "Nor is more offered";
}

TEST_F(StageWidgets, WithoutEnoughKeysTheShortageScreenAsksForTheRestAndClosingItLeavesTheStageShut) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 3);
    OpenGated(24);
    const Ref<NextStageWidget> widget = Widget();
    ASSERT_TRUE(widget);
    TapSkip(*widget);
    TapSkip(*widget);
    Play("wait-view ui_not_enough_coins_or_keys_view\nframes 30");
    Play("expect-text 17 keys needed\nback\nwait-view ui_generic_challenge_popup_view\nframes 30");
    EXPECT_EQ(Keys(), 3);
    EXPECT_EQ(Bali()->LastSeenGroupId, 0);
    ASSERT_TRUE(widget);
    EXPECT_TRUE(Shown(*widget, "Gated")) << "still waiting, and the skip offered again";
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 20);
    TapSkip(*widget);
    EXPECT_EQ(Bali()->LastSeenGroupId, 1);
    EXPECT_EQ(Keys(), 0);
}

TEST_F(StageWidgets, AStageOpenedInTheListClaimsItsOwnTiers) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 25);
    OpenGated(24);
    TapSkip(*Widget());
    Play("wait 1");
    const Shared<ChallengeInstanceData> bali = Bali();
    ASSERT_EQ(bali->GetIndexOffset(), 2);
    bali->RewardTiers[2]->State = RewardState::Unclaimed;
    const Ref<ChallengeWidget> list = Scene::FindComponent<ChallengeWidget>();
    ASSERT_TRUE(list && !list->TierWidgets().empty());
    const Ref<DailyChallengeTierWidget> first = list->TierWidgets().front();
    first->RefreshState();

    std::vector<RewardState> updates;
    AppManagers::Challenges().OnChallengeUpdated.Add(
        this, [&updates](const std::string& /*id*/, RewardState state) { updates.push_back(state); });
    const int coins = Profile().Wallet->GetCurrency(CurrencyType::Coins);
    first->ButtonClicked();
    Play("wait 1");
    AppManagers::Challenges().OnChallengeUpdated.RemoveAll(this);
    EXPECT_EQ(bali->RewardTiers[2]->State, RewardState::Claimed) << "the new stage's first tier";
    EXPECT_EQ(Profile().Wallet->GetCurrency(CurrencyType::Coins), coins + 500);
    EXPECT_EQ(updates, std::vector<RewardState>{RewardState::Claimed});
}

TEST_F(StageWidgets, AStageWhoseTimeHasComeOpensAtTheNextShowingForNothing) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 25);
    OpenGated(2);
    Play("back\nframes 30\nadvance-clock 3");
    Play("open-challenge city_bali\nwait-view ui_generic_challenge_popup_view\nframes 5");
    EXPECT_EQ(Bali()->LastSeenGroupId, 1);
    EXPECT_EQ(Keys(), 25);
}

TEST_F(StageWidgets, TheLastStageHasNoNextOneAndTheIndicatorNamesTheStagesAndTheFinalReward) {
    Shared<ChallengeInstanceData> bali = Bali();
    bali->LastSeenGroupId = 2;
    for (size_t tier = 0; tier + 1 < bali->RewardTiers.size(); ++tier)
        bali->RewardTiers[tier]->State = RewardState::Claimed;
    const auto widget = SceneObject::Create("Next")->AddComponent<NextStageWidget>();
    int skipped = 0;
    widget->Initialize(bali, [&skipped] { ++skipped; });
    EXPECT_FALSE(widget->Owner().ActiveSelf()) << "no stage 4 of 3 to announce or sell";
    EXPECT_FALSE(widget->SkipPrice());
    EXPECT_EQ(bali->LastSeenGroupId, 2);
    EXPECT_EQ(skipped, 0);

    Play("open-challenge city_bali\nwait-view ui_info_popup_view\nback\nwait-view ui_generic_challenge_popup_view\n"
         "frames 30");
    const Ref<StagesIndicatorWidget> indicator = Scene::FindComponent<StagesIndicatorWidget>();
    ASSERT_TRUE(indicator);
    EXPECT_EQ(Text(*indicator, "Label"), "3 stages to win Frost");
    EXPECT_TRUE(Shown(*indicator, "CharacterPicture")) << "a character stands in its own frame";
    EXPECT_FALSE(Shown(*indicator, "Picture"));

    bali->RewardTiers.back()->State = RewardState::Claimed;
    indicator->Initialize(bali, true);
    Play("frames 2");
    EXPECT_EQ(Text(*indicator, "Label"), "Frost: owned!");

    indicator->Initialize(AppManagers::Challenges().GetChallenge("city_newyork"), true);
    EXPECT_FALSE(indicator->Owner().ActiveSelf()) << "a challenge of one stage has none";
    indicator->Initialize(nullptr, true);
    EXPECT_FALSE(indicator->Owner().ActiveSelf());
}

TEST_F(StageWidgets, WithoutAPriceInTheGameDataTheCountdownShowsAlone) {
    const Shared<ChallengeDataCollection> data = GameDataManager::Instance().Challenges();
    ASSERT_TRUE(data);
    const Shared<Currency> currency = std::exchange(data->Common.SkipStageCurrency, nullptr);
    OpenGated(24);
    const Ref<NextStageWidget> widget = Widget();
    ASSERT_TRUE(widget);
    EXPECT_TRUE(Shown(*widget, "Gated/Info/Timer"));
    EXPECT_FALSE(Shown(*widget, "Gated/SkipStageButton"));
    EXPECT_FALSE(widget->SkipPrice());
    data->Common.SkipStageCurrency = currency;
}

} // namespace
} // namespace VORN::Tarnox

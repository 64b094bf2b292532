#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/screens/ChallengeAdRewardSlice.h"
#include "meta/challenges/screens/DailyChallengeTierWidget.h"
#include "meta/challenges/screens/PlayerIndicatorTooltip.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/accounts/ChallengeMetaPlayer.h"
#include "records/accounts/MetaPlayer.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "records/challenges/RewardTierData.h"
#include "ui/UIManager.h"
#include "ui/schemas/ChallengeWidgetColorSchema.h"
#include "ui/schemas/UIColorSchemaProvider.h"

namespace VORN::Tarnox {
namespace {

Shared<RewardWithFallback> Coins(int amount) {
    const auto entry = New<RewardWithFallback>();
    entry->Reward = New<RewardItemData>(RewardType::Currency, "Coins", amount);
    return entry;
}

class ChallengeTiers : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nframes 30");
        _challenge = New<ChallengeInstanceData>();
        _challenge->ChallengeID = "dailyChallenge";
    }

    /// A tier of the shipped template on the band [scoreMin, scoreMax), showing `score`; taps that reach the claim
    /// land in `_claims`.
    Ref<DailyChallengeTierWidget> Tier(int required, float scoreMin, float scoreMax, float score = 0,
                                       Shared<RewardTierData> data = nullptr) {
        if (!data) {
            data = New<RewardTierData>();
            data->Rewards = {Coins(500)};
        }
        data->RequiredScore = required;
        const auto tier = Instantiate(Assets::Load<DailyChallengeTierWidget>("challenge_tier"));
        tier->Initialize(
            _challenge, data, [this](int index) { _claims.push_back(index); }, 4, &tier->GetTransform(), nullptr,
            nullptr);
        tier->SetupScoreLimits(score, scoreMin, scoreMax);
        return tier;
    }

    static int ShownSlots(const DailyChallengeTierWidget& tier) {
        int shown = 0;
        for (const char* name : {"Reward1", "Reward2", "Reward3"})
            shown += tier.GetTransform().Find(std::string("Rewards/") + name)->Owner().ActiveSelf() ? 1 : 0;
        return shown;
    }

    Shared<ChallengeInstanceData> _challenge;
    std::vector<int> _claims;
};

TEST_F(ChallengeTiers, TheRequiredScoreSitsAtTheMiddleOfItsBandAndAClimbIsSharedByWhatEachBandCovers) {
    const auto middle = Tier(3'000, 2'000, 4'500);
    for (const auto [score, fill] : {std::pair{2'000.0f, 0.0f}, {3'000, 0.5f}, {3'750, 0.75f}, {4'500, 1}, {9'000, 1}})
        EXPECT_FLOAT_EQ(middle->GetFill(score), fill) << score;

    const auto lowest = Tier(0, 0, 2'000);
    EXPECT_FLOAT_EQ(lowest->FillShown(), 0.5f) << "a tier that asks nothing is reached at once";
    EXPECT_TRUE(lowest->GetTransform().Find("Score/Reached")->Owner().ActiveSelf());
    EXPECT_FALSE(middle->GetTransform().Find("Score/Reached")->Owner().ActiveSelf());

    const auto first = Tier(1'000, 0, 2'000);
    const auto top = Tier(6'000, 4'500, 12'000);
    EXPECT_FLOAT_EQ(first->GetRelativeAnimationTime(1'000, 5'000), 0.5f);
    EXPECT_FLOAT_EQ(middle->GetRelativeAnimationTime(1'000, 5'000), 1);
    EXPECT_NEAR(top->GetRelativeAnimationTime(1'000, 5'000), 0.5 * 500 / 1'500, 1e-4);

    bool done = false;
    middle->AnimateTowardsScore(3'750, 0.5f, [&] { done = true; });
    Play("wait 1");
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(middle->FillShown(), 0.75f);
    EXPECT_TRUE(middle->GetTransform().Find("Unclaimed")->Owner().ActiveSelf()) << "the background switched";
}

TEST_F(ChallengeTiers, EachChallengesLookIsAuthoredAndPaintsItsTiers) {
    const auto& challenges = AppManagers::Challenges();
    ASSERT_FALSE(challenges.GetAllChallenges().empty());
    for (const auto& instance : challenges.GetAllChallenges()) {
        const auto uiData = challenges.GetChallengeUIData(instance->ChallengeID);
        ASSERT_TRUE(uiData) << instance->ChallengeID;
        const auto schema = UIManager::Instance()
                                ->Schemas->Get(uiData->HeaderColorSchema, TypeOf<ChallengeWidgetColorSchema>())
                                .As<ChallengeWidgetColorSchema>();
        ASSERT_TRUE(schema && schema->ChallengeTierColorData)
            << instance->ChallengeID << " names the look \"" << uiData->HeaderColorSchema << "\"";
    }

    const auto fill = [](const DailyChallengeTierWidget& tier) {
        return tier.GetTransform().Find("Bar/Fill")->Owner().GetComponent<Image>()->GetColor();
    };
    const auto daily = Tier(1'000, 0, 2'000);
    daily->SetupColorSchema("daily");
    const auto city = Tier(1'000, 0, 2'000);
    city->SetupColorSchema("newyork");
    EXPECT_EQ(fill(*daily), Color::TryParseHtml("#5CC85A"));
    EXPECT_EQ(fill(*city), Color::TryParseHtml("#12B5B0"));
}

TEST_F(ChallengeTiers, ATapClaimsAnUnclaimedTierOffersTheOptionalVideoAndExplainsALockedOne) {
    const auto plain = Tier(1'000, 0, 2'000, 1'500);
    plain->RewardTier()->State = RewardState::Unclaimed;
    plain->ButtonClicked();
    EXPECT_EQ(_claims, std::vector<int>{4});

    const auto locked = Tier(3'000, 2'000, 4'500, 2'500);
    locked->ButtonClicked();
    EXPECT_EQ(_claims.size(), 1u) << "a locked tier claims nothing";
    EXPECT_EQ(locked->GetTooltipText(), "Score 3,000 to unlock this tier.");

    const auto data = New<RewardTierData>();
    data->Rewards = {Coins(500), Coins(100)};
    data->AdRequired = true;
    data->OptionalMultiplier = 3;
    data->State = RewardState::Unclaimed;
    const auto optional = Tier(1'000, 0, 2'000, 1'500, data);
    EXPECT_EQ(ShownSlots(*optional), 2) << "the third slot hides";
    optional->ButtonClicked();
    Game->WaitForView("ui_challenge_ad_reward_popup_view");
    Game->Frames(10);
    EXPECT_EQ(Scene::FindComponent<ChallengeAdRewardSlice>()->GetMultiplierBadgeText(), "×3");
    EXPECT_EQ(_claims.size(), 1u) << "nothing is claimed before the answer";
    Play("tap Claim\nwait 1");
    EXPECT_EQ(_claims, (std::vector<int>{4, 4}));
    EXPECT_FALSE(data->ClaimedWithOptionalMultiplier);
}

TEST_F(ChallengeTiers, AMarkersBubbleNamesThePlayerAndASecondTapOnItClosesIt) {
    const auto bubble = Instantiate(Assets::Load<PlayerIndicatorTooltip>("challenge_player_tooltip"));
    const auto text = [&](std::string_view part) {
        return std::string(bubble->GetTransform().Find(part)->Owner().GetComponent<TextLabel>()->Text());
    };
    const auto rival = New<ChallengeMetaPlayer>();
    rival->uid = "rival";
    rival->Name = "Ada";
    rival->Score = 12'345;
    const auto me = New<ChallengeMetaPlayer>();
    me->uid = "me";
    me->IsMe = true;

    bubble->ToggleToolTip(rival, nullptr);
    Game->Frames(2);
    EXPECT_TRUE(bubble->Owner().ActiveSelf());
    EXPECT_NE(text("Name").find("Ada"), std::string::npos);
    EXPECT_EQ(text("Score"), "12,345");
    bubble->ToggleToolTip(me, nullptr);
    Game->Frames(2);
    EXPECT_EQ(text("Name"), "My score") << "another marker moves the bubble on";
    bubble->ToggleToolTip(me, nullptr);
    EXPECT_FALSE(bubble->Owner().ActiveSelf()) << "the same marker closes it";

    bubble->ToggleToolTip(rival, nullptr);
    bubble->Hide();
    bubble->ToggleToolTip(rival, nullptr);
    EXPECT_FALSE(bubble->Owner().ActiveSelf()) << "hidden, it still remembers whom it showed: this tap only forgets";
    bubble->ToggleToolTip(rival, nullptr);
    EXPECT_TRUE(bubble->Owner().ActiveSelf());
}

} // namespace
} // namespace VORN::Tarnox

#include "game_support/GameTest.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "ui/images/UIItemVisualsSystem.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "meta/events/SeasonTokenDisplayWidget.h"
#include "meta/rewards/season/SeasonHuntTokenImageLoader.h"
#include "meta/rewards/season/SeasonHuntTokenLoader.h"

namespace VORN::Tarnox {
namespace {

using testing::HasSubstr;
using testing::Not;

/// A returning player in a run on the first day of the shipped data's first season, whose token is the shell: tiers
/// at 0 (the gift), 10 and 25 tokens.
class SeasonCounter : public GameTest {
protected:
    void SetUp() override {
        StartClock = DateTime{2026, 12, 28, 10, 0, 0, DateTimeKind::Utc};
        LaunchReturning();
        Play("wait-view ui_welcome_city_popup_view\nback\nwait-view ui_main_menu_view\nframes 30"); // Past the season's
                                                                                                    // welcome.
        ASSERT_TRUE(Season().CurrentSeasonHunt && Season().CurrentSeasonHunt->Data);
    }

    static SeasonHuntManager& Season() { return AppManagers::SeasonHunt(); }
    void ClaimGift() { Season().ClaimTierRewards(Season().CurrentSeasonHunt->Tiers.at(0), false); }
    void Run() { Play("seed 3\ntap PlayButton\nwait-state Playing\nframes 30"); }
    void PickUp() { Play("raise SeasonTokenPickedUp\nframes 2"); }
    static std::string Counter(std::string_view text) { return "\"text\":\"" + std::string(text) + "\""; }
};

TEST_F(SeasonCounter, IsHiddenForTheWholeRunWhileTheGiftWaits) {
    Run();
    EXPECT_FALSE(Season().ShouldSpawnToken());
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("SeasonToken")));
    Play("autopilot 3");
    EXPECT_THAT(Game->Tree(), Not(HasSubstr("SeasonToken")));
}

// The manager counts the token in the same frame whichever of the channel's listeners hears it first; the counter
// shows it at the frame's end.
TEST_F(SeasonCounter, ThePickupThatUnlocksATierReadsItFullThenSlidesBackWithTheNextStep) {
    ClaimGift();
    Season().AddSeasonTokens(8, false);
    Run();
    EXPECT_THAT(Game->Tree(), HasSubstr(Counter("8/10")));
    PickUp();
    EXPECT_THAT(Game->Tree(), HasSubstr(Counter("9/10")));
    PickUp();
    EXPECT_EQ(Season().CurrentSeasonHunt->CurrentTokens(), 10);
    EXPECT_THAT(Game->Tree(), HasSubstr(Counter("10/10")));
    Play("wait 0.8");
    EXPECT_THAT(Game->Tree(), HasSubstr(Counter("10/10"))) << "until a second has passed";
    Play("wait 1.5");
    EXPECT_THAT(Game->Tree(), HasSubstr(Counter("0/15")));
    PickUp();
    EXPECT_THAT(Game->Tree(), HasSubstr(Counter("1/15")));

    // Analytics hears of the claimed gift and of the tier that the tokens unlocked.
    Play("expect-event seasonhunt_reward_claimed season_hunt_id=season_2026_12_28 reward_no=0\n"
         "expect-event seasonhunt_reward_unlocked season_hunt_id=season_2026_12_28 reward_no=1 tokens_required=10");
}

// The token's reward look follows the running season: its icon and its model are the shell's.
TEST_F(SeasonCounter, ASeasonTokensRewardShowsTheSeasonsOwnIconAndModel) {
    const auto visuals = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
    Game->WaitUntil(
        "the token's icon",
        [&] {
            const Shared<Sprite> icon = visuals->GetRewardIcon(RewardType::SeasonHuntToken);
            return icon && icon->Name() == "hunt_token_shell_icon";
        },
        5);
    const Ref<SceneObject> model = visuals->GetRewardModel(RewardType::SeasonHuntToken);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Name(), "hunt_token_shell");
}

TEST_F(SeasonCounter, InAnEndedSeasonReadsNothingAndShowsItsTimeGatedGroup) {
    ClaimGift();
    Run();
    const Ref<SeasonTokenDisplayWidget> counter = Scene::FindComponent<SeasonTokenDisplayWidget>();
    ASSERT_TRUE(counter);
    Season().CurrentSeasonHunt->IsExpired = true;
    counter->UpdateSeasonHuntDisplay(false);
    const Ref<Transform> slide = counter->GetTransform().Find("SeasonToken/Slide");
    ASSERT_TRUE(slide);
    EXPECT_EQ(slide->Find("Progress/Count")->Owner().GetComponent<TextLabel>()->Text(), "");
    EXPECT_EQ(slide->Find("TimeGated")->Owner().GetComponent<CanvasGroup>()->Alpha, 1);
    EXPECT_EQ(slide->Find("Progress")->Owner().GetComponent<CanvasGroup>()->Alpha, 0);
}

// A season whose token has no art of its own shows the default token, as a picture on the counter and as the
// route's model.
TEST_F(SeasonCounter, ATokenWithoutArtShowsTheDefaultTokensPictureAndModel) {
    Season().CurrentSeasonHunt->Data->SeasonTokenId = "nosuch";
    ClaimGift();
    Run();
    const auto counterSprite = [] {
        for (const Ref<SeasonHuntTokenImageLoader>& loader : Scene::FindComponents<SeasonHuntTokenImageLoader>())
            if (loader->Owner().ActiveInHierarchy())
                if (const Shared<Sprite> sprite = loader->Owner().GetComponent<Image>()->GetSprite())
                    return std::string(sprite->Name());
        return std::string();
    };
    Game->WaitUntil("the counter's token", [&] { return counterSprite() == "hunt_token_default_preview"; }, 5);

    const Ref<SceneObject> pickup = Instantiate(Assets::Load<SceneObject>("pickup_token").Get());
    const Ref<SeasonHuntTokenLoader> model = pickup->GetComponentInChildren<SeasonHuntTokenLoader>();
    ASSERT_TRUE(model);
    Game->WaitUntil("the pickup's model", [&] { return model->Token() != nullptr; }, 5);
    EXPECT_THAT(model->Token()->Name(), HasSubstr("hunt_token_default"));
    EXPECT_EQ(model->Token()->Layer(), pickup->Layer()) << "on the pickups' layer";
}

} // namespace
} // namespace VORN::Tarnox

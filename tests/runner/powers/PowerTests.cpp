#include "engine/assets/Assets.h"
#include "game_support/GameTest.h"
#include "meta/economy/data/WalletModel.h"
#include "profile/models/UserStatsModel.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/flow/CoreRunnerManager.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/powers/score/CoreRunMultiplier.h"

namespace VORN::Tarnox {
namespace {

class Powers : public GameTest {
protected:
    Powers() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nseed 2");
    }

    void StartRun() { Play("tap PlayButton\nwait-state Playing\nframes 30"); }

    void Crash() { Character().Stumble()->Kill({}); }

    /// Runs on through whatever is in the way.
    void Coast(float seconds) {
        Character().Stumble()->AddInvincibilityOwner(this);
        Game->Frames(static_cast<int>(seconds * Driver::FramesPerSecond));
        Character().Stumble()->RemoveInvincibilityOwner(this);
    }

    template <class T>
    static T& System() {
        return *SystemProvider::Instance()->GetSystem<T>();
    }

    static CharacterInfo& Character() { return *System<MainCharacterSystem>().MainCharacter(); }
    static RunSessionData& Session() { return AppManagers::CoreRunner().RunSessionData; }
    static int Points() { return Session().Points.Current.Value(); }
    static int Multiplier() { return AppManagers::CoreRunner().RunMultiplier->TotalValue(); }
    static int Owned(CurrencyType type) { return Profile().Wallet->GetCurrency(type); }
    static Power::StatusType BoardStatus() { return System<PowerSystem>().GetPower("Hoverboard")->Status; }
    static void Raise(std::string_view channel) { Assets::Load<EventChannel>(channel)->Raise(); }
};

TEST_F(Powers, DoubleScoreDoublesDistanceButNotCoins) {
    StartRun();
    const auto coins = Assets::Load<EventChannelInt>("CoinsCollected");
    const auto worthOf = [](auto action) {
        const int before = Points();
        action();
        return Points() - before;
    };
    EXPECT_EQ(worthOf([&] { coins->Raise(1); }), 2);
    EXPECT_EQ(worthOf([] { Raise("MagnetPickedUp"); }), 30);
    EXPECT_NEAR(Points(), Session().Distance + 30 + 2 * Session().TotalCoins(), 3);

    Raise("Score2XPickedUp");
    EXPECT_EQ(Multiplier(), 2);
    EXPECT_EQ(worthOf([&] { coins->Raise(1); }), 2);
}

TEST_F(Powers, ABoardAbsorbsOneCrashAndThenCoolsDown) {
    StartRun();
    const int boards = Owned(CurrencyType::Hoverboards);
    Play("double-tap\nframes 10");
    EXPECT_EQ(Owned(CurrencyType::Hoverboards), boards - 1);

    Crash();
    Play("frames 20\nexpect run_state = Playing\ndouble-tap\nframes 10");
    EXPECT_EQ(BoardStatus(), Power::StatusType::OnCooldown);
    EXPECT_EQ(Owned(CurrencyType::Hoverboards), boards - 1);
    EXPECT_FALSE(Character().Stumble()->IsAutoReviveEnabled());
}

TEST_F(Powers, AGliderLengthensAJumpOnlyWhileItLasts) {
    StartRun();
    const auto framesInTheAir = [this] {
        Play("swipe up\nframes 3");
        int frames = 0;
        for (; !Character().Motor()->Grounded(); ++frames)
            Game->Frames(1);
        return frames;
    };
    const int plain = framesInTheAir();

    const auto config = Assets::Load<PowerConfig>("power_double_jump");
    config->EffectTemplates = {Assets::Load<SceneObject>("power_effect_glider")->GetComponent<PowerEffect>()};
    System<PowerSystem>().AddPower(config);
    EXPECT_GT(framesInTheAir(), plain + 20);

    System<PowerSystem>().RemoveAllNonPermanentPowers();
    EXPECT_NEAR(framesInTheAir(), plain, 1);
}

TEST_F(Powers, KeyRevivesDoubleInPriceAndSpendTheRunsKeysFirst) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 6);
    StartRun();
    const auto revive = [this] {
        Crash();
        Play("wait-view ui_run_revive_view\nframes 30\ntap KeysButton\nwait-state Playing\nautopilot 2");
        return Owned(CurrencyType::Keys);
    };
    EXPECT_EQ(revive(), 5);
    EXPECT_EQ(revive(), 3);
    Session().AddKeys(2);
    EXPECT_EQ(revive(), 1);

    Crash();
    Play("wait-view ui_run_revive_view\nframes 330\nexpect view = ui_new_high_score_view");
}

TEST_F(Powers, BoostersClimbThreeTiers) {
    Profile().Wallet->SetCurrency(CurrencyType::ScoreBoosters, 4);
    Profile().Wallet->SetCurrency(CurrencyType::HeadStarts, 3);
    StartRun();
    for (const int expected : {6, 7, 8}) {
        Play("tap ScoreBoosterButton\nframes 20");
        EXPECT_EQ(Multiplier(), expected);
    }
    EXPECT_EQ(Owned(CurrencyType::ScoreBoosters), 1);

    for (const int expected : {1, 2, 3}) {
        Play("tap HeadstartButton\nframes 20");
        EXPECT_EQ(System<BoosterSystem>().HeadstartTier(), expected);
    }
    EXPECT_TRUE(Character().Motor()->IsFlying());
    Game->WaitUntil("the landing", [] { return Character().Motor()->Grounded(); });
    Play("autopilot 1\nexpect run_state = Playing\nexpect distance > 5000");
}

TEST_F(Powers, NoPairLeavesAnythingBehind) {
    Profile().Wallet->SetCurrency(CurrencyType::Hoverboards, 100);
    Profile().Stats->Highscore = 1'000'000; // Keeps the high-score screen out of the way.
    const std::array channels{"MagnetPickedUp",   "SneakersPickedUp",   "Score2XPickedUp",       "JetpackPickedUp",
                              "PogostickStarted", "PlayerDoubleTapped", "MysteryPowerupPickedUp"};
    const CharacterMotorAbilities& abilities = Character().Motor()->Abilities();
    const float jumpHeight = abilities.JumpHeight();
    const float maxSpeed = abilities.MaxSpeed();

    for (size_t first = 0; first < channels.size(); ++first) {
        for (size_t second = first; second < channels.size(); ++second) {
            SCOPED_TRACE(fmt::format("{} and {}", channels[first], channels[second]));
            StartRun();
            Raise(channels[first]);
            Coast(0.3f);
            Raise(channels[second]);
            Coast(0.3f);
            Play("tap PauseButton\nwait-view ui_pause_view\nframes 20\ntap QuitButton\n"
                 "wait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\nwait-state MainMenu");

            EXPECT_EQ(abilities.JumpHeight(), jumpHeight);
            EXPECT_EQ(abilities.MaxSpeed(), maxSpeed);
            EXPECT_EQ(abilities.JumpLimit(), 1);
            EXPECT_EQ(Multiplier(), 1);
            EXPECT_FALSE(Character().Motor()->IsFlying());
            EXPECT_FALSE(Character().Stumble()->IsAutoReviveEnabled());
            Game->Frames(300);
        }
    }
}

} // namespace
} // namespace VORN::Tarnox

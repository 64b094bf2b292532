/*
 * Plays whole runs and checks what powers, boosters, pickups and mutators do to score, currency,
 * speed and the runner, and that their effects end with them. The shared fixture stops at the main
 * menu with a fixed seed; a test then prepares the profile or spawn data, starts a run, sets off a
 * power, often by raising its event channel, and lets frames pass before it reads the state.
 * Loaded assets and the profile are the running game's own, so an edit acts on the game itself.
 * The parameterised suite at the end plays pairs of powers through three ways of ending.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/signals/EventChannelInt.h"
#include "game_support/GameTest.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/multipliers/CoreRunMultiplier.h"
#include "records/app/RateAppModel.h"
#include "records/economy/WalletModel.h"
#include "records/powers/MutatorData.h"
#include "records/powers/UpgradesModel.h"
#include "records/profile/UserStatsModel.h"
#include "records/world/SpawnData.h"
#include "records/world/SpawnSetData.h"
#include "runner/character/CharacterInfo.h"
#include "runner/character/CharacterStumble.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/effects/PogostickEffectsController.h"
#include "runner/character/graphics/CharacterGraphicsController.h"
#include "runner/character/motor/CharacterMotor.h"
#include "runner/character/motor/CharacterMotorAbilities.h"
#include "runner/powers/Power.h"
#include "runner/powers/PowerConfig.h"
#include "runner/powers/PowerEffect.h"
#include "runner/powers/PowerSystem.h"
#include "runner/powers/SpeedMutator.h"
#include "runner/powers/boards/HoverboardSystem.h"
#include "runner/powers/boosters/BoosterSystem.h"
#include "runner/powers/pickups/CoinPickup.h"
#include "runner/powers/pickups/JetpackCoinSpawner.h"
#include "runner/powers/pickups/LetterPickup.h"
#include "runner/powers/pickups/Pickup.h"
#include "runner/powers/pickups/PogostickCoinSpawner.h"
#include "runner/session/ActivePowerups.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "runner/world/effects/SmoothFollow.h"
#include "runner/world/spawning/SingleSpawner.h"
#include "support/LogCapture.h"

namespace VORN::Tarnox {
namespace {

class Powers : public GameTest {
protected:
    // Stops at the menu rather than in a run, so that a test can still change the wallet, clear
    // the spawns or seed again before StartRun.
    Powers() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view\nseed 2");
        // These tests play many runs; the rating prompt that the tenth would bring is not what they look at.
        Profile().RateApp->SetNeverAskAgain();
    }

    // Needs the main menu on screen, since it taps PlayButton. A further run in the same test
    // therefore needs Leave or GoHome first.
    void StartRun() { Play("tap PlayButton\nwait-state Playing\nframes 30"); }

    /// Quits the run and goes home. Without a new high score the end screen comes straight away.
    void Leave() {
        // The tests that call this set Highscore to 1,000,000 beforehand. With a new high score
        // another view would come first, and the last wait would not be met in time.
        Play("tap PauseButton\nwait-view ui_pause_view\nframes 20\ntap QuitButton\n"
             "wait-view ui_dialog_window_popup_view\nframes 20\ntap Negative\nwait-view ui_end_run_view");
        GoHome();
    }
    void GoHome() { Play("frames 300\ntap HomeButton\nwait-view ui_main_menu_view\nframes 30"); }

    // Only asks for a death: a board or invincibility can turn it down, which several tests rely
    // on.
    void Crash() { Character().Stumble()->Kill({}); }

    /// Runs on through whatever is in the way.
    void Coast(float seconds) {
        // Add and remove must name the same owner. Were the removal left out, the runner would
        // stay invincible and later checks of crashes and of IsInvincible would be meaningless.
        Character().Stumble()->AddInvincibilityOwner(this);
        Game->Frames(static_cast<int>(seconds * Driver::FramesPerSecond));
        Character().Stumble()->RemoveInvincibilityOwner(this);
    }

    /// Steers on for longer than the runner could coast without meeting a wall.
    void Ride(float seconds) {
        Character().Stumble()->AddInvincibilityOwner(this);
        Play(fmt::format("autopilot {}", seconds));
        Character().Stumble()->RemoveInvincibilityOwner(this);
    }

    template <class T>
    static T& System() {
        // Dereferences without a check, so the system must exist by the time of the call.
        return *SystemProvider::Instance()->GetSystem<T>();
    }

    static CharacterInfo& Character() { return *System<MainCharacterSystem>().MainCharacter(); }
    static RunSessionData& Session() { return AppManagers::CoreRunner().RunSessionData; }
    static int Points() { return Session().Points.Current.Value(); }
    static int Multiplier() { return AppManagers::CoreRunner().RunMultiplier->TotalValue(); }
    static int Owned(CurrencyType type) { return Profile().Wallet->GetCurrency(type); }
    static Power::StatusType BoardStatus() { return System<PowerSystem>().GetPower("Hoverboard")->Status; }
    static void Raise(std::string_view channel) { Assets::Load<EventChannel>(channel)->Raise(); }
    // Can be empty once a power is over, which some tests use as the sign of its end. Test the
    // result before reading from it if the power may have run out.
    static Ref<Power> PowerOf(std::string_view id) { return System<PowerSystem>().GetPower(id); }
    static bool IsInvincible() { return Character().Stumble()->CurrentState() == CharacterStumble::State::Invincible; }

    /// Lays the route with coins only, so that nothing on it gives a power.
    static void ClearSpawns() {
        // Changes the loaded game data in place, keeping the sets and dropping only their entries.
        // Call it before StartRun, so that the route is laid from the emptied data.
        for (const Shared<SpawnSetData>& set : GameDataManager::Instance().SpawnData()->SpawnSets)
            set->SpawnEntries.clear();
        GameDataManager::Instance().SpawnData()->PogostickSpawnEntries.clear();
    }

    /// Places a pickup ahead of the runner at the height of its body, in its lane or another.
    static Ref<Transform> Place(std::string_view spawnerName, float ahead, std::optional<int> lane = {}) {
        SingleSpawner& spawner = *Assets::Load<SingleSpawner>(spawnerName);
        const Vec3 runner = Character().Motor()->WorldPlacerPosition();
        // Lanes are numbered -1, 0 and 1 and lie 20 apart, so lane -1 is at x = -20. Without a
        // lane the pickup takes the runner's own x.
        const float x = lane ? static_cast<float>(*lane) * 20 : runner.x;
        spawner.Spawn({x, runner.y + 4, runner.z + ahead}, nullptr, nullptr);
        // Read straight after Spawn, as the spawner's next spawn may change it. The object is
        // pooled: once taken it is switched off and can come back as a new pickup under the same
        // transform.
        return spawner.SpawnedTransform;
    }
};

TEST_F(Powers, DoubleScoreDoublesDistanceButNotCoins) {
    StartRun();
    const auto coins = Assets::Load<EventChannelInt>("CoinsCollected");
    // No frame passes between the two readings, so distance run in the meantime cannot slip into
    // the result.
    const auto worthOf = [](auto action) {
        const int before = Points();
        action();
        return Points() - before;
    };
    EXPECT_EQ(worthOf([&] { coins->Raise(1); }), 2);
    EXPECT_EQ(worthOf([] { Raise("MagnetPickedUp"); }), 30);
    // Points are the distance, 30 for the magnet pickup and 2 for each coin, including those met
    // on the track. A distance of 100 with 4 coins would make 138.
    EXPECT_NEAR(Points(), Session().Distance + 30 + 2 * Session().TotalCoins(), 3);

    Raise("Score2XPickedUp");
    EXPECT_EQ(Multiplier(), 2);
    // The multiplier stands at 2 here, and still a coin pays 2 rather than 4.
    EXPECT_EQ(worthOf([&] { coins->Raise(1); }), 2);
}

TEST_F(Powers, ABoardAbsorbsOneCrashAndThenCoolsDown) {
    StartRun();
    const int boards = Owned(CurrencyType::Hoverboards);
    Play("double-tap\nframes 10");
    EXPECT_EQ(Owned(CurrencyType::Hoverboards), boards - 1);

    Crash();
    // The second double tap falls in the cooldown, so it must neither start a board nor take
    // another one from the wallet.
    Play("frames 20\nexpect run_state = Playing\ndouble-tap\nframes 10");
    EXPECT_EQ(BoardStatus(), Power::StatusType::OnCooldown);
    EXPECT_EQ(Owned(CurrencyType::Hoverboards), boards - 1);
    EXPECT_FALSE(Character().Stumble()->IsAutoReviveEnabled());
}

TEST_F(Powers, AGliderLengthensAJumpOnlyWhileItLasts) {
    StartRun();
    const auto framesInTheAir = [this] {
        // The three frames let the runner leave the ground; if it were still grounded, the loop
        // would end at once with 0. They are missing from each count alike, so the counts can be
        // compared.
        Play("swipe up\nframes 3");
        int frames = 0;
        for (; !Character().Motor()->Grounded(); ++frames)
            Game->Frames(1);
        return frames;
    };
    const int plain = framesInTheAir();

    // The double jump's config serves only as a carrier: its effects are swapped for the glider's,
    // so the power added from it brings the glider alone. The swap must come before AddPower.
    const auto config = Assets::Load<PowerConfig>("power_double_jump");
    config->EffectTemplates = {Assets::Load<SceneObject>("power_effect_glider")->GetComponent<PowerEffect>()};
    System<PowerSystem>().AddPower(config);
    EXPECT_GT(framesInTheAir(), plain + 20);

    System<PowerSystem>().RemoveAllNonPermanentPowers();
    EXPECT_NEAR(framesInTheAir(), plain, 1);
}

TEST_F(Powers, ASpeedUpCutShortInItsRampLeavesNoSpeedBehind) {
    StartRun();
    const CharacterMotorAbilities& abilities = Character().Motor()->Abilities();
    const float plain = abilities.MaxSpeed();
    const auto config = Assets::Load<PowerConfig>("power_double_jump");
    // The same swap as in the glider test, this time with the super speed effect.
    config->EffectTemplates = {Assets::Load<SceneObject>("power_effect_super_speed")->GetComponent<PowerEffect>()};
    System<PowerSystem>().AddPower(config);
    // Ten frames end inside the ramp, when the speed has risen but the effect is still working on
    // it.
    Game->Frames(10);
    EXPECT_GT(abilities.MaxSpeed(), plain);

    System<PowerSystem>().RemoveAllNonPermanentPowers();
    EXPECT_EQ(abilities.MaxSpeed(), plain);
    // A ramp that ran on after its power was removed would show within these frames.
    Game->Frames(60);
    EXPECT_EQ(abilities.MaxSpeed(), plain);
}

TEST_F(Powers, KeyRevivesDoubleInPriceAndSpendTheRunsKeysFirst) {
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 6);
    StartRun();
    const auto revive = [this] {
        Crash();
        Play("wait-view ui_run_revive_view\nframes 30\ntap KeysButton\nwait-state Playing\nautopilot 2");
        return Owned(CurrencyType::Keys);
    };
    // The prices are 1, 2 and 4. The wallet goes from 6 to 5 and then to 3; the third revive takes
    // the run's 2 keys first and the other 2 from the wallet, which leaves 1.
    EXPECT_EQ(revive(), 5);
    EXPECT_EQ(revive(), 3);
    Session().AddKeys(2);
    EXPECT_EQ(revive(), 1);

    // One key cannot pay a fourth, again doubled price, so the script lets the offer run out. This
    // test sets no high score to beat, hence the high-score view.
    Crash();
    Play("wait-view ui_run_revive_view\nframes 330\nexpect view = ui_new_high_score_view");
}

TEST_F(Powers, BoostersClimbThreeTiers) {
    Profile().Wallet->SetCurrency(CurrencyType::ScoreBoosters, 4);
    Profile().Wallet->SetCurrency(CurrencyType::HeadStarts, 3);
    StartRun();
    // The first tap lifts the multiplier from 1 to 6 and the next two add 1 each. Three of the
    // four boosters are spent, which leaves 1.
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
    std::vector<float> landingLanes;
    // Picks out the pickups less than 10 units from the landing point along the track, whatever
    // their lane. The three lanes must hold one each; the order of the search does not matter.
    for (const Ref<Pickup>& pickup : Scene::FindComponents<Pickup>()) {
        if (const Vec3 at = pickup->GetTransform().Position();
            std::abs(at.z - Character().Motor()->LandingPoint()) < 10)
            landingLanes.push_back(at.x);
    }
    EXPECT_THAT(landingLanes, testing::UnorderedElementsAre(-20, 0, 20));
    Game->WaitUntil("the landing", [] { return Character().Motor()->Grounded(); });
    Play("autopilot 1\nexpect run_state = Playing\nexpect distance > 5000");
}

TEST_F(Powers, ALandingPowerupThatWasTakenIsLeftAloneOnceReused) {
    Profile().Wallet->SetCurrency(CurrencyType::HeadStarts, 1);
    Profile().Stats->Highscore = 1'000'000;
    StartRun();
    Play("tap HeadstartButton\nframes 20");
    Ref<Pickup> landing;
    // Whichever landing pickup is found will do, so the loop simply keeps the last match.
    for (const Ref<Pickup>& pickup : Scene::FindComponents<Pickup>()) {
        if (std::abs(pickup->GetTransform().Position().z - Character().Motor()->LandingPoint()) < 10)
            landing = pickup;
    }
    ASSERT_TRUE(landing);
    const Ref<Transform> taken = &landing->GetTransform();
    // The spawner's name is cut from this one: the first seven characters go, and so does the rest
    // from the bracket on. A name like pickup_magnet(Clone) would give spawner_magnet.
    const std::string name = taken->Owner().Name();
    landing->PickUp(*Character().Motor());

    // The pool hands the same object out again, elsewhere.
    const Ref<Transform> reused = Place("spawner_" + name.substr(7, name.find('(') - 7), 3000, 1);
    // The rest of the test means something only if the pool really returned the same object.
    ASSERT_EQ(reused, taken);
    const Vec3 placed = reused->Position();
    // A booster system that still held on to the taken pickup would shift it here, or switch it
    // off when the run is left.
    System<BoosterSystem>().WorldReposition(100);
    EXPECT_EQ(reused->Position(), placed);
    Leave();
    EXPECT_TRUE(reused->Owner().ActiveInHierarchy());
}

TEST_F(Powers, TheBoosterButtonsShowForFiveSeconds) {
    Profile().Wallet->SetCurrency(CurrencyType::ScoreBoosters, 1);
    Profile().Wallet->SetCurrency(CurrencyType::HeadStarts, 1);
    StartRun();
    const BoosterSystem& boosters = System<BoosterSystem>();
    const auto shown = [&] { return boosters.HeadstartViewTimer > 0 && boosters.ScoreBoosterViewTimer > 0; };
    EXPECT_TRUE(shown());
    // StartRun has already let 30 frames go by, so the two later checks fall at about 4.5 and 5.5
    // seconds, on either side of the five.
    Coast(4);
    EXPECT_TRUE(shown());
    Coast(1);
    EXPECT_FALSE(shown());
}

TEST_F(Powers, APowerPausedByAHeadstartWaitsForItsLanding) {
    ClearSpawns();
    Play("seed 2");
    StartRun();
    // The sneakers must come first, or the jetpack would find nothing to pause.
    Raise("SneakersPickedUp");
    Raise("JetpackPickedUp");
    const Ref<Power> sneakers = PowerOf("SuperSneakers");
    EXPECT_EQ(sneakers->Status, Power::StatusType::Paused);
    Game->WaitUntil("the jetpack's landing", [] { return !PowerOf("Jetpack"); });
    // The paused power comes back shortly after the landing rather than in the same instant, so
    // its status is read two frames later.
    Game->Frames(2);
    EXPECT_EQ(sneakers->Status, Power::StatusType::Active);

    Raise("ActivateHeadstart");
    Game->Frames(60);
    EXPECT_EQ(sneakers->Status, Power::StatusType::Paused);
    Game->WaitUntil("the headstart's landing", [] { return !System<BoosterSystem>().HeadstartActive(); });
    Game->Frames(2);
    EXPECT_EQ(sneakers->Status, Power::StatusType::Active);
}

TEST_F(Powers, TheMagnetPullsCoinsFromOtherLanesAndAnUpgradeLengthensIt) {
    ClearSpawns();
    Play("seed 2");
    StartRun();
    // True if the coin was switched off, that is, taken, within a second. The runner must be
    // outside the left lane, or it would simply run into the coin.
    const auto takesACoinFromTheLeftLane = [this] {
        const Ref<Transform> coin = Place("spawner_coin", 60, -1);
        Coast(1);
        return !coin->Owner().ActiveInHierarchy();
    };
    EXPECT_FALSE(takesACoinFromTheLeftLane());
    Raise("MagnetPickedUp");
    EXPECT_TRUE(takesACoinFromTheLeftLane());
    // Power-ups come only to the sneakers' jumps.
    const Ref<Transform> powerup = Place("spawner_double_score", 60, -1);
    Coast(1);
    EXPECT_TRUE(powerup->Owner().ActiveInHierarchy());

    Coast(3);
    // The ratio falls from 1 to 0 while the power lasts. That it is above 0.99 after the second
    // pickup shows that the time starts afresh.
    EXPECT_LT(PowerOf("Magnet")->ActiveDurationRatio(), 0.7f);
    Raise("MagnetPickedUp");
    EXPECT_GT(PowerOf("Magnet")->ActiveDurationRatio(), 0.99f);
    // Kept as a number, so that it still holds the old duration after the upgrade.
    const float plain = PowerOf("Magnet")->Config->BaseDuration;

    Profile().Upgrades->UpgradePowerupLevel("magnet", 6, RewardOrigin::Shop);
    // The longer duration is read only after a fresh pickup, not from the magnet already running.
    Raise("MagnetPickedUp");
    EXPECT_GT(PowerOf("Magnet")->Config->BaseDuration, plain * 2);
}

TEST_F(Powers, AJetpackFliesInvincibleAlongATrailOfCoins) {
    ClearSpawns();
    Play("seed 2");
    StartRun();
    Raise("JetpackPickedUp");
    Game->Frames(90);
    EXPECT_TRUE(Character().Motor()->IsFlying());
    EXPECT_TRUE(IsInvincible());
    Crash();
    Play("frames 2\nexpect run_state = Playing");

    std::vector<float> depths;
    Ref<CoinPickup> trailCoin;
    for (const Ref<CoinPickup>& coin : Scene::FindComponents<CoinPickup>()) {
        // Height tells the trail's coins, which hang in the air, from those near the ground.
        if (coin->GetTransform().Position().y > 60) {
            depths.push_back(coin->GetTransform().Position().z);
            trailCoin = coin;
        }
    }
    // Also guards what follows: without coins trailCoin would be empty and the spacing loop would
    // check nothing.
    ASSERT_GT(depths.size(), 10u);
    // The search promises no order along the track, so the coins are sorted before neighbours are
    // compared.
    std::ranges::sort(depths);
    for (size_t index = 1; index < depths.size(); ++index)
        EXPECT_NEAR(depths[index] - depths[index - 1], 30, 0.01f);

    // A coin of the trail that was taken and placed again elsewhere no longer moves with the trail.
    const Ref<Transform> taken = &trailCoin->GetTransform();
    trailCoin->PickUp(*Character().Motor());
    const Ref<Transform> reused = Place("spawner_coin", 3000, 1);
    ASSERT_EQ(reused, taken);
    const Vec3 placed = reused->Position();
    Assets::Load<JetpackCoinSpawner>("spawner_jetpack_coins")->WorldReposition(100);
    EXPECT_EQ(reused->Position(), placed);

    Game->WaitUntil("the landing", [] { return !Character().Motor()->IsFlying(); });
    Game->Frames(1);
    // The power may have been removed already or still be listed with no time left; both count as
    // over.
    EXPECT_TRUE(!PowerOf("Jetpack") || PowerOf("Jetpack")->ActiveDurationRatio() == 0);
    EXPECT_FALSE(IsInvincible());
    EXPECT_GT(Session().TotalCoins(), 5);
}

TEST_F(Powers, APogostickLaysThreeLaneRowsAndOnePowerup) {
    Play("seed 2");
    StartRun();
    Raise("PogostickStarted");
    // Held by reference, so after the second jump the same name shows the new list.
    const std::vector<Ref<Transform>>& placed =
        Assets::Load<PogostickCoinSpawner>("spawner_pogostick_coins")->SpawnedTransforms;
    // Ten rows of three coins and one power-up make 31.
    ASSERT_EQ(placed.size(), 31u);
    for (size_t row = 0; row < 10; ++row) {
        for (size_t lane = 0; lane < 3; ++lane) {
            // Row and lane follow from the index: entry 7 is row 2, lane 1, and must lie at x = 0.
            const Vec3 position = placed[row * 3 + lane]->Position();
            EXPECT_EQ(position.x, (static_cast<float>(lane) - 1) * 20);
            EXPECT_EQ(position.z, placed[row * 3]->Position().z);
        }
    }
    // The last entry holds no coin and lies beyond the last row, whose final coin is entry 29.
    EXPECT_FALSE(placed.back()->Owner().GetComponentInChildren<CoinPickup>());
    EXPECT_GT(placed.back()->Position().z, placed[29]->Position().z);

    // Without entries to draw from, the jump ends on nothing.
    Play("autopilot 5");
    GameDataManager::Instance().SpawnData()->PogostickSpawnEntries.clear();
    Raise("PogostickStarted");
    EXPECT_EQ(placed.size(), 30u);
}

TEST_F(Powers, ThePogostickCloudSwaysAboutItsFollowedPose) {
    StartRun();
    Raise("PogostickStarted");
    Game->Frames(2);
    const Ref<PogostickEffectsController> effect = Scene::FindComponent<PogostickEffectsController>();
    ASSERT_TRUE(effect);
    const Ref<SmoothFollow> cloud = effect->GetComponentInChildren<SmoothFollow>();
    // Both values lie outside what the folded angle can reach, so the first frame replaces them.
    float lowest = 360, highest = -360;
    for (int frame = 0; frame < 60; ++frame) {
        Game->Frames(1);
        // Measures the yaw from 180 and folds it into -180 to 180: 183 reads as 3 and 176 as -4.
        // An angle given as -178 reads as 2, just like 182.
        const float yaw = std::remainder(cloud->GetTransform().LocalEulerAngles().y - 180, 360.0f);
        lowest = std::min(lowest, yaw);
        highest = std::max(highest, yaw);
    }
    // The limits below allow a swing of 11 degrees, and a second must show more than 8 of it, so a
    // cloud that barely moves fails as well.
    EXPECT_GT(highest - lowest, 8.0f);
    EXPECT_LE(highest, 5.5f + 1e-3f);
    EXPECT_GE(lowest, -5.5f - 1e-3f);
}

TEST_F(Powers, HeadstartTiersPayTheirAwardOnTopOfTheDistance) {
    Profile().Stats->Highscore = 1'000'000;
    ClearSpawns();
    Play("seed 2");
    const Ref<IntVariable> tier = Assets::Load<ActivePowerups>("active_powerups")->HeadstartTier;
    for (const auto& [reached, award] : {std::pair{1, 250}, {2, 650}, {3, 1650}}) {
        SCOPED_TRACE(reached);
        StartRun();
        // Climbs through the lower tiers one by one, as taps would. The award listed is the whole
        // sum for the tier reached: 650 for tier 2, not 250 and 650.
        for (int step = 1; step <= reached; ++step)
            tier->SetValue(step);
        tier->SetValue(0);
        Ride(40);
        // What is left after the distance and 2 points a coin must be the award. A distance of
        // 1000 with 10 coins at tier 1 would come to 1270 points.
        EXPECT_NEAR(Points() - Session().Distance - 2 * Session().TotalCoins(), award, 3);
        Leave();
    }
}

TEST_F(Powers, AMysteryPickupSaysWhatItGaveAndTheMultiplierOneAddsTen) {
    StartRun();
    // The gift is drawn at random, so one of the four texts is enough. Labels with an alpha of 0
    // are passed over, as they may hold a text that nobody sees.
    const auto saysWhatItGave = [] {
        constexpr std::array texts{"Double jump!", "Multiplier +10!", "Double coins!", "Surprise board!"};
        return std::ranges::any_of(Scene::FindComponents<TextLabel>(), [&](const Ref<TextLabel>& label) {
            return label->Alpha() > 0 && std::ranges::count(texts, label->Text()) > 0;
        });
    };
    Raise("MysteryPowerupPickedUp");
    Game->Frames(50);
    EXPECT_TRUE(saysWhatItGave());
    Game->Frames(60);
    EXPECT_FALSE(saysWhatItGave());

    // Added by its config instead of waiting for the draw to give it; 1 + 10 makes 11.
    System<PowerSystem>().AddPower(Assets::Load<PowerConfig>("power_plus_ten"));
    EXPECT_EQ(Multiplier(), 11);
}

TEST_F(Powers, ALetterShowsTheModelOfItsLetterAndIsCollected) {
    StartRun();
    // As the route would place it, were a hunt on.
    SingleSpawner& spawner = *Assets::Load<SingleSpawner>("spawner_word_letter");
    // The qualified call runs SingleSpawner's own Spawn even if the asset's class overrides it. At
    // 2000 ahead the letter stays out of reach while its models are checked.
    spawner.SingleSpawner::Spawn(Character().Motor()->WorldPlacerPosition() + Vec3(0, 4, 2000), nullptr, nullptr);
    const Ref<LetterPickup> letter = spawner.SpawnedTransform->Owner().GetComponentInChildren<LetterPickup>();
    const Ref<MeshRenderer> model = letter->Owner().GetComponentInChildren<MeshRenderer>();
    // The letter starts out with the mesh for a, which the last update must bring back.
    const Shared<Mesh> a = model->SharedMesh;
    letter->UpdateLetterModel('c');
    const Shared<Mesh> c = model->SharedMesh;
    EXPECT_NE(c, a);
    LogCapture log;
    // The character right after z, so the first one past the alphabet. It must be logged and must
    // leave the current model in place.
    letter->UpdateLetterModel('{');
    EXPECT_EQ(model->SharedMesh, c);
    EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr("Couldn't find mesh for letter {")));
    letter->UpdateLetterModel('a');
    EXPECT_EQ(model->SharedMesh, a);

    int raised = 0;
    Assets::Load<EventChannel>("WordHuntLetterPickedUp")->AddListener(this, [&raised] { ++raised; });
    const Vec3 runner = Character().Motor()->WorldPlacerPosition();
    // Brings the letter from far ahead to 30 units, close enough for half a second of coasting to
    // collect it.
    letter->GetTransform().SetPosition(runner + Vec3(0, 4, 30));
    Coast(0.5f);
    EXPECT_EQ(raised, 1);
}

TEST_F(Powers, ASpeedMutatorAddsToTheSpeedWhileItIsOn) {
    StartRun();
    const CharacterMotorAbilities& abilities = Character().Motor()->Abilities();
    const float plain = abilities.MaxSpeed();
    AppManagers::Mutators().AddMutator(New<SpeedMutator>("faster", 30, 40, 1));
    // No frame passes between adding the mutator and this reading, so the gain of 40 must be there
    // at once, and likewise be gone at once after DisableAll.
    EXPECT_EQ(abilities.MaxSpeed(), plain + 40);
    AppManagers::Mutators().DisableAll();
    EXPECT_EQ(abilities.MaxSpeed(), plain);
}

TEST_F(Powers, AMutatorThatCannotBeReadIsSkipped) {
    MutatorManager& mutators = AppManagers::Mutators();
    LogCapture log;
    // Builds the same spawn set each time and varies only the activation mode, so that the mode
    // decides whether the data can be read.
    const auto set = [](std::string mode) {
        return JsonDict{{"spawnSet", JsonDict{{"id", "set"}, {"activationMode", std::move(mode)}}}};
    };
    mutators.AddMutator(MutatorData{"broken", MutatorKind::SpawnMutator, set("Sometimes")});
    // Comes after the broken one to show that a skipped mutator does not keep the next from being
    // added.
    mutators.AddMutator(MutatorData{MutatorManager::MysteryMutatorId, MutatorKind::SpawnMutator, set("Always")});
    EXPECT_FALSE(mutators.IsMutatorActive("broken"));
    EXPECT_TRUE(mutators.IsMutatorActive(MutatorManager::MysteryMutatorId));
    EXPECT_THAT(log.Lines, testing::Contains(testing::HasSubstr("broken")));
    mutators.DisableAll();
}

enum class Ending { Quit, Expiry, Death };

class EveryPair : public Powers, public testing::WithParamInterface<Ending> {
protected:
    /// Ends what the two powers began, as the parameter says.
    void End() {
        // Each case begins in a run and comes back to the main menu, where the next StartRun needs
        // to be.
        switch (GetParam()) {
        case Ending::Quit: Leave(); break;
        case Ending::Expiry:
            // Rides in steps of a second and stops as soon as nothing is on, for at most 60 steps.
            // The check after the loop tells a real end from running out of steps.
            for (int second = 0; second < 60 && IsAnythingOn(); ++second)
                Ride(1);
            EXPECT_FALSE(IsAnythingOn());
            Play("expect run_state = Playing");
            ExpectNothingLeft();
            Leave();
            break;
        case Ending::Death:
            // A flight cannot be died in, and a board turns the first crash into a hop.
            Game->WaitUntil("a death", [this] {
                // Tried again at each check until it takes effect, since a flight or a board may
                // refuse it at first.
                Crash();
                return !Character().Stumble()->IsAlive();
            });
            // The wallet holds no keys, so the offer is left to run out. The end screen follows
            // directly because the high score is out of reach.
            Play("wait-view ui_run_revive_view\nframes 330\nwait-view ui_end_run_view");
            // Checked before going home, as the way back to the menu might clear up what the run
            // itself left behind.
            ExpectNothingLeft();
            GoHome();
            break;
        }
    }

    /// A power, or the pogostick's jump.
    static bool IsAnythingOn() {
        // The pogostick is not in the list of powers below, so its graphic is asked instead.
        if (Character().Graphics()->PogostickActive())
            return true;
        // A paused power counts as on, such as sneakers held back by a flight; otherwise the wait
        // could end before it had come back.
        return std::ranges::any_of(
            std::array{"Magnet", "SuperSneakers", "DoubleScore", "Jetpack", "Mystery", "Hoverboard"},
            [](const char* id) { return PowerOf(id) && PowerOf(id)->IsActiveOrPaused(); });
    }

    /// The pogostick is a jump rather than a power, so it is taken from the track. A mystery pickup gives a random
    /// board only now and then, so that one is asked for.
    void Take(std::string_view channel) {
        if (channel == "PogostickStarted")
            Place("spawner_pogostick", 30);
        else if (channel == "RandomBoard")
            System<HoverboardSystem>().RequestRandomOwnedHoverboard();
        else
            Raise(channel);
        // Lets the runner reach a pogostick placed 30 ahead, and gives one power some frames
        // before the next comes or the run is ended.
        Coast(0.3f);
    }

    void ExpectNothingLeft() {
        const CharacterMotorAbilities& abilities = Character().Motor()->Abilities();
        // Compared exactly with the values stored before the first run, so an effect that is
        // undone with a rounding error fails too.
        EXPECT_EQ(abilities.JumpHeight(), _jumpHeight);
        EXPECT_EQ(abilities.MaxSpeed(), _maxSpeed);
        EXPECT_EQ(abilities.JumpLimit(), 1);
        EXPECT_EQ(Multiplier(), 1);
        EXPECT_FALSE(Character().Motor()->IsFlying());
        EXPECT_FALSE(Character().Stumble()->IsAutoReviveEnabled());
        EXPECT_FALSE(IsInvincible());
        EXPECT_FALSE(Assets::Load<ActivePowerups>("active_powerups")->DoubleCoinsPowerupActive->Value());
        const CharacterGraphicsController& graphics = *Character().Graphics();
        EXPECT_FALSE(graphics.JetpackActive());
        EXPECT_FALSE(graphics.PogostickActive());
        EXPECT_FALSE(graphics.MagnetActive());
        EXPECT_FALSE(graphics.SuperSneakersActive());
        EXPECT_FALSE(graphics.HoverboardActive());
    }

    // Both are filled in by the test body at the main menu. Until then they are 0, and
    // ExpectNothingLeft would compare with the wrong values.
    float _jumpHeight = 0;
    float _maxSpeed = 0;
};

TEST_P(EveryPair, LeavesNothingBehind) {
    // More boards than the pairs can use up, so a board is there for each double tap.
    Profile().Wallet->SetCurrency(CurrencyType::Hoverboards, 100);
    Profile().Wallet->SetCurrency(CurrencyType::Keys, 0);
    Profile().Stats->Highscore = 1'000'000; // Keeps the high-score screen out of the way.
    // So too the rewarded popups that the home screen offers from the twentieth run: their videos are used up.
    for (const char* id : {"offlineEarnings", "timedRiches", "surpriseGift", "tryItem"})
        if (const auto placement = AdPlacementsManager::GetAdPlacementData({id}))
            for (int view = 0; view < placement->SessionCap; ++view)
                AppManagers::AdPlacements().NotifyRewardedAdShown(*placement);
    ClearSpawns();
    Play("seed 2");
    // RandomBoard is not raised as a channel: Take turns it into a request to the
    // HoverboardSystem, and PogostickStarted into a pickup on the track.
    const std::array channels{"MagnetPickedUp",   "SneakersPickedUp",   "Score2XPickedUp",        "JetpackPickedUp",
                              "PogostickStarted", "PlayerDoubleTapped", "MysteryPowerupPickedUp", "RandomBoard"};
    // Read before a power has been taken, as the measure for what comes after each pair.
    _jumpHeight = Character().Motor()->Abilities().JumpHeight();
    _maxSpeed = Character().Motor()->Abilities().MaxSpeed();

    for (size_t first = 0; first < channels.size(); ++first) {
        // Starts at first, so a power is also paired with itself and two different ones meet in
        // one order only. Eight names give 8 + 7 + ... + 1 = 36 runs: magnet then sneakers is
        // played, sneakers then magnet is not.
        for (size_t second = first; second < channels.size(); ++second) {
            SCOPED_TRACE(fmt::format("{} and {}", channels[first], channels[second]));
            StartRun();
            Take(channels[first]);
            Take(channels[second]);
            End();
            // The only check for Quit. For the other endings it is the second one, made at home,
            // and catches what leaving the run might bring back.
            ExpectNothingLeft();
        }
    }
}

std::string NameOf(const testing::TestParamInfo<Ending>& info) {
    constexpr std::array names{"Quit", "Expiry", "Death"};
    // Looked up by the enumerator's value, so the names must keep the order of Ending. An ending
    // without a name makes at throw instead of reading past the array.
    return names.at(static_cast<size_t>(info.param));
}

INSTANTIATE_TEST_SUITE_P(Powers, EveryPair, testing::Values(Ending::Quit, Ending::Expiry, Ending::Death), NameOf);

} // namespace
} // namespace VORN::Tarnox

/*
 * Kills the game's process with SIGKILL at chosen moments and checks, at the next start, that the
 * profile on disk agrees with what a ledger allows. The ledgers come from MakeCrossProcess, so
 * they outlive the process that writes them. The first test keeps a range for each number while an
 * autopilot plays runs. The second records a tally of the player's holdings at the end of each
 * frame while scripted purchases and claims go through the screens. A session checks what the
 * previous one left before it writes to the ledger, and that order must hold, or the evidence is
 * gone.
 */
#include "abuse/AbuseTest.h"

#include "drive/Autopilot.h"
#include "drive/Script.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/challenges/ChallengeModel.h"
#include "records/crew/BoardsInventoryModel.h"
#include "records/crew/CharactersInventoryModel.h"
#include "records/economy/ShopModel.h"
#include "records/events/CalendarModel.h"
#include "records/events/CalendarRewardStateData.h"
#include "records/events/SeasonHuntModel.h"
#include "records/events/SeasonHuntRewardState.h"
#include "records/menus/UISeenModel.h"
#include "runner/session/CoreRunnerManager.h"
#include "runner/session/RunSessionData.h"
#include "server/Mail.h"
#include "services/accounts/AuthManager.h"
#include "ui/UIManager.h"

#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>

namespace VORN::Tarnox {
namespace {

class Kills : public AbuseTest {};

/// What the next start may find of one number: no less than was last saved, no more than was ever earned.
struct Bounds {
    // Saved can only fall here and Earned can only rise. Saved is raised elsewhere, once a write
    // has been confirmed. Spending moves the floor down: with Saved at 100 and 80 now held, the
    // next start may find 80, although 100 was once on disk.
    void See(int64_t held, int64_t earned) {
        Saved = std::min(Saved, held);
        Earned = std::max({Earned, held, earned});
    }

    // Both start at zero, which suits the high score, as the test sets that to 0 before its first
    // round. Coins and keys start from the amounts of the saved progress instead.
    int64_t Saved = 0;
    int64_t Earned = 0;
};

// Each round starts the game on what the last kill left, audits it, then plays until the next
// kill. The ledger is not reset between rounds, so the bounds follow one profile through the whole
// test.
TEST_F(Kills, BeingKilledLosesNothingBankedAndPaysNothingTwice) {
    struct Ledger {
        Bounds Coins{SavedCoins, SavedCoins}, Keys{SavedKeys, SavedKeys}, Highscore;
    };
    const auto ledger = MakeCrossProcess<Ledger>();
    ASSERT_TRUE(SaveSomeProgress());
    ASSERT_TRUE(Session([](Driver& game) {
        GoHome(game);
        // The ledger's range for the high score begins as 0 to 0, so the profile has to begin
        // there too, or the first audit would reject it. The field is set directly, hence the
        // explicit mark that makes the model due for saving.
        Profile().Stats->Highscore = 0;
        Profile().Stats->MarkAsDirty();
    }));

    const auto audit = [&](Driver& game) {
        // Being in the history is enough; the home screen need not be on top, so a popup shown
        // over it at the start does not hold up the audit.
        game.WaitUntil(
            "the home screen",
            [] { return UIManager::Instance() && UIManager::Navigation().IsInHistory("ui_main_menu_view"); }, 120);
        for (const auto& [name, bounds, found] :
             {std::tuple<const char*, Bounds*, int64_t>{"coins", &ledger->Coins, Coins()},
              {"keys", &ledger->Keys, Keys()},
              {"high score", &ledger->Highscore, Profile().Stats->Highscore}}) {
            // Below Saved, something banked was lost; above Earned, something was paid twice. Both
            // ends are allowed: with 500 saved and 540 earned, a find of 500, 520 or 540 passes
            // and 499 or 541 does not.
            Require(bounds->Saved <= found && found <= bounds->Earned,
                    fmt::format("{}: {} is not within {} to {}.", name, found, bounds->Saved, bounds->Earned));
        }
    };

    // MomentCount must stay last, as the rounds take the moments in turn by remainder. Ten rounds
    // reach each of the five moments twice, five hundred reach each a hundred times.
    enum Moment { StartUp, Running, Pausing, Crashing, Leaving, MomentCount };
    std::mt19937 random(1);
    for (int round = 0; round < (IsLong() ? 500 : 10); ++round) {
        const int moment = round % MomentCount;
        // In microseconds: up to 150 ms at start-up, so that the kill can fall anywhere in the
        // loading, and up to 10 ms at the other moments, to stay close to what was just reached.
        const std::chrono::microseconds fuse(random() % (moment == StartUp ? 150'000 : 10'000));
        const auto reach = [&](Moment reached) {
            if (reached != moment)
                return;
            // The fuse burns on a thread of its own while the game goes on, so the kill lands in
            // the middle of whatever follows the moment. The thread is detached because nobody
            // lives to join it.
            std::thread([fuse] {
                std::this_thread::sleep_for(fuse);
                // SIGKILL cannot be caught, so no destructor, exit handler or last save gets to
                // run.
                kill(getpid(), SIGKILL);
            }).detach();
        };
        const auto play = [&](Driver& game) {
            reach(StartUp);
            audit(game);

            CoreRunnerManager& runner = AppManagers::CoreRunner();
            // The wallet as it stood before the run, taken again at each run's start. The
            // callbacks below share these two by reference, so they must outlive the endless loop.
            int coinsBefore = Coins(), keysBefore = Keys();
            const auto see = [&] {
                const RunSessionData& run = runner.RunSessionData;
                // The upper bound counts what the run has collected but not yet banked. With 500
                // coins before the run and 40 picked up in it, Earned becomes at least 540 while
                // the wallet still says 500, so a bank and save just before the kill stays within
                // bounds.
                ledger->Coins.See(Coins(), coinsBefore + run.TotalCoins());
                ledger->Keys.See(Keys(), keysBefore + run.AvailableKeysForUse);
                ledger->Highscore.See(Profile().Stats->Highscore, run.Points.Current.Value());
            };
            runner.OnRunStarted.Add([&] { coinsBefore = Coins(), keysBefore = Keys(); });
            // The ledger is brought up to date before the fuse is lit. The other way round, the
            // kill could come before the run's final figures are noted.
            runner.OnRunEnded.Add([&] { see(), reach(Crashing); });
            game.OnFrameEnded.Add(see);
            // A currency can change and be saved within one frame. Looking at each update, and not
            // only at the frame's end, keeps the ledger from falling behind the disk.
            Profile().Wallet->OnCurrencyUpdated.Add([&](Currency, int, RewardOrigin) { see(); });
            AppManagers::Profiles().OnModelSaved.Add([&](ModelBase& model, bool written) {
                // Only a write that succeeded on a model not dirty again proves that the present
                // values are on disk. If the model is dirty, it has changed since, and raising the
                // floor to its newer values would demand progress that was not saved.
                if (written && !model.Dirty && &model == Profile().Wallet.get())
                    ledger->Coins.Saved = Coins(), ledger->Keys.Saved = Keys();
                if (written && !model.Dirty && &model == Profile().Stats.get())
                    ledger->Highscore.Saved = Profile().Stats->Highscore;
            });

            // This has no way out: the kill is what ends the session. A moment not reached in one
            // run comes up again in the next.
            for (;;) {
                StartRun(game);
                Autopilot().Play(game, 8);
                reach(Running);
                // Gives the Running fuse some more play to burn in before the game loses focus.
                Autopilot().Play(game, 1);
                reach(Pausing);
                game.Focus(false);
                game.Frames(10);
                GoHome(game);
                reach(Leaving);
            }
        };
        ASSERT_TRUE(Session(play, SIGKILL)) << "round " << round;
    }
    // One last start that nobody kills, to judge what the final round left behind.
    EXPECT_TRUE(Session(audit));
    EXPECT_GT(ledger->Highscore.Saved, 0) << "No run was ever banked, so nothing was proved.";
}

ProfileModel& Player() {
    return *AppManagers::Profiles().Current;
}

// The text is put together before the call, even when the condition holds, so callers in a loop
// pay for it each time.
void Insist(bool condition, const std::string& problem) {
    if (!condition)
        throw DriveException(problem);
}

/// Everything of worth that an act below pays with or gives, each counted as the player holds it.
enum Holding {
    HeldCoins,
    HeldKeys,
    EventCoins,
    Hoverboards,
    HeadStarts,
    ScoreBoosters,
    Tokens,
    BoxesWaiting,
    BoxesOpened,
    Characters,
    Boards,
    OffersBought,
    DailyVideos,
    CalendarDays,
    SeasonTokens,
    SeasonTiersUnlocked,
    SeasonTiers,
    ChallengeTiers,
    MailClaimsOpen,
    MailGifts, ///< Kept by the server: the mails that it has given this player.
    HoldingCount
};
// In the order of Holding, as Describe pairs the two by index. The array's size stops a name too
// many, but a missing one leaves an empty name at the end without any complaint.
constexpr std::array<std::string_view, HoldingCount> HoldingNames{"coins",
                                                                  "keys",
                                                                  "event coins",
                                                                  "hoverboards",
                                                                  "head starts",
                                                                  "score boosters",
                                                                  "tokens",
                                                                  "boxes waiting",
                                                                  "boxes opened",
                                                                  "characters",
                                                                  "boards",
                                                                  "offers bought",
                                                                  "daily videos",
                                                                  "calendar days",
                                                                  "season tokens",
                                                                  "season tiers unlocked",
                                                                  "season tiers claimed",
                                                                  "challenge tiers",
                                                                  "mail claims open",
                                                                  "mails given"};
using Tally = std::array<int64_t, HoldingCount>;

std::string Describe(const Tally& tally) {
    std::string text;
    for (int index = 0; index < HoldingCount; ++index)
        text += fmt::format("{}{} {}", index ? ", " : "", tally[index], HoldingNames[index]);
    return text;
}

/// The mails that the server has given, read from its own database as another process would.
int64_t MailsGivenByTheServer(const std::filesystem::path& data) {
    int64_t given = 0;
    for (const std::string& line : Server::ListMail(data, std::nullopt)) {
        const nlohmann::json mail = nlohmann::json::parse(line);
        // Counts per player, not per mail: one mail claimed by two players adds 2. A player's
        // entry without the claimed field counts as not yet given.
        for (const auto& [player, state] : mail["players"].items())
            given += state.value("claimed", false);
    }
    return given;
}

// The key plays no part, and an empty map gives 0. Calls can be nested, as for the products inside
// each promotion.
template <class Map, class Count>
int64_t SumOver(const Map& map, Count count) {
    int64_t sum = 0;
    for (const auto& [key, value] : map)
        sum += count(value);
    return sum;
}

// The number of mails comes from the caller, because it lies in the server's database and is too
// slow to read in every frame of an act that has nothing to do with mail. Everything else is read
// from the live profile.
Tally CountHoldings(int64_t mailsGiven) {
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    const WalletModel& wallet = *profile.Wallet;
    Tally tally{};
    tally[HeldCoins] = wallet.GetCurrency(CurrencyType::Coins);
    tally[HeldKeys] = wallet.GetCurrency(CurrencyType::Keys);
    tally[EventCoins] = wallet.GetCurrency(CurrencyType::EventCoins);
    tally[Hoverboards] = wallet.GetCurrency(CurrencyType::Hoverboards);
    tally[HeadStarts] = wallet.GetCurrency(CurrencyType::HeadStarts);
    tally[ScoreBoosters] = wallet.GetCurrency(CurrencyType::ScoreBoosters);
    // All tokens go into one sum, so that a reward of any kind shows as a gain. The loop takes
    // every value from SprayCan to UFO, both included, so a currency of another sort placed
    // between them would be counted too.
    for (int token = static_cast<int>(CurrencyType::SprayCan); token <= static_cast<int>(CurrencyType::UFO); ++token)
        tally[Tokens] += wallet.GetCurrency(static_cast<CurrencyType>(token));
    tally[BoxesWaiting] = std::ssize(wallet.LootboxQueue.UnopenedLootBoxes);
    tally[BoxesOpened] = SumOver(wallet.LootBoxesOpened, [](int opened) { return opened; });
    // One for the character and one for each outfit: a player with a plain character and another
    // with two outfits holds 1 + 3 = 4. Boards and their upgrades are counted the same way.
    tally[Characters] = SumOver(profile.Characters->OwnedCharacters,
                                [](const auto& owned) { return 1 + std::ssize(owned.Value->OwnedOutfits); });
    tally[Boards] = SumOver(profile.Boards->OwnedBoards,
                            [](const auto& owned) { return 1 + std::ssize(owned.Value->OwnedUpgrades); });
    const ShopModel& shop = *profile.Shop;
    // Adds up every kind of offer that can be taken only so often, so that a purchase noted twice
    // shows as a gain of 2, wherever it was noted.
    tally[OffersBought] =
        std::ssize(wallet.OwnedOnlyBuyOnceProducts) + std::ssize(shop.SocialMediaRewardsClaimed) +
        shop.AdLootBoxesClaimedCount + shop.FreeTokenBoxClaimed +
        SumOver(shop.ResolvedPromotions, [](const auto& promotion) {
            return SumOver(promotion->ProductsOffered, [](const auto& product) { return product->PurchaseCount; });
        });
    tally[DailyVideos] = profile.AdPlacement->TotalDailyCount;
    tally[CalendarDays] = SumOver(profile.Calendar->CalendarInstances, [](const auto& calendar) {
        // Counts claimed days through the projection, and the mega reward as one more: three days
        // and the mega reward make 4.
        return std::ranges::count(calendar->DailyRewardStates, CalendarRewardStatus::Claimed,
                                  [](const auto& day) { return day->Status; }) +
               (calendar->MegaRewardStatus == CalendarRewardStatus::Claimed);
    });
    tally[SeasonTokens] = profile.SeasonHunt->CollectedTokens;
    tally[SeasonTiersUnlocked] = std::ssize(profile.SeasonHunt->Rewards);
    tally[SeasonTiers] =
        std::ranges::count_if(profile.SeasonHunt->Rewards, [](const auto& tier) { return tier->IsClaimed(); });
    tally[ChallengeTiers] = SumOver(profile.Challenge->ChallengeInstances,
                                    [](const auto& challenge) { return challenge->NumClaimedReward(); });
    tally[MailClaimsOpen] = std::ssize(profile.UISeen->PendingMailClaims);
    tally[MailGifts] = mailsGiven;
    return tally;
}

/// Kept outside the game's process, so that it outlives each kill: what the player held at the end of each frame of
/// the session that was killed, which of those were saved, and which act was under way.
struct KillLedger {
    // The ledger lies in memory shared between processes, so it holds plain arrays of fixed size.
    // A vector would keep its elements on the heap of the process that was killed.
    static constexpr int MaxStates = 1024;
    static constexpr int ActCount = 9; ///< As many as `Acts` has.

    /// Once the process is gone, each of these is a profile that the next start may find.
    void See(const Tally& tally, bool settled) {
        // A frame that changes nothing adds no entry, which keeps long waits from filling the
        // ledger. The same tally with another settled flag is a new entry, as the next start
        // accepts only settled ones.
        if (StateCount > 0 && States[StateCount - 1] == tally && Settled[StateCount - 1] == settled)
            return;
        // Stopping here is better than dropping a state, since a state left out would make a sound
        // profile look wrong at the next start.
        if (StateCount == MaxStates)
            throw DriveException("The ledger is full.");
        States[StateCount] = tally;
        Settled[StateCount++] = settled;
    }

    std::array<Tally, MaxStates> States;
    std::array<bool, MaxStates> Settled; ///< No step was under way, or its payment and its goods were both there.
    int StateCount = 0;
    // An index into States, or -1 while nothing is known to be saved. States before it are too old
    // to be found again, those after it may or may not have reached the disk.
    int SavedThrough = -1; ///< The last state that was on disk whole.

    int Act = -1;     ///< Of the session that was killed.
    int Step = -1;    ///< Under way when it was killed, or -1.
    Tally StepBefore; ///< What the step started from.
    bool StepDone = false;

    std::array<int64_t, ActCount> Frames{}; ///< Each act's length, from its first round, which no fuse cuts short.
    std::array<int, ActCount> Rounds{};
    /// Of the rounds: those killed while the disk lagged behind what the player held.
    std::array<int, ActCount> KilledUnsaved{};
    // Bounds the second index of Changes, so it must be raised before an act gets a fifth step.
    // The acts below have one or two.
    static constexpr int MaxSteps = 4;
    /// From the act's first tap to the first change in each step, in frames, as its first round found.
    std::array<std::array<int64_t, MaxSteps>, ActCount> Changes{};
};

/// One act of a player who is paid or pays: a few steps, each played through the screens, and what each step pays
/// and gives.
struct Act {
    struct Step {
        std::function<void(Driver&)> Play;
        /// Whether `now` holds all that the step pays and gives, against `before`.
        std::function<bool(const Tally& before, const Tally& now)> Done;
    };

    std::string_view Name;
    /// Readies the profile for the act, as earlier play would have; not part of what is measured. False when the act
    /// cannot be played today.
    std::function<bool(Driver&)> Prepare;
    std::vector<Step> Steps;
    // Has the test send a mail before the round, and has each frame read the server's count
    // afresh.
    bool AsksTheServer = false;
};

/// Exactly these changes among the holdings listed, and with `rewarded` a gain in one that is not.
bool Changed(const Tally& before, const Tally& now, std::initializer_list<std::pair<Holding, int64_t>> exact,
             bool rewarded = false) {
    // Without `rewarded`, holdings that are not listed are not looked at. For the coin pack, keys
    // going from 30 to 20 and coins from 100 to 3100 pass, whatever else moved.
    std::array<bool, HoldingCount> listed{};
    for (const auto& [holding, change] : exact) {
        listed[holding] = true;
        if (now[holding] - before[holding] != change)
            return false;
    }
    // For rewards whose content is not known beforehand. Opening a box lists one box less waiting
    // and one more opened; two hoverboards gained besides then make it true, and no gain at all
    // makes it false.
    for (int index = 0; rewarded && index < HoldingCount; ++index) {
        if (!listed[index] && now[index] > before[index])
            return true;
    }
    return !rewarded;
}

// The text is moved into the function, which therefore owns it; the acts are played long after
// this call has returned.
std::function<void(Driver&)> Script(std::string lines) {
    return [lines = std::move(lines)](Driver& game) { Lines(game, lines); };
}

bool IsHome(const Driver& game) {
    return game.IsViewReady("ui_main_menu_view");
}

/// Back to the home screen by the back key, which buys nothing on the way; but a box waiting to be opened is opened.
void BackHome(Driver& game) {
    // Looks before it presses, so it does nothing on the home screen. The 40 frames after each
    // press let the screen change before the next look; after 40 presses it gives up and names the
    // screen it is stuck on.
    for (int tries = 0; !IsHome(game); ++tries) {
        Insist(tries < 40, "The home screen cannot be reached by going back from " +
                               std::string(UIManager::Navigation().CurrentViewId()) + ".");
        game.Back();
        game.Frames(40);
    }
}

bool Always(Driver&) {
    return true;
}

// Ends in the store, not at home, so whatever follows it must find its own way back.
constexpr auto BuyThePack = "tap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 30\n"
                            "tap-row Buy Coins ×3k\nwait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\n"
                            "wait-view ui_store_view";
bool PackPaid(const Tally& before, const Tally& now) {
    return Changed(before, now, {{HeldKeys, -10}, {HeldCoins, 3000}});
}
bool TheKeysForThePack(Driver&) {
    // Raises the keys to the pack's price but takes none away: 4 become 10, 30 stay 30.
    Player().Wallet->SetCurrency(CurrencyType::Keys, std::max(Player().Wallet->GetCurrency(CurrencyType::Keys), 10));
    return true;
}

SeasonHuntModel& Season() {
    return *Player().SeasonHunt;
}

// Gives 0 when no tier is unlocked yet.
int LastSeasonTier() {
    int last = 0;
    for (const auto& tier : Season().Rewards)
        last = std::max(last, tier->TierIndex);
    return last;
}

/// The tier whose reward the screen pays next, as older rewards come first; the last one unlocked when all are paid.
int SeasonTierToClaim() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    const Shared<SeasonHuntTier> next = hunt ? hunt->GetNextClaimableTier() : nullptr;
    return next ? next->TierIndex : LastSeasonTier();
}

// The order matters: the ledger's arrays and SeasonClaim refer to acts by index. A new act needs
// room in KillLedger::ActCount, and one put before the season claim shifts SeasonClaim as well.
const std::vector<Act>& Acts() {
    static const std::vector<Act> acts{
        {.Name = "a coin pack bought", .Prepare = TheKeysForThePack, .Steps = {{Script(BuyThePack), PackPaid}}},
        {.Name = "a box bought and opened",
         .Prepare =
             [](Driver&) {
                 Player().Wallet->SetCurrency(CurrencyType::Coins,
                                              std::max(Player().Wallet->GetCurrency(CurrencyType::Coins), 500));
                 return true;
             },
         .Steps = {{Script("tap StoreButton\nwait-view ui_store_view\nframes 30\ntap StoreTab\nframes 5\n"
                           "drag List 0 120\nframes 90\ntap-row Buy 500\nwait-view ui_open_lootbox_view"),
                    [](const Tally& before, const Tally& now) {
                        // Buying and opening are separate steps, because a box paid for and still
                        // waiting is a sound state in which a kill may leave the player.
                        return Changed(before, now, {{HeldCoins, -500}, {BoxesWaiting, 1}});
                    }},
                   {Script("frames 30\ntap Touch\nwait 3\ntap Touch\nframes 30"),
                    [](const Tally& before, const Tally& now) {
                        return Changed(before, now, {{BoxesWaiting, -1}, {BoxesOpened, 1}}, true);
                    }}}},
        {.Name = "the daily video watched",
         .Prepare =
             [](Driver& game) {
                 Player().AdPlacement->Reset();
                 game.Frames(30);
                 return true;
             },
         .Steps = {{Script("tap WatchButton\nwait 5\ntap FinishAd\nwait-view ui_get_single_reward_view\nwait 1.5\n"
                           "tap OkButton\nframes 30"),
                    [](const Tally& before, const Tally& now) {
                        return Changed(before, now, {{DailyVideos, 1}}, true);
                    }}}},
        {.Name = "the calendar's day claimed",
         .Prepare =
             [](Driver&) {
                 // Today's gift once more, as if the day had just begun.
                 for (const auto& [id, calendar] : Player().Calendar->CalendarInstances) {
                     for (const auto& day : calendar->DailyRewardStates) {
                         // Index 2 belongs to the button Day3 that the script taps, and to the
                         // weekday of the test's fixed date. All three have to change together.
                         if (day->Index == 2 && day->Status == CalendarRewardStatus::Claimed)
                             day->Status = CalendarRewardStatus::Unclaimed;
                     }
                 }
                 Player().Calendar->NotifyChanges();
                 return true;
             },
         .Steps = {{Script("tap CalendarButton\nwait-view ui_calendar_popup_view\nframes 20\ntap Day3\n"
                           "wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\nframes 30"),
                    [](const Tally& before, const Tally& now) {
                        return Changed(before, now, {{CalendarDays, 1}}, true);
                    }}}},
        {.Name = "a mail's gift claimed",
         .Prepare = Always,
         .Steps = {{Script("tap InboxButton\nwait-view ui_mailbox_view\nframes 60\ntap Mail_0\n"
                           "wait-view ui_mailbox_popup_view\nframes 60\ntap ClaimButton\n"
                           "wait-view ui_get_single_reward_view\nwait 1.5\ntap OkButton\nframes 30"),
                    [](const Tally& before, const Tally& now) {
                        // The 500 coins are those of the mail that the test sends. The zero for
                        // open claims is a demand of its own: the claim noted in the profile must
                        // be closed again by the time the step counts as done.
                        return Changed(before, now, {{MailGifts, 1}, {HeldCoins, 500}, {MailClaimsOpen, 0}});
                    }}},
         .AsksTheServer = true},
        {.Name = "a season tier skipped",
         .Prepare =
             [](Driver& game) {
                 Player().Wallet->SetCurrency(CurrencyType::Keys,
                                              std::max(Player().Wallet->GetCurrency(CurrencyType::Keys), 100));
                 Lines(game, "open ui_season_hunt_view\nwait 3");
                 // The button is sought in the screen's tree before the act is timed. Without it
                 // the test plays the season claim in this round instead.
                 const bool canSkip =
                     game.IsViewReady("ui_season_hunt_view") && game.Tree().find("\"SeasonSkip\"") != std::string::npos;
                 BackHome(game);
                 return canSkip;
             },
         .Steps = {{Script("open ui_season_hunt_view\nwait-view ui_season_hunt_view\nwait 3\ntap SeasonSkip\n"
                           "wait-view ui_skip_season_tier_view\nframes 30\ntap SkipConfirm\nwait 3"),
                    [](const Tally& before, const Tally& now) {
                        // The price is not fixed here, so any loss of keys will do, but exactly
                        // one tier must be unlocked for it.
                        return now[HeldKeys] < before[HeldKeys] && Changed(before, now, {{SeasonTiersUnlocked, 1}});
                    }}}},
        {.Name = "a season tier claimed",
         .Prepare =
             [](Driver&) {
                 // When every reward is paid, the last tier's once more, as if it had just been unlocked.
                 for (const auto& tier : Season().Rewards) {
                     // While a tier is still to be claimed, that tier is the one compared and it
                     // is not claimed, so nothing changes. Only when all are paid does the last
                     // one match and become claimable again.
                     if (tier->TierIndex == SeasonTierToClaim() && tier->IsClaimed())
                         std::ranges::fill(tier->MainRewardsStatus, SeasonRewardStatus::Unlocked);
                 }
                 Season().NotifyChanges();
                 return true;
             },
         .Steps = {{[](Driver& game) {
                        Lines(game, "open ui_season_hunt_view\nwait-view ui_season_hunt_view\nwait 3");
                        // A tap during the screen's unlock animation may go unheard, and a player taps again.
                        const std::string tier = fmt::format("SeasonTier{}", SeasonTierToClaim());
                        // Taps at most three times and watches up to 120 frames after each,
                        // leaving as soon as the reward view is ready. The tiers' states are
                        // gathered anew each time, for the message of the fourth look, which
                        // fails.
                        for (int tries = 0; !game.IsViewReady("ui_season_hunt_reward_view"); ++tries) {
                            std::string states;
                            for (const auto& unlocked : Season().Rewards) {
                                states += fmt::format(" {}:", unlocked->TierIndex);
                                for (const SeasonRewardStatus status : unlocked->MainRewardsStatus)
                                    states += std::to_string(static_cast<int>(status));
                            }
                            Insist(tries < 3, fmt::format("{} gives no reward view; the tiers:{}; the screen: {}", tier,
                                                          states, game.Tree().substr(0, 1500)));
                            game.Tap(tier);
                            for (int frame = 0; frame < 120 && !game.IsViewReady("ui_season_hunt_reward_view"); ++frame)
                                game.Frames(1);
                        }
                        Lines(game, "wait 1.5\nback\nframes 30");
                    },
                    [](const Tally& before, const Tally& now) {
                        return Changed(before, now, {{SeasonTiers, 1}}, true);
                    }}}},
        {.Name = "a challenge's tier claimed",
         .Prepare =
             [](Driver& game) {
                 Lines(game, "challenge-score dailyChallenge 3750");
                 // The tier that the act claims, once more, as if the challenge were new.
                 for (const auto& [id, challenge] : Player().Challenge->ChallengeInstances) {
                     for (const auto& tier : challenge->RewardTiers) {
                         if (id == "dailyChallenge" && tier->IsClaimed())
                             tier->State = RewardState::Unclaimed;
                     }
                 }
                 // The states were set one by one, so the change is announced by hand. The tally
                 // that the step starts from is taken later, so tiers taken back here do not count
                 // against it.
                 Player().Challenge->NotifyChanges();
                 return true;
             },
         .Steps = {{Script("open-challenge dailyChallenge\nwait-view ui_generic_challenge_popup_view\nframes 240\n"
                           "tap Tier2\nframes 30"),
                    [](const Tally& before, const Tally& now) {
                        return Changed(before, now, {{ChallengeTiers, 1}}, true);
                    }}}},
        {.Name = "a cloud save after a purchase",
         .Prepare =
             [](Driver& game) {
                 // A sign-in from an earlier round may still hold, as the profile is carried on
                 // from kill to kill.
                 if (!AppManagers::Auth().IsConnectedToAnyProvider())
                     Lines(game, "sign-in facebook Ann anns-password");
                 return TheKeysForThePack(game);
             },
         .Steps = {{Script(BuyThePack), PackPaid},
                   // A run's start uploads the profile.
                   {[](Driver& game) {
                        // The purchase before this ended in the store. This step pays nothing, so
                        // its check is true from the first frame, and a profile found after a kill
                        // in it must normally equal one of the recorded states.
                        BackHome(game);
                        Lines(
                            game,
                            "tap PlayButton\nwait-state Playing\nframes 20\ntap PauseButton\nwait-view ui_pause_view\n"
                            "frames 20\ntap QuitButton\nwait-view ui_dialog_window_popup_view\nframes 20\n"
                            "tap Negative\nwait-state MainMenu");
                        BackHome(game);
                    },
                    [](const Tally&, const Tally&) { return true; }}}},
    };
    return acts;
}

TEST_F(Kills, APlayerKilledInEveryActIsPaidAndPaysExactlyOnce) {
    const auto ledger = MakeCrossProcess<KillLedger>();
    Clock = DateTime(2026, 12, 30, 10, 0, 0, DateTimeKind::Utc);
    // Over nine acts, 36 rounds plan each act four times, the first of them uncut. One more round
    // follows, which only checks what the last kill left.
    const int rounds = IsLong() ? 1'000 : 36;
    const uint32_t seed = IsLong() ? 7 : 1;
    std::mt19937 random(seed);
    // Played in its place on a day when no season tier is left to skip.
    constexpr int SeasonClaim = 6;
    const auto started = std::chrono::steady_clock::now();

    for (int round = 0; round <= rounds; ++round) {
        const int planned = round % std::ssize(Acts());
        if (Acts()[planned].AsksTheServer)
            Server::SendMail(Data, {.To = "all", .Header = "A gift", .Attachments = {"Currency:Coins:500"}});
        // Drawn in the test's own process, so the sequence follows from the seed alone and does
        // not depend on how far a killed game got.
        const int64_t fuseFrames = random(), aim = random();
        const std::chrono::microseconds fuseDelay(random() % 4'000);
        const bool last = round == rounds;

        const auto play = [&](Driver& game) {
            // The first count must be a true one, as it is compared with the last session's. After
            // that, acts without mail reuse the number.
            bool countMail = true;
            int64_t mailsCounted = 0;
            const auto mailsGiven = [&] {
                return countMail ? mailsCounted = MailsGivenByTheServer(Data) : mailsCounted;
            };
            game.WaitUntil(
                "the home screen",
                [] { return UIManager::Instance() && UIManager::Navigation().IsInHistory("ui_main_menu_view"); }, 120);
            // What a kill cut short and the game finishes as it starts: a mail's claim, for one.
            game.WaitUntil(
                "the claims left open to be settled", [] { return Profile().UISeen->PendingMailClaims.empty(); }, 10);
            game.Frames(30);
            const Tally found = CountHoldings(mailsGiven());
            if (ledger->Act >= 0) {
                bool matches = false;
                // Starts at the last state known to be saved, as later ones may have reached the
                // disk unnoticed. With SavedThrough 3 and six states, numbers 3, 4 and 5 pass if
                // settled; finding only what state 2 held means that saved progress was lost.
                for (int index = std::max(ledger->SavedThrough, 0); index < ledger->StateCount; ++index)
                    matches |= ledger->Settled[index] && ledger->States[index] == found;
                const Act& killed = Acts()[ledger->Act];
                // The step may have been completed and saved after the last frame that the ledger
                // saw. The profile then equals no recorded state, but holds all that the step pays
                // and gives.
                matches |= ledger->Step >= 0 && !ledger->StepDone &&
                           killed.Steps[ledger->Step].Done(ledger->StepBefore, found);
                Require(
                    matches,
                    fmt::format("After {} was killed{}, the profile holds {}.\nIt was last saved holding {}.\n"
                                "It last held {}.",
                                killed.Name, ledger->Step >= 0 ? fmt::format(" in step {}", ledger->Step + 1) : "",
                                Describe(found),
                                ledger->SavedThrough >= 0 ? Describe(ledger->States[ledger->SavedThrough]) : "nothing",
                                Describe(ledger->States[ledger->StateCount - 1])));
            }
            if (last)
                return;

            // From here on every state of the profile is seen at the end of its frame, and known to be saved once each
            // model that changed has been written since.
            std::set<const ModelBase*> unsaved;
            ProfileManager& profiles = AppManagers::Profiles();
            profiles.OnAnyModelChanged.Add([&](ModelBase& model) { unsaved.insert(&model); });
            profiles.OnModelSaved.Add([&](ModelBase& model, bool written) {
                if (written && !model.Dirty)
                    unsaved.erase(&model);
            });
            // Only now, with the comparison done, may the last session's record go. No fuse is set
            // yet, so no kill can come between these lines.
            ledger->StateCount = 0;
            ledger->SavedThrough = -1;
            ledger->Act = -1;
            ledger->Step = -1;
            Insist(std::ssize(Acts()) <= KillLedger::ActCount, "The ledger has too few acts.");
            countMail = Acts()[planned].AsksTheServer;

            int64_t frame = 0, fuse = -1, start = -1;
            int act = planned;
            const auto see = [&] {
                const Tally now = CountHoldings(mailsGiven());
                // Between steps, and in a step before it changes anything or once it has paid and given all.
                bool settled = ledger->Step < 0 || now == ledger->StepBefore;
                // Noted in the first round only, and only for the first frame that differs; it
                // later tells the fuse where a step begins to write.
                if (!settled && ledger->Frames[act] == 0 && ledger->Changes[act][ledger->Step] == 0)
                    ledger->Changes[act][ledger->Step] = frame - start;
                if (ledger->Step >= 0 && Acts()[act].Steps[ledger->Step].Done(ledger->StepBefore, now))
                    ledger->StepDone = settled = true;
                ledger->See(now, settled);
                if (unsaved.empty())
                    ledger->SavedThrough = ledger->StateCount - 1;
                // The count is raised before it is compared, so a fuse of -1 or one already passed
                // is not met here.
                if (++frame != fuse)
                    return;
                // Counts the kills that really tested something: those where the disk did not yet
                // hold what the player held.
                if (ledger->SavedThrough < 0 || ledger->States[ledger->SavedThrough] != now)
                    ++ledger->KilledUnsaved[act];
                // Up to 4 ms on another thread, so that the kill falls inside the following work
                // and not always at the edge of a frame.
                std::thread([fuseDelay] {
                    std::this_thread::sleep_for(fuseDelay);
                    kill(getpid(), SIGKILL);
                }).detach();
            };
            const auto settle = [&] { game.WaitUntil("the profile to be saved", [&] { return unsaved.empty(); }); };
            game.OnFrameEnded.Add(see);
            // Counts every model as unsaved until it has been written once. With an empty set, the
            // very first frame would pass for saved without any proof.
            for (const auto& model : Profile().Models())
                model->NotifyChanges();
            BackHome(game);
            if (!Acts()[act].Prepare(game))
                act = SeasonClaim, Acts()[act].Prepare(game);
            // What was prepared must be on disk before the act is noted, or a kill could bring
            // back a profile from before the preparation.
            settle();
            ledger->Act = act;
            ++ledger->Rounds[act];

            // The fuse burns from the act's first tap: every other one for up to a quarter longer than the act's first
            // round took, the others from just before a step's first change until its files are likely written.
            const bool rehearsal = ledger->Frames[act] == 0;
            start = frame;
            const int64_t steps = std::ssize(Acts()[act].Steps);
            // If the first round took 400 frames, the fuse is 0 to 500 frames long, so some kills
            // come after the act, while its last files are written or already lie there.
            if (!rehearsal && aim % 2 == 0)
                fuse = start + fuseFrames % (ledger->Frames[act] * 5 / 4 + 1);
            else if (!rehearsal)
                fuse = start + std::max<int64_t>(ledger->Changes[act][aim / 2 % steps] - 1 + fuseFrames % 6, 0) + 1;
            for (int step = 0; step < std::ssize(Acts()[act].Steps); ++step) {
                const Act::Step& current = Acts()[act].Steps[step];
                // The three fields are set in this order because the frame watcher reads the first
                // two only once Step is no longer -1.
                ledger->StepBefore = ledger->States[ledger->StateCount - 1];
                ledger->StepDone = false;
                ledger->Step = step;
                current.Play(game);
                const Tally now = CountHoldings(mailsGiven());
                Require(current.Done(ledger->StepBefore, now),
                        fmt::format("Step {} of {} did not pay and give what it should: it holds {}, from {}.",
                                    step + 1, Acts()[act].Name, Describe(now), Describe(ledger->StepBefore)));
                ledger->Step = -1;
            }
            settle();
            // Includes the wait for the last save, so fuses measured by it can also burn out
            // during the writing.
            if (rehearsal)
                ledger->Frames[act] = frame - start;
            // Sees to it that every round ends in a kill: the first round of an act has no fuse,
            // and a fuse of length 0 has been missed. Both go off with the next frame.
            if (fuse <= frame)
                fuse = frame + 1;
            for (;;)
                game.Frames(1);
        };
        ASSERT_TRUE(Session(play, last ? 0 : SIGKILL)) << fmt::format("seed {}, round {}", seed, round);
    }
    std::string figures =
        fmt::format("{} kills in {:.0f} s:", rounds,
                    std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    for (int act = 0; act < std::ssize(Acts()); ++act) {
        figures += fmt::format("\n  {}: {} kills, {} of them while the disk lagged behind", Acts()[act].Name,
                               ledger->Rounds[act], ledger->KilledUnsaved[act]);
    }
    // Puts the figures into the test's report as well, where they remain when the output is gone.
    RecordProperty("figures", figures);
    std::cout << figures << std::endl;
}

} // namespace
} // namespace VORN::Tarnox

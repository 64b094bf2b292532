/*
 * Tests the weekend hunt in which names are spelled letter by letter, by feeding the manager
 * letters, skips, clock changes, merges and old saves. The profile's model stores the position as
 * a name index and a letter index, along with the rewards still to be shown, while the manager
 * supplies the sequence of names for the current weekend. The two must agree after each event, so
 * most checks read both, and the wallet where something is paid.
 */
#include "game_support/MetaTest.h"
#include "meta/economy/DataProcessor.h"
#include "meta/events/EventsProfileState.h"
#include "meta/events/hunts/CharacterHuntManager.h"
#include "profile/ProfileManager.h"
#include "profile/imports/ProfileImports.h"
#include "profile/imports/ProfileLegacy.h"
#include "profile/imports/ProfileLegacyModelMigrator.h"
#include "profile/imports/ProfileLegacyState.h"
#include "profile/versioning/ModelMigrators.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "records/events/CharacterHuntModel.h"

namespace VORN::Tarnox {

namespace {

using Names = std::vector<std::string>;

/// The shipped weekend: Saturday 11 January 2025 is in the weekend slot's 53rd occurrence.
class CharacterHunt : public MetaTest {
protected:
    static constexpr const char* Saturday = "2025-01-11T10:00";

    static CharacterHuntManager& Manager() { return AppManagers::CharacterHunt(); }
    // Fetched through the profile at each call, since a test may put another model in its place.
    CharacterHuntModel& Model() const { return *Profile->CharacterHunt; }
    int Keys() const { return Profile->Wallet->GetCurrency(CurrencyType::Keys); }

    /// Moves the clock and processes the game data, as the next-event handler does when a slot turns over.
    void Process(std::string_view localTime) {
        // The order matters: the data is prepared for the time on the clock, and Refresh then lets
        // the manager take up what was prepared.
        SetTime(localTime);
        DataProcessor::ProcessPreparedData();
        Manager().Refresh();
    }
    void StartOnSaturday() {
        SetTime(Saturday);
        Start();
    }
    /// Picks up the letters of the current name, saying which were met.
    static std::string Spell() {
        std::string letters;
        // The length is taken once, before the first letter. Completing a name moves CurrentWord
        // on to the next, so a loop that asked again would carry on into that name.
        for (size_t left = Manager().CurrentWord().size(); left > 0; --left) {
            if (const auto letter = Manager().GetCurrentLetter())
                letters += *letter;
            Manager().CharacterHuntLetterPickedUp();
        }
        return letters;
    }
    void GiveKeys(int keys) {
        // Emptied before the keys are added, so the wallet ends with exactly the given number: 7
        // after a wallet of 2 is 7 and not 9.
        Profile->Wallet->RemoveCurrency(CurrencyType::Keys);
        Profile->Wallet->AddCurrency(CurrencyType::Keys, keys, RewardOrigin::Default);
    }
};

TEST_F(CharacterHunt, ACompletedNamePaysABoxThatRemembersItAndMovesOn) {
    StartOnSaturday();
    std::vector<std::string> raised;
    struct : Trackable {
    } listener;
    Manager().OnCharacterHuntProgress.Add(&listener, [&] { raised.push_back("progress"); });
    // The handler notes the name that it sees as current. After "brisk" this is "frost", so the
    // manager has already moved on when the event is raised, and the finished name must be read
    // from LastCharacterCompleted.
    Manager().OnCharacterHuntCompleted.Add(&listener,
                                           [&] { raised.push_back("completed " + Manager().CurrentWord()); });

    // Filler index 4 of three fillers starts at the second.
    EXPECT_EQ(Manager().GetCharacterSet(), (Names{"brisk", "frost", "riff", "tempo"}));
    EXPECT_EQ(Manager().GetCharacterHuntEventId(), "zodovEzuzavo");
    // The comparison ignores case, and only the name being spelled counts, not a later one in the
    // sequence.
    EXPECT_TRUE(Manager().IsCurrentHuntCharacter("BRISK"));
    EXPECT_FALSE(Manager().IsCurrentHuntCharacter("frost"));
    const size_t boxes = Profile->Wallet->LootboxQueue.UnopenedLootBoxes.size();

    EXPECT_EQ(Spell(), "brisk");
    // Each of the five letters raises progress, the last one too, and the completion comes after
    // it.
    EXPECT_EQ(raised, (Names{"progress", "progress", "progress", "progress", "progress", "completed frost"}));
    EXPECT_EQ(Manager().LastCharacterCompleted, "brisk");
    ASSERT_EQ(Profile->Wallet->LootboxQueue.UnopenedLootBoxes.size(), boxes + 1);
    EXPECT_EQ(Profile->Wallet->LootboxQueue.UnopenedLootBoxes.back()->Origin, RewardOrigin::ZodovEzuzavo);
    EXPECT_EQ(Model().CurrentWordIndex, 1);
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    EXPECT_TRUE(Model().HasCompletedPreviousCharacter);
    EXPECT_TRUE(Manager().IsCurrentHuntCharacter("frost"));

    // A second name before the first box is opened: the oldest is shown first.
    EXPECT_EQ(Spell(), "frost");
    // The entries are indexes into the sequence, 0 for "brisk" and 1 for "frost". They are handed
    // out from the front, and -1 says that none is left.
    EXPECT_EQ(Model().PendingCharacterRewards, (std::vector<int>{0, 1}));
    EXPECT_EQ(Manager().HandleCharacterHuntRewardClaimed(), 0);
    EXPECT_EQ(Manager().HandleCharacterHuntRewardClaimed(), 1);
    EXPECT_EQ(Manager().HandleCharacterHuntRewardClaimed(), -1);

    // The last name stays completed, and a further letter does nothing.
    EXPECT_EQ(Spell(), "riff");
    EXPECT_EQ(Spell(), "tempo");
    // Other names reset the letter index to 0 when completed. The last has no successor, so the
    // name index stays at 3 and the letter index rests at 5, the length of "tempo", which is how a
    // finished hunt is recognised.
    EXPECT_EQ(Model().CurrentWordIndex, 3);
    EXPECT_EQ(Model().CurrentLetterIndex, 5);
    EXPECT_TRUE(Manager().HasCompletedHunt());
    EXPECT_FALSE(Manager().IsCurrentHuntCharacter("tempo"));
    Manager().CharacterHuntLetterPickedUp();
    // The two entries are those of "riff" and "tempo"; the extra letter must not add a third.
    EXPECT_EQ(Model().PendingCharacterRewards.size(), 2u);
}

TEST_F(CharacterHunt, ASkipCostsItsKeysAndPaysNothingButNeverOnTheLastName) {
    StartOnSaturday();
    ASSERT_TRUE(Manager().GetCharacterHuntSkipCost());
    EXPECT_EQ(Manager().GetCharacterHuntSkipCost()->Value, 3);
    // One letter and a set flag give the skip something to clear: both must be back at their
    // starting values afterwards.
    Manager().CharacterHuntLetterPickedUp();
    Model().HasCompletedPreviousCharacter = true;

    GiveKeys(2);
    // Two keys against a price of 3: the refusal must leave both the wallet and the name as they
    // were.
    EXPECT_EQ(Manager().TrySkipWithCurrency(), CharacterHuntManager::SkipResult::NotEnoughCurrency);
    EXPECT_EQ(Keys(), 2);
    EXPECT_EQ(Manager().CurrentWord(), "brisk");

    GiveKeys(7);
    const size_t boxes = Profile->Wallet->LootboxQueue.UnopenedLootBoxes.size();
    EXPECT_EQ(Manager().TrySkipWithCurrency(), CharacterHuntManager::SkipResult::Skipped);
    // 7 less the price of 3.
    EXPECT_EQ(Keys(), 4);
    EXPECT_EQ(Manager().CurrentWord(), "frost");
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    EXPECT_FALSE(Model().HasCompletedPreviousCharacter);
    EXPECT_TRUE(Model().PendingCharacterRewards.empty());
    EXPECT_EQ(Profile->Wallet->LootboxQueue.UnopenedLootBoxes.size(), boxes);

    // This call moves on without charging, from "frost" to "riff" to "tempo", and the keys stay at
    // 4. Payment belongs to TrySkipWithCurrency.
    Manager().CharacterHuntCharacterSkipped();
    Manager().CharacterHuntCharacterSkipped();
    EXPECT_EQ(Manager().CurrentWord(), "tempo");
    EXPECT_FALSE(Manager().CanSkipCharacter());
    EXPECT_FALSE(Manager().IsSkipByAdOffered());
    EXPECT_EQ(Manager().TrySkipWithCurrency(), CharacterHuntManager::SkipResult::Unavailable);
    // On the last name even the direct call does nothing, so the index cannot run past the
    // sequence.
    Manager().CharacterHuntCharacterSkipped();
    EXPECT_EQ(Keys(), 4);
    EXPECT_EQ(Model().CurrentWordIndex, 3);
    EXPECT_TRUE(Manager().IsCurrentHuntCharacter("tempo"));
}

// A skip from a panel left open past the event's end used to store the cap of an empty sequence, -1, after payment.
TEST_F(CharacterHunt, TheSameWeekendKeepsItsProgressTheNextStartsAfreshAndNoneInBetweenCanBeSkipped) {
    StartOnSaturday();
    // Leaves a position with something in each field: name 1, letter 1 and the reward of name 0
    // still to be shown.
    Spell();
    Manager().CharacterHuntLetterPickedUp();
    // Midnight passes within the weekend, which is still the same occurrence, so the position must
    // not be reset.
    Process("2025-01-12T00:00:10");
    EXPECT_EQ(Manager().CurrentWord(), "frost");
    EXPECT_EQ(Model().CurrentLetterIndex, 1);
    EXPECT_EQ(Model().PendingCharacterRewards, std::vector<int>{0});

    Process("2025-01-13T09:00");
    EXPECT_TRUE(Manager().GetCharacterSet().empty());
    EXPECT_EQ(Manager().CurrentWord(), "");
    EXPECT_FALSE(Manager().HasCurrentLetter());
    EXPECT_FALSE(Manager().IsCurrentHuntCharacter("frost"));
    // Enough for the price of 3, so the refusal comes from there being no event and not from the
    // wallet.
    GiveKeys(5);
    EXPECT_EQ(Manager().TrySkipWithCurrency(), CharacterHuntManager::SkipResult::Unavailable);
    Manager().CharacterHuntCharacterSkipped();
    EXPECT_EQ(Keys(), 5);
    // Between weekends the sequence is empty but the stored position is left alone; it is cleared
    // only when the next occurrence begins.
    EXPECT_EQ(Model().CurrentWordIndex, 1);

    Process("2025-01-18T09:00");
    EXPECT_EQ(Manager().CurrentWord(), "brisk");
    EXPECT_EQ(Model().CurrentWordIndex, 0);
    EXPECT_EQ(Model().CurrentLetterIndex, 0);
    EXPECT_TRUE(Model().PendingCharacterRewards.empty());
    // The model remembers the start of its occurrence, here local midnight on Saturday the 18th,
    // which ties the stored position to one weekend.
    EXPECT_EQ(Model().CurrentEventStart, DateTime(2025, 1, 18, 0, 0, 0, DateTimeKind::Local));
}

// A merge used to leave the name of one copy paired with the letters of the other.
TEST_F(CharacterHunt, AMergeTakesTheNameWithItsLetters) {
    StartOnSaturday();
    // Written straight into the model, as a merge would do. Index 2 is "riff" and letter 3 its
    // last "f", so a pair mixed from two copies would give another name or letter.
    Model().CurrentWordIndex = 2;
    Model().CurrentLetterIndex = 3;
    AppManagers::Profiles().NotifyProfileMerged();
    EXPECT_EQ(Manager().CurrentWord(), "riff");
    EXPECT_EQ(Manager().GetCurrentLetter(), 'f');
    // A stored index past the sequence names nobody.
    Model().CurrentWordIndex = 9;
    AppManagers::Profiles().NotifyProfileMerged();
    EXPECT_EQ(Manager().CurrentWord(), "");
    EXPECT_TRUE(Manager().HasCompletedHunt());
}

// One case: the hunt data to put in place, the names that should remain, and a label.
struct BadSet {
    const char* Hunt;
    Names Sequence;
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
};

class BadCharacterSets : public CharacterHunt, public testing::WithParamInterface<BadSet> {};

TEST_P(BadCharacterSets, GiveNoHuntOrLeaveTheBadNameOut) {
    Change("hunts", GetParam().Hunt);
    StartOnSaturday();
    EXPECT_EQ(Manager().GetCharacterSet(), GetParam().Sequence);
    Manager().CharacterHuntLetterPickedUp();
    // With no sequence the letter just picked up must leave the index at 0. Where a good name
    // remains, the letter may count, so nothing is checked.
    if (GetParam().Sequence.empty()) {
        EXPECT_FALSE(Manager().HasCurrentLetter());
        EXPECT_EQ(Model().CurrentLetterIndex, 0);
    }
}

// The first two cases leave no sequence at all. In the third the digit in "Fr0st" costs only that
// name its place, and "riff" still makes a hunt.
INSTANTIATE_TEST_SUITE_P(
    Hunts, BadCharacterSets,
    testing::Values(
        BadSet{R"({"characterHunt": {"fillerCharacters": {"id": "fillers", "characters": []}}})",
               {},
               "FreePlacesWithoutFillers"},
        BadSet{R"({"characterHunt": {"characterSets": [{"id": "other", "characters": ["frost"]}]}})", {}, "NoSuchSet"},
        BadSet{R"({"characterHunt": {"characterSets": [{"id": "weekend", "characters": ["Fr0st", "riff"]}]}})",
               {"riff"},
               "NameNotOfLetters"}),
    [](const testing::TestParamInfo<BadSet>& info) { return info.param.Name; });

TEST_F(CharacterHunt, AnOldSaveKeepsItsWeekendOnlyWhileThatOccurrenceIsOn) {
    StartOnSaturday();
    const ModelMigrators migrators;
    const EventsProfileState events;
    const ProfileLegacyModelMigrator migrator(migrators, events);
    // An old save is imported before the game data is first processed.
    Manager().ClearEventData();
    // Occurrence 53 is the one that the fixture's Saturday falls in, and 52 is the one before it.
    for (const auto& [occurrence, kept] : std::vector<std::pair<int, bool>>{{53, true}, {52, false}}) {
        ProfileLegacyState old;
        old.CharacterHuntInfo = {.CurrentOccurrence = occurrence,
                                 .CurrentWordIndex = 2,
                                 .CurrentLetterIndex = 1,
                                 .PendingCharacterRewards = {1}};
        // Only the hunt is taken from the migrated profile; the rest of the running profile stays
        // as it is.
        Profile->CharacterHunt = migrator.From(old)->CharacterHunt;
        // The previous pass ended with processed event data, so it is cleared again and each
        // import meets the manager in the same state.
        Manager().ClearEventData();
        // Processing decides what becomes of the import: occurrence 53 matches and keeps name 2,
        // letter 1 and the reward 1, while 52 does not and starts from 0, 0 and no rewards.
        Process("2025-01-11T12:00");
        EXPECT_EQ(Model().CurrentWordIndex, kept ? 2 : 0) << occurrence;
        EXPECT_EQ(Model().CurrentLetterIndex, kept ? 1 : 0) << occurrence;
        EXPECT_EQ(Model().PendingCharacterRewards, kept ? std::vector<int>{1} : std::vector<int>{}) << occurrence;
    }
}

} // namespace

} // namespace VORN::Tarnox

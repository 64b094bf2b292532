#include "content/gamedata/GameDataManager.h"
#include "game_support/MetaTest.h"
#include "meta/economy/DataProcessor.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/events/live/MutatorManager.h"
#include "records/AppManagers.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "records/crew/CharacterData.h"
#include "records/crew/CharacterDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/LootTableDataCollection.h"
#include "records/events/SchedulerData.h"
#include "records/events/TimeSlotStatus.h"

namespace VORN::Tarnox {

namespace {

class LiveEvents : public MetaTest {
protected:
    static LiveEventsManager& Manager() { return AppManagers::LiveEvents(); }

    /// Moves the clock and processes the game data, as the next-event handler does when a slot turns over.
    void Process(std::string_view localTime) {
        SetTime(localTime);
        DataProcessor::ProcessPreparedData();
    }
    static std::string DailyEvent() {
        const Shared<LiveEventInstance> event = Manager().GetActiveDailyEvent();
        return event ? event->EventId : "none";
    }
    /// The largest coin amount that a table can pay.
    static int Jackpot(std::string_view tableId) {
        int largest = 0;
        for (const auto& entry : GameDataManager::Instance().LootTables()->GetLootTableData(tableId)->Entries)
            if (entry->ID == "Coins")
                largest = std::max(largest, entry->Max);
        return largest;
    }
    static Shared<CharacterData> Character(std::string_view id) {
        return GameDataManager::Instance().Characters()->GetCharacter(id);
    }
};

TEST_F(LiveEvents, EachDayOfTheWeekHasItsOwnDailyEvent) {
    Start();
    const std::pair<const char*, const char*> week[] = {
        {"2025-01-06T12:00", "mysteryMonday"}, {"2025-01-07T00:30", "terrificTuesday"},
        {"2025-01-08T23:59", "wildWednesday"}, {"2025-01-09T12:00", "characterThursday"},
        {"2025-01-10T12:00", "fastFriday"},    {"2025-01-11T12:00", "zodovEzuzavo"},
        {"2025-01-12T23:00", "zodovEzuzavo"},  {"2025-01-13T01:00", "mysteryMonday"},
    };
    for (const auto& [time, id] : week) {
        Process(time);
        EXPECT_EQ(DailyEvent(), id) << time;
        EXPECT_EQ(Manager().GetEventsHappening().size(), 1u) << time;
        EXPECT_EQ(Manager().GetLatestEventId(), id) << time;
        EXPECT_TRUE(Manager().IsDailyEvent(id));
    }
    // A future day is named without processing; midnight, the end of one occurrence and the start of the next, is in
    // neither.
    const Shared<LiveEventInstance> tuesday = Manager().EventHappeningAt(DateTime(2025, 1, 14, 9, 0, 0));
    ASSERT_TRUE(tuesday);
    EXPECT_EQ(tuesday->EventId, "terrificTuesday");
    EXPECT_FALSE(Manager().EventHappeningAt(DateTime(2025, 1, 14, 0, 0, 0)));
}

// An ended event used to keep its jackpots and mutators until the game restarted.
TEST_F(LiveEvents, AnEndedEventTakesItsMutatorsAndJackpotsWithIt) {
    Start();
    EXPECT_TRUE(AppManagers::Mutators().IsMutatorActive(MutatorManager::MysteryMutatorId));
    EXPECT_TRUE(Manager().IsEventSpawnID("spawn_mystery_power"));
    EXPECT_EQ(Jackpot("mysteryBox_loottable"), 100000);

    Process("2025-01-07T12:00");
    EXPECT_FALSE(AppManagers::Mutators().IsMutatorActive(MutatorManager::MysteryMutatorId));
    EXPECT_TRUE(Manager().EventSpawnSets.empty());
    EXPECT_EQ(Jackpot("mysteryBox_loottable"), 250000);
    EXPECT_EQ(Jackpot("super_mysteryBox_loottable"), 500000);
    ASSERT_TRUE(Manager().GetMegaJackpotRewardEntry(Manager().GetLatestEventId()));
    EXPECT_EQ(Manager().GetMegaJackpotRewardEntry("terrificTuesday")->Max, 250000);
    EXPECT_EQ(Manager().GetSuperMegaJackpotRewardEntry("terrificTuesday")->Max, 500000);

    // Processed twice on one day, the override is not stacked on itself.
    Process("2025-01-07T18:00");
    Process("2025-01-08T12:00");
    EXPECT_EQ(Jackpot("mysteryBox_loottable"), 100000);
    EXPECT_EQ(Jackpot("super_mysteryBox_loottable"), 100000);
    EXPECT_FALSE(Manager().GetMegaJackpotLootTableOverride("terrificTuesday"));
    EXPECT_FALSE(Manager().GetMegaJackpotRewardEntry("terrificTuesday"));
}

TEST_F(LiveEvents, WildWednesdayAddsItsProductAndMarksItsCharacter) {
    Start();
    EXPECT_FALSE(Manager().IsEventCharacter(*Character("boltbot")));
    Process("2025-01-08T12:00");
    EXPECT_TRUE(Manager().IsProductEvent("wildWednesday"));
    EXPECT_EQ(Manager().GetProductsForEvent("wildWednesday"), std::vector<std::string>{"boltbot"});
    std::string eventId;
    EXPECT_TRUE(Manager().IsEventCharacter(*Character("boltbot"), eventId));
    EXPECT_EQ(eventId, "wildWednesday");
    EXPECT_FALSE(Manager().IsEventCharacter(*Character("tagger"), eventId));
    EXPECT_EQ(eventId, "");
    EXPECT_FALSE(Manager().GetProductsForEvent("characterThursday"));
}

TEST_F(LiveEvents, ADailyEventWinsOverOthersOnTheSameCharacter) {
    // Another event beside the daily one, on the same character.
    Change("liveEvents", R"({"liveEvents": {"festival": {"timeSlot": "weekly", "recurringData": [)"
                         R"({"multipliers": [{"type": "Character", "id": "tempo", "value": 5}]}]}}})");
    Start();
    Process("2025-01-09T12:00");
    // The third of its occurrences' characters, 53 weeks after the first.
    const Shared<TemporaryMultiplierData> multiplier = Manager().GetEventCharacterMultiplierData("characterThursday");
    ASSERT_TRUE(multiplier);
    EXPECT_EQ(multiplier->Id, "tempo");
    EXPECT_EQ(DailyEvent(), "characterThursday");
    EXPECT_EQ(Manager().GetMainEventForCharacter(*Character("tempo"))->EventId, "characterThursday");
    EXPECT_FALSE(Manager().GetMainEventForCharacter(*Character("riff")));
    // The weekly slot started on Monday, so Thursday's is the latest.
    EXPECT_EQ(Manager().GetLatestEventId(), "characterThursday");

    EXPECT_EQ(Manager().GetEventDisplayName("nosuchevent"), "");
    EXPECT_EQ(Manager().GetTimeStatusForEvent("nosuchevent"), TimeSlotStatus::NotHappening);
    EXPECT_FALSE(Manager().GetEventData("nosuchevent"));
}

/// Two more events beside Character Thursday: the festival marks its character and board, the fair the same board.
/// An item names the first happening event that affects it; its main event is the daily one, else the last.
TEST_F(LiveEvents, AnItemNamesTheFirstEventThatAffectsItAndItsMainEventIsTheDailyOneElseTheLast) {
    Change("liveEvents",
           R"({"liveEvents": {)"
           R"("festival": {"timeSlot": "weekly", "recurringData": [{"multipliers": [)"
           R"({"type": "Character", "id": "tempo", "value": 5}, {"type": "Hoverboard", "id": "comet", "value": 2}]}]},)"
           R"("fair": {"timeSlot": "weekly", "recurringData": [{"multipliers": [)"
           R"({"type": "Hoverboard", "id": "comet", "value": 3}]}]}}})");
    Start();
    Process("2025-01-09T12:00");
    ASSERT_EQ(Manager().GetEventsHappening().size(), 3u);
    const Shared<BoardData> comet = GameDataManager::Instance().Boards()->GetBoard("comet");
    ASSERT_TRUE(comet);

    std::string eventId;
    EXPECT_TRUE(Manager().IsEventCharacter(*Character("tempo"), eventId));
    EXPECT_EQ(eventId, "characterThursday");
    EXPECT_TRUE(Manager().IsEventBoard(*comet, eventId));
    EXPECT_EQ(eventId, "festival");
    EXPECT_EQ(Manager().GetMainEventForCharacter(*Character("tempo"))->EventId, "characterThursday");
    EXPECT_EQ(Manager().GetMainEventForBoard(*comet)->EventId, "fair");
    EXPECT_FALSE(Manager().IsEventBoard(*GameDataManager::Instance().Boards()->GetBoard("manta"), eventId));
    EXPECT_EQ(eventId, "");
}

} // namespace

} // namespace VORN::Tarnox

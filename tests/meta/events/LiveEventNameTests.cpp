/*
 * Follows the daily event's id and display name in a game on the main menu while the clock moves
 * from Tuesday to Thursday and the language then changes to German.
 */
#include "game_support/GameTest.h"
#include "meta/events/live/LiveEventInstance.h"
#include "meta/events/live/LiveEventsManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"

namespace VORN::Tarnox {
namespace {

class LiveEventNames : public GameTest {
protected:
    static LiveEventsManager& Events() { return AppManagers::LiveEvents(); }
    static std::string DailyEvent() {
        const Shared<LiveEventInstance> event = Events().GetActiveDailyEvent();
        return event ? event->EventId : "none";
    }
};

// The game starts on a Tuesday; at midnight the menu turns the day over by itself.
TEST_F(LiveEventNames, TheDaysEventIsNamedInTheLanguageAndThursdaysAfterItsCharacter) {
    LaunchReturning();
    Play("wait-view ui_main_menu_view");
    EXPECT_EQ(DailyEvent(), "terrificTuesday");
    EXPECT_EQ(Events().GetEventDisplayName("terrificTuesday"), "Terrific Tuesday");

    // 48 hours lead from Tuesday to Thursday; the frames that follow give the menu time to turn
    // the day over before the event is read.
    Game->AdvanceClock(TimeSpan::FromHours(48));
    Play("frames 120");
    ASSERT_EQ(DailyEvent(), "characterThursday");
    const Shared<TemporaryMultiplierData> multiplier = Events().GetEventCharacterMultiplierData("characterThursday");
    ASSERT_TRUE(multiplier);
    EXPECT_EQ(multiplier->Id, "tempo");
    // The word before the weekday is the name of the multiplier's character, and it stays in front
    // in German below.
    EXPECT_EQ(Events().GetEventDisplayName("characterThursday"), "Tempo Thursday");
    EXPECT_EQ(AppManagers::ScoreMultiplier().GetCharacterEventMultiplierValue("tempo", "characterThursday"), 3);

    Play("language de\nframes 30");
    EXPECT_EQ(Events().GetEventDisplayName("characterThursday"), "Tempo Donnerstag");
}

} // namespace
} // namespace VORN::Tarnox

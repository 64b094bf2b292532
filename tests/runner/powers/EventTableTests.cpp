/*
 * Checks that a table of ids and event channels raises the right channel and keeps its pairs
 * together when edited. The fixture authors the table as YAML, loads it through a small reflected
 * asset and counts how often the two channels are raised. The tests work on the fixture's own
 * Table member.
 */
#include "engine/assets/Assets.h"
#include "foundation/signals/EventChannel.h"
#include "runner/powers/pickups/StringsToEventChannels.h"
#include "support/EngineTest.h"

namespace VORN::Tarnox {

struct EventTableHolder : DataAsset {
    StringsToEventChannels Table;
};
VORN_REFLECT(EventTableHolder, DataAsset) {
    FIELD(Table);
}

namespace {

class EventTable : public EngineTest, public Trackable {
protected:
    void SetUp() override {
        // Ids and channels pair up by position. Jetpack stands at 0 with its own channel and at 2
        // with the magnet's; hoverboard at 3 has no partner, as there are only three channels.
        Author("event_table.assets.yaml", R"(
jetpack_channel: {type: EventChannel}
magnet_channel: {type: EventChannel}
bonuses: {type: EventTableHolder, table: {ids: [jetpack, magnet, jetpack, hoverboard], eventChannels: [jetpack_channel, magnet_channel, magnet_channel]}}
)");
        Table = Assets::Load<EventTableHolder>("bonuses")->Table;
        for (const auto& [name, count] : {std::pair{"jetpack_channel", &Jetpacks}, {"magnet_channel", &Magnets}}) {
            // Captures the pointer by value, so the counter can still be reached after the loop
            // variables are gone.
            Assets::Load<EventChannel>(name)->AddListener(this, [count] { ++*count; });
        }
    }

    StringsToEventChannels Table;
    int Jetpacks = 0;
    int Magnets = 0;
};

TEST_F(EventTable, RaisesTheChannelOfAnIdsFirstEntryAndNothingForAnIdWithout) {
    EXPECT_TRUE(Table.TryInvokeEvent("jetpack"));
    EXPECT_TRUE(Table.TryInvokeEvent("magnet"));
    EXPECT_FALSE(Table.TryInvokeEvent("hoverboard")); // listed, but the data gives it no channel
    EXPECT_FALSE(Table.TryInvokeEvent("headstart"));
    EXPECT_FALSE(Table.TryInvokeEvent("Jetpack"));
    EXPECT_EQ(Jetpacks, 1);
    EXPECT_EQ(Magnets, 1);
}

TEST_F(EventTable, EditsKeepEachIdWithItsChannel) {
    // The entries run from 0 to 3, so -1 and 4 lie just outside and must change nothing.
    Table.RemoveBindingAtIndex(-1);
    Table.RemoveBindingAtIndex(4);
    EXPECT_EQ(Table.GetEventChannel("jetpack"), Assets::Load<EventChannel>("jetpack_channel"));

    // Jetpack's second entry now becomes its first. Had only the id gone, magnet would stand
    // beside jetpack_channel, which the second check would catch.
    Table.RemoveBindingAtIndex(0);
    EXPECT_EQ(Table.GetEventChannel("jetpack"), Assets::Load<EventChannel>("magnet_channel"));
    EXPECT_EQ(Table.GetEventChannel("magnet"), Assets::Load<EventChannel>("magnet_channel"));

    Table.AddBinding();
    EXPECT_EQ(Table.GetEventChannel(""), nullptr);
    Table.ClearBindings();
    EXPECT_FALSE(Table.TryInvokeEvent("magnet"));
    EXPECT_EQ(Magnets, 0);
}

} // namespace
} // namespace VORN::Tarnox

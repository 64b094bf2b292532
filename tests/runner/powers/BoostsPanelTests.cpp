/*
 * Checks what the store's Boosts tab shows to a player who already has some upgrades. The fixture
 * brings a returning player to the main menu; the test then upgrades two power-ups, opens the tab
 * by script and reads the cards from the live scene. Single-use products are compared by id and
 * order, upgrade cards by which of their child objects are active.
 */
#include "engine/scene/Scene.h"
#include "game_support/GameTest.h"
#include "meta/store/widgets/ProductWidget.h"
#include "records/economy/ProductData.h"
#include "records/powers/UpgradesModel.h"
#include "runner/powers/BoostsPanel.h"
#include "runner/powers/PowerupUpgradeProductWidget.h"

namespace VORN::Tarnox {
namespace {

class Boosts : public GameTest {
protected:
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
    }
};

TEST_F(Boosts, TheBoostsTabSellsTheSingleUseBoostsAndEachPowerUpsNextLevelUntilTheLast) {
    // Done before the store opens; the marker counts below rest on these levels, 2 for the jetpack
    // and 6 for the magnet.
    Profile().Upgrades->UpgradePowerupLevel("jetpack", 2, RewardOrigin::Default);
    Profile().Upgrades->UpgradePowerupLevel("magnet", 6, RewardOrigin::Default);
    Play("frames 30\ntap StoreButton\nwait-view ui_store_view\nframes 30\ntap BoostsTab\nframes 5");
    const Ref<BoostsPanel> boosts = Scene::FindComponent<BoostsPanel>();
    ASSERT_TRUE(boosts);
    std::vector<std::string> singles;
    for (const Ref<ProductWidget>& card : boosts->BoostWidgets())
        singles.push_back(card->ProductData() ? card->ProductData()->Id : "");
    EXPECT_THAT(singles,
                testing::ElementsAre("hoverboard_single", "headstart_single", "scoreBooster_single", "mystery_box"));

    // Returns a reference, which cannot be empty, so an unknown id throws and fails the test.
    const auto card = [&](std::string_view upgrade) -> SceneObject& {
        for (const Ref<PowerupUpgradeProductWidget>& each : boosts->UpgradeWidgets())
            if (each->UpgradeId() == upgrade)
                return each->Owner();
        throw std::runtime_error("no card for " + std::string(upgrade));
    };
    const auto shown = [](SceneObject& card, const std::string& path) {
        return card.GetTransform().Find(path)->Owner().ActiveInHierarchy();
    };
    const auto markers = [&](SceneObject& upgrade, const char* state) {
        int count = 0;
        // Levels count from 1, so the first path is Levels/L1/Owned. Each active marker adds 1 to
        // the count, each hidden one 0.
        for (int level = 1; level <= BoostsPanel::MaxUpgradeLevel; ++level)
            count += shown(upgrade, "Levels/L" + std::to_string(level) + "/" + state);
        return count;
    };
    SceneObject& jetpack = card("jetpack");
    EXPECT_EQ(markers(jetpack, "Owned"), 2);
    EXPECT_EQ(markers(jetpack, "Next"), 1);
    EXPECT_TRUE(shown(jetpack, "Buy"));
    EXPECT_FALSE(shown(jetpack, "Maxed"));
    SceneObject& magnet = card("magnet");
    EXPECT_EQ(markers(magnet, "Max"), BoostsPanel::MaxUpgradeLevel);
    EXPECT_TRUE(shown(magnet, "Maxed"));
    EXPECT_FALSE(shown(magnet, "Buy")) << "nothing is left to buy at the top level";
    // This test has not upgraded the sneakers, and still exactly one level is marked as next.
    EXPECT_EQ(markers(card("superSneakers"), "Next"), 1);
}

} // namespace
} // namespace VORN::Tarnox

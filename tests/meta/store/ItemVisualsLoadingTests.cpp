/*
 * Checks, in a launched game, which sprites the item visuals hand out for reward types and for
 * amounts of coins. The fixture brings the game to the main menu before each test body, and the
 * tests then compare sprites by name, with a placeholder text standing for a null sprite. The
 * first test also raises the game data event by hand and follows the reload through the refresh
 * callback.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/render/Sprite.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "records/economy/IntInterval.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/UIItemVisualsSystem.h"

namespace VORN::Tarnox {
namespace {

class ItemVisualsLoading : public GameTest {
protected:
    ItemVisualsLoading() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    static Ref<UIItemVisualsSystem> Visuals() { return SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>(); }

    // A null icon becomes the placeholder text, so a wait on an icon that has not loaded yet
    // compares unequal instead of reading through null.
    static std::string IconOf(RewardType type) {
        const Shared<Sprite> icon = Visuals()->GetRewardIcon(type);
        return icon ? std::string(icon->Name()) : "<none>";
    }
};

// Start-up initialises the item visuals, which load each reward type's icon by the id that its format makes.
TEST_F(ItemVisualsLoading, EachRewardTypesIconLoadsByItsIdAndLoadsAgainAfterNewGameData) {
    const std::vector<std::pair<RewardType, std::string>> expected{
        {RewardType::SeasonHuntToken, "hunt_token_default_icon"},
        {RewardType::Currency, "icon_coins"},
        {RewardType::LootBox, "icon_box_normal"},
        {RewardType::Character, "icon_outfit"},
        {RewardType::ScoreMultiplier, "icon_multiplier"},
    };
    const auto allShown = [&] {
        return std::ranges::all_of(expected, [](const auto& entry) { return IconOf(entry.first) == entry.second; });
    };
    Game->WaitUntil("the reward icons", allShown, 5);
    EXPECT_TRUE(Visuals()->GetCurrencyIcon(CurrencyType::EventCoins));

    std::vector<RewardType> refreshed;
    // Added after the first load is through, so the list holds the reports that follow the raise
    // below.
    Visuals()->OnRewardVisualsRefreshed.Add(this, [&](RewardType type) { refreshed.push_back(type); });
    GameDataManager::Instance().OnGameDataProcessed.Raise();
    Game->WaitUntil("the reload", [&] { return std::ranges::count(refreshed, RewardType::SeasonHuntToken) > 0; }, 5);
    // Three more frames leave room for a repeated report, which would make the count of currency
    // reports below 2.
    Game->Frames(3);
    EXPECT_TRUE(allShown());
    EXPECT_EQ(std::ranges::count(refreshed, RewardType::Currency), 1) << "each load reports once";
}

// A pack covers the amounts above its range's start up to its end; the last one also all above it.
TEST_F(ItemVisualsLoading, TheCoinPacksCoverTheirRangesAndTheLargestAllAboveIt) {
    EXPECT_EQ(IntInterval(0, 100).GetLength(), 100);
    // The length is end minus start and is not clamped: 2 - 5 gives -3.
    EXPECT_EQ(IntInterval(5, 2).GetLength(), -3);
    // 1000 and 1001 lie on the two sides of one edge: the end belongs to the small pack, the next
    // coin to the medium one. 0 is a start, so it has no pack.
    const std::pair<int, std::string> cases[] = {{0, "<none>"},
                                                 {-5, "<none>"},
                                                 {1, "icon_coins_small"},
                                                 {1000, "icon_coins_small"},
                                                 {1001, "icon_coins_medium"},
                                                 {100'000, "icon_coins_large"},
                                                 {500'000, "icon_coins_large"}};
    for (const auto& [amount, icon] : cases) {
        const Shared<Sprite> shown = Visuals()->GetCurrencyPackIcon(CurrencyType::Coins, amount);
        EXPECT_EQ(shown ? std::string(shown->Name()) : "<none>", icon) << amount;
    }
}

} // namespace
} // namespace VORN::Tarnox

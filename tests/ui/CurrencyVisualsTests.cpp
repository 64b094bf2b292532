/*
 * Checks how a currency finds its icon and its pack pictures, both for visuals that hold their
 * sprites and for visuals that load them by address. The fixture authors five small assets, two of
 * them with an address that leads nowhere, and updates the asset manager at the end of each frame
 * so that loads can finish. Preload asks for the pictures, runs a second of frames and gives the
 * currencies reported as ready. Icons of the addressable kind are read after such a preload.
 */
#include "content/assets/AssetManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "records/economy/Currency.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "ui/images/AddressableCurrencyVisuals.h"
#include "ui/images/CurrencyVisuals.h"

#include <gmock/gmock.h>

namespace VORN::Tarnox {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// Trackable, because the fixture passes itself as the owner of the callbacks it registers.
class CurrencyLooks : public EngineTest, public Trackable {
protected:
    CurrencyLooks() {
        Author("test_currency_looks.assets.yaml", R"(
coins_look:
  type: CurrencyVisuals
  currencyType: Coins
  icon: icon_coins
  packs: [[[0, 100], [icon_coins_small]], [[100, 1000], [icon_coins_medium]], [[1000, 5000], [icon_coins_large]]]
bare_look: {type: CurrencyVisuals, currencyType: Keys, icon: icon_keys}
season_look:
  type: AddressableCurrencyVisuals
  currencyType: EventCoins
  iconAddressFormat: "{0}"
  addressType: Season
  packs: [[[0, 1], {iconAddressFormat: icon_coins}]]
broken_icon:
  type: AddressableCurrencyVisuals
  currencyType: Tickets
  iconAddressFormat: no_such_icon
  packs: [[[0, 1], {iconAddressFormat: icon_tickets}]]
broken_pack:
  type: AddressableCurrencyVisuals
  currencyType: Hat
  iconAddressFormat: icon_hat
  packs: [[[0, 1], {iconAddressFormat: no_such_pack}]]
)");
        FrameLoop::Add(FramePhase::EndOfFrame, {this, [] { AssetManager::Instance().Update(); }});
    }

    /// What the visuals reported within a second of being asked to load.
    std::vector<CurrencyType> Preload(std::string_view id) {
        // Cleared first, as one test preloads twice and must not see the report of the first call
        // in the second.
        Reported.clear();
        Assets::Load<BaseCurrencyVisuals>(id)->PreloadAssets(
            {this, [this](CurrencyType type) { Reported.push_back(type); }});
        RunSeconds(1);
        return Reported;
    }

    std::vector<CurrencyType> Reported;
};

TEST_F(CurrencyLooks, AnAmountTakesThePackWhoseRangeHoldsItAndTheLastStandsForAllAbove) {
    const Ref<BaseCurrencyVisuals> coins = Assets::Load<BaseCurrencyVisuals>("coins_look");
    struct Case {
        int Amount;
        const char* Icon; ///< Null: no pack.
    };
    // A range leaves out its lower end and includes its upper one: 100 is still small and 101 is
    // medium. Above the last range the last pack stays, so 20000 is large. Zero lies on the open
    // lower end of the first range, so it has no pack, and neither has a negative amount.
    for (const auto& [amount, icon] :
         {Case{1, "icon_coins_small"}, Case{100, "icon_coins_small"}, Case{101, "icon_coins_medium"},
          Case{5000, "icon_coins_large"}, Case{20000, "icon_coins_large"}, Case{0, nullptr}, Case{-5, nullptr}}) {
        SCOPED_TRACE(amount);
        const BaseCurrencyPackVisuals* pack = coins->GetPackVisuals(amount);
        if (!icon) {
            EXPECT_FALSE(pack);
            continue;
        }
        // ASSERTs, since the pack and its icon are used on the next lines.
        ASSERT_TRUE(pack);
        ASSERT_TRUE(pack->GetIcon());
        EXPECT_EQ(pack->GetIcon()->Name(), icon);
    }
    EXPECT_EQ(coins->Icon()->Name(), "icon_coins");
    // Visuals without packs give null for any amount, here for 1.
    EXPECT_FALSE(Assets::Load<BaseCurrencyVisuals>("bare_look")->GetPackVisuals(1));
}

TEST_F(CurrencyLooks, TheSeasonAddressFallsBackToThePurpleCoinWithoutARunningSeason) {
    // The placeholder is filled with the name of the purple coin. The default address type gives
    // the format back untouched, with "{0}" still in it.
    EXPECT_EQ(AddressableCurrencyVisuals::GetVisualAddress(CurrencyVisualAddressType::Season, "menu_{0}"),
              "menu_event_coin_purple");
    EXPECT_EQ(AddressableCurrencyVisuals::GetVisualAddress(CurrencyVisualAddressType::Default, "menu_{0}"), "menu_{0}");

    EXPECT_THAT(Preload("season_look"), ElementsAre(CurrencyType::EventCoins));
    const Ref<BaseCurrencyVisuals> season = Assets::Load<BaseCurrencyVisuals>("season_look");
    ASSERT_TRUE(season->Icon());
    EXPECT_EQ(season->Icon()->Name(), "event_coin_purple");
    // The pack names its address outright, so it does not follow the season as the icon does.
    EXPECT_EQ(season->GetPackVisuals(1)->GetIcon()->Name(), "icon_coins");
}

TEST_F(CurrencyLooks, AMissingIconStillReportsButAMissingPackKeepsTheCurrencyFromReporting) {
    // Must exist before the preload, so that the message about the icon is caught.
    LogCapture log;
    // A missing icon leaves the icon empty and writes a log line, but the currency is still
    // reported, so a caller that waits for the report gets it.
    EXPECT_THAT(Preload("broken_icon"), ElementsAre(CurrencyType::Tickets));
    EXPECT_FALSE(Assets::Load<BaseCurrencyVisuals>("broken_icon")->Icon());
    EXPECT_THAT(log.Lines, Contains(testing::HasSubstr("Failed to load currency icon with id no_such_icon")));

    EXPECT_THAT(Preload("broken_pack"), IsEmpty());
    const auto pack = Assets::Load<AddressableCurrencyVisuals>("broken_pack");
    // The icon did load. The missing pack alone keeps the visuals incomplete and holds back the
    // report.
    EXPECT_FALSE(pack->IsComplete());
    EXPECT_EQ(pack->Icon()->Name(), "icon_hat");
}

} // namespace
} // namespace VORN::Tarnox

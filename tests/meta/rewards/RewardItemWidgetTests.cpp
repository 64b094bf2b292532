/*
 * Fills reward widgets with different kinds of reward and reads back which parts are on and what
 * their labels say. The widget tests build a widget from its template and hand it data through
 * SetData, several times on one widget where leftovers of the reward before could show. The banner
 * test takes the dropdown that the running game already holds and initializes it twice. Parts are
 * found by their object names, so renaming one in a template breaks these tests.
 */
#include "content/gamedata/GameDataManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/rewards/widgets/RewardDropdown.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "meta/shared/banners/DropdownPanel.h"
#include "records/AppManagers.h"
#include "records/economy/LootBoxDataCollection.h"
#include "records/economy/LootTableData.h"
#include "records/economy/RewardItemData.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

class RewardItems : public GameTest {
protected:
    // The game is launched first because the widgets draw on its assets, game data and
    // localization.
    RewardItems() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    static Ref<RewardItemWidget> Place(const std::string& templateId) {
        return Instantiate(Assets::Load<RewardItemWidget>(templateId));
    }

    // Passing true brings in inactive parts as well, which the tests need in order to see that a
    // part is off. A missing name fails the test but still returns the widget's own object, so
    // that the caller has a valid reference to go on with.
    static SceneObject& Part(const Component& widget, std::string_view name) {
        for (const Ref<Transform>& part : widget.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                return part->Owner();
        ADD_FAILURE() << "no part " << name;
        return widget.Owner();
    }

    static std::string Localized(std::string_view key) { return AppManagers::Localization().GetString(key); }

    // The label must sit on the named object itself, not on a child of it.
    static std::string Text(const Component& widget, std::string_view name) {
        return std::string(Part(widget, name).GetComponent<TextLabel>()->Text());
    }
};

TEST_F(RewardItems, EachKindShowsItsOwnLayoutAndText) {
    const auto item = Place("ui_reward_item");

    item->SetData(RewardItemData(RewardType::Currency, "Coins", 2500));
    EXPECT_EQ(Text(*item, "Name"), "+2,500");
    EXPECT_TRUE(Part(*item, "Item").ActiveSelf());
    EXPECT_TRUE(Part(*item, "InlineIcon").ActiveSelf()); // Coins show their icon beside the amount.
    EXPECT_FALSE(Part(*item, "City").ActiveSelf());

    // Going from coins to a city has to switch the coins' parts off again, not just the city's on.
    item->SetData(RewardItemData(RewardType::City, "bali"));
    EXPECT_FALSE(Part(*item, "Item").ActiveSelf());
    EXPECT_FALSE(Part(*item, "InlineIcon").ActiveSelf());
    EXPECT_TRUE(Part(*item, "City").ActiveSelf());
    EXPECT_EQ(Text(*item, "CityName"), LocalizationHelper::GetCityName("bali"));
    EXPECT_EQ(item->CityId(), "bali");

    // With no ID there is no picture to show, so the image component is disabled, while its object
    // may stay as it is.
    item->SetData(RewardItemData(RewardType::Character, ""));
    EXPECT_FALSE(Part(*item, "Multiplier").ActiveSelf());
    EXPECT_FALSE(Part(*item, "Icon").GetComponent<Image>()->Enabled());

    item->SetData(RewardItemData(RewardType::Upgrade, "doubleCoins"));
    EXPECT_TRUE(Part(*item, "Icon").GetComponent<Image>()->Enabled()); // Each reward starts from a clean widget.
    EXPECT_EQ(Text(*item, "Name"), "Coin Doubler");

    // The expected name goes through the box's own data and the localization, so rewording the
    // text does not break the test.
    item->SetData(RewardItemData(RewardType::LootBox, "mystery_box"));
    EXPECT_EQ(Text(*item, "Name"),
              Localized(GameDataManager::Instance().LootBoxes()->GetLootBoxData("mystery_box")->Name));
    EXPECT_EQ(Part(*item, "Icon").GetComponent<Image>()->GetSprite()->Name(), "icon_box_normal");
    // The keys put a known text on the widget, so that the unknown box after them can be seen to
    // change nothing.
    item->SetData(RewardItemData(RewardType::Currency, "Keys", 3));
    item->SetData(RewardItemData(RewardType::LootBox, "no_such_box"));
    EXPECT_TRUE(Part(*item, "Item").ActiveSelf());
    EXPECT_EQ(Text(*item, "Name"), "+3"); // Logged and left alone.
}

TEST_F(RewardItems, TheSeparateTextVariantNamesTheCurrencyAndCountsIt) {
    const auto item = Place("ui_reward_item_separate_text");
    item->SetData(RewardItemData(RewardType::Currency, "Keys", 3));
    EXPECT_EQ(Text(*item, "Name"), "Keys");
    EXPECT_EQ(Text(*item, "Number"), "x3");
    EXPECT_EQ(item->CurrencyValue(), 0); // The plain widget's amount text is not run.
}

TEST_F(RewardItems, TheRewardBannerShowsThePrizeAndItsMessage) {
    // The cast gives null if the panel holds another kind of dropdown, and the assertion stops the
    // test before it is used.
    const auto banner = dynamic_cast<RewardDropdown*>(
        UIManager::Instance()->DropdownPanel->GetDropdown(DropdownType::WordHuntCompleteRewardDropdown).Get());
    ASSERT_TRUE(banner);
    banner->Initialize(New<RewardItemData>(RewardType::Currency, "Coins", 1500), "Word hunt complete!");
    EXPECT_EQ(Text(*banner, "Message"), "Word hunt complete!");
    EXPECT_EQ(Text(*banner, "Name"), "+1,500");
    // An empty message keeps the text from the first call, while the amount does change, from
    // +1,500 to +20.
    banner->Initialize(New<RewardItemData>(RewardType::Currency, "Coins", 20), "");
    EXPECT_EQ(Text(*banner, "Message"), "Word hunt complete!");
    EXPECT_EQ(Text(*banner, "Name"), "+20");
}

} // namespace
} // namespace VORN::Tarnox

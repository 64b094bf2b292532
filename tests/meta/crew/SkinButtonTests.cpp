/*
 * Checks the outfit button and the board upgrade button, each shown alone from its template and
 * fed with data by hand. SetData comes first and gives a button its name, colours and callback;
 * the calls for selection, lock, ownership and badge then change that same button. The results are
 * read back from the child objects in the scene.
 */
#include "engine/ui/Image.h"
#include "meta/crew/screens/BoardUpgradeButtonWidget.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "meta/crew/screens/OutfitButtonWidget.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "ui/ScreenTest.h"

namespace VORN::Tarnox {
namespace {

using SkinButtons = ScreenTest;

// The part is a path below the button and has to exist with an Image on it.
Color ColorOf(const Component& button, std::string_view part) {
    return button.GetTransform().Find(part)->Owner().GetComponent<Image>()->GetColor();
}

// An Image without a sprite gives an empty name, so a missing icon fails as a readable comparison
// instead of a null access.
std::string IconOf(const Component& button) {
    const Shared<Sprite>& sprite = button.GetTransform().Find("Face/Icon")->Owner().GetComponent<Image>()->GetSprite();
    return sprite ? sprite->Name() : "";
}

TEST_F(SkinButtons, AnOutfitTakesItsColoursOrTheDefaultAndReportsItsTap) {
    const auto button = Show<OutfitButtonWidget>("{Astro: {template: crew_outfit_button}}");
    std::vector<std::string> tapped;
    OutfitData astro;
    astro.ID = "astro";
    // One colour parses and the other is a plain word, so a single button covers both the given
    // colour and the default.
    astro.IconForegroundColor = "#1F2544";
    astro.IconBackgroundColor = "sunny";
    // The callback reads the ID from the button it is handed, which shows that the button passes
    // itself and has kept the ID of its data.
    button->SetData(astro, [&](NonConsumableItemSkinButton& tappedButton) { tapped.push_back(tappedButton.SkinId()); });
    EXPECT_EQ(button->Owner().Name(), "Skin_astro");
    EXPECT_EQ(ColorOf(*button, "Face/Icon"), *Color::TryParseHtml("#1F2544"));
    EXPECT_EQ(ColorOf(*button, "Face/Disc"), Colors::White) << "A colour that does not parse is the default";
    EXPECT_FALSE(button->GetTransform().Find("Frame")->Owner().GetComponent<Image>()->Enabled());
    // The tap finds its target by object name, so it relies on SetData having renamed the button.
    Tap("Skin_astro");
    EXPECT_EQ(tapped, std::vector<std::string>{"astro"});

    button->SetSelectionState(true);
    button->SetLocked(true);
    EXPECT_TRUE(button->GetTransform().Find("Frame")->Owner().GetComponent<Image>()->Enabled());
    EXPECT_TRUE(button->GetTransform().Find("Locked")->Owner().ActiveSelf());

    // The badge looks under the skin's path while it is not owned, and is gone once it is.
    button->UpdateButtonNotifications("brisk", false);
    // The path joins the character given in this call with the skin kept from SetData: brisk and
    // astro give me.characters.brisk.astro.
    EXPECT_EQ(button->NotificationNode()->NodePath(), "me.characters.brisk.astro");
    EXPECT_TRUE(button->NotificationNode()->Owner().ActiveSelf());
    button->UpdateButtonNotifications("brisk", true);
    EXPECT_FALSE(button->NotificationNode()->Owner().ActiveSelf());
}

TEST_F(SkinButtons, AnUpgradeShowsItsPowerUnlessItsVariationOverridesIt) {
    const auto button = Show<BoardUpgradeButtonWidget>("{Glider: {template: crew_upgrade_button}}");
    const Color cream = *Color::TryParseHtml("#FFF4DC");
    const Color plum = *Color::TryParseHtml("#7B4FD6");
    struct Case {
        const char* name;
        std::optional<BoardVariationData> variation;
        Color background, foreground;
        std::string icon;
    };
    // The rows run on one button, from no data to the most specific. The last row must replace the
    // plum left by the row before with #123456, while the foreground stays cream and the icon
    // still comes from the power.
    const Case cases[] = {
        {"no variation", std::nullopt, cream, cream, "icon_hoverboards"},
        {"a power without an icon", BoardVariationData{}, cream, cream, "icon_hoverboards"},
        {"the power's own look", BoardVariationData{.PowerType = HoverboardPowerType::SmoothDrift}, plum, cream,
         "icon_board_smoothdrift"},
        {"only a background of its own",
         BoardVariationData{.PowerType = HoverboardPowerType::SmoothDrift, .IconBackgroundColor = "#123456"},
         *Color::TryParseHtml("#123456"), cream, "icon_board_smoothdrift"},
    };
    for (const Case& test : cases) {
        // The optional becomes a pointer here, null when the row has no variation, which is a
        // valid input.
        button->SetData("glider", test.variation ? &*test.variation : nullptr, {});
        EXPECT_EQ(ColorOf(*button, "Face/Disc"), test.background) << test.name;
        EXPECT_EQ(ColorOf(*button, "Face/Icon"), test.foreground) << test.name;
        EXPECT_EQ(IconOf(*button), test.icon) << test.name;
    }
    EXPECT_EQ(button->Owner().Name(), "Skin_glider");

    button->SetUpgradePurchaseState(true);
    button->SetUpgradeOn(true);
    EXPECT_TRUE(button->GetTransform().Find("Owned")->Owner().ActiveSelf());
    EXPECT_TRUE(button->GetTransform().Find("On")->Owner().ActiveSelf());
    // Upgrades are looked up below me.boards, with the board from this call and the upgrade ID
    // from SetData.
    button->UpdateButtonNotifications("manta", false);
    EXPECT_EQ(button->NotificationNode()->NodePath(), "me.boards.manta.glider");
}

} // namespace
} // namespace VORN::Tarnox

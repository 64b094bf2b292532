/*
 * Checks how a reward widget picks a container for the type of its reward, and what name and
 * picture that container then shows. A test places the widget from its template, gives it reward
 * data and reads the parts of the resulting container by name. Pictures of powers, characters and
 * boards are waited for, while names are read straight after the data is set. The last test binds
 * a reward image to a bare icon and checks when refresh events may change it.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/common/SystemProvider.h"
#include "game_support/GameTest.h"
#include "meta/store/CurrencyRewardContainer.h"
#include "meta/store/LootBoxRewardContainer.h"
#include "meta/store/ModularRewardContainer.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "records/economy/RewardItemData.h"
#include "ui/images/RewardImage.h"
#include "ui/images/UIItemVisualsSystem.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {
namespace {

class ModularRewards : public GameTest {
protected:
    ModularRewards() {
        LaunchReturning();
        Play("wait-view ui_main_menu_view");
    }

    // Each call makes a new instance of the template, so a test never shares a widget with
    // another.
    static Ref<ModularRewardWidget> Place(const std::string& templateId) {
        return Instantiate(Assets::Load<ModularRewardWidget>(templateId));
    }

    // Inactive parts are searched too, which lets a test find a name that has been hidden and
    // check that it is off. The result is null when no part has the name.
    static SceneObject* Part(const Component& widget, std::string_view name) {
        for (const Ref<Transform>& part : widget.GetComponentsInChildren<Transform>(true))
            if (part->Owner().Name() == name)
                return &part->Owner();
        return nullptr;
    }

    // An empty result and the placeholder mean different things: the first is a label without
    // text, the second a missing part. A part that is found must carry a TextLabel.
    static std::string Text(const Component& widget, std::string_view name) {
        SceneObject* part = Part(widget, name);
        return part ? std::string(part->GetComponent<TextLabel>()->Text()) : "<none>";
    }

    // A missing part, a part without an Image and an Image without a sprite all give the
    // placeholder, so a wait can poll this while the picture is still loading.
    static std::string Sprite(const Component& widget, std::string_view name) {
        SceneObject* part = Part(widget, name);
        const auto image = part ? part->GetComponent<Image>() : nullptr;
        return image && image->GetSprite() ? std::string(image->GetSprite()->Name()) : "<none>";
    }

    void Frames(int count) { Game->Frames(count); }
};

TEST_F(ModularRewards, EachTypeGetsItsOwnContainerAndAnUnknownTypeClearsTheWidget) {
    const auto widget = Place("ui_modular_reward");
    widget->SetData(RewardItemData(RewardType::Currency, "Coins", 1500));
    ASSERT_TRUE(widget->CurrentContainer());
    // Holds on to the container, so that its state can still be read once the widget has moved on
    // to another one.
    const Ref<ModularRewardContainer> coins = widget->CurrentContainer();
    EXPECT_TRUE(dynamic_cast<CurrencyRewardContainer*>(coins.Get()));
    EXPECT_EQ(coins->GetNameDisplayMode(), NameDisplayMode::ShowRewardText);
    // The amount reaches the text grouped: 1500 is shown as "1,500".
    EXPECT_EQ(Text(*coins, "Name"), LocalizationHelper::GetCurrencyRewardText(CurrencyType::Coins, "1,500"));

    widget->SetData(RewardItemData(RewardType::LootBox, "mystery_box"));
    const Ref<ModularRewardContainer> box = widget->CurrentContainer();
    ASSERT_TRUE(dynamic_cast<LootBoxRewardContainer*>(box.Get()));
    EXPECT_FALSE(coins->Owner().ActiveSelf()) << "the earlier container goes";
    EXPECT_EQ(Sprite(*box, "Icon"), "icon_box_normal");

    // The widget has no container for this type. The previous one is switched off and the current
    // one becomes null, yet the widget still stores the new data.
    widget->SetData(RewardItemData(RewardType::Trophy, "gold"));
    EXPECT_FALSE(widget->CurrentContainer());
    EXPECT_FALSE(box->Owner().ActiveSelf());
    EXPECT_EQ(widget->GetRewardItemData().Type, RewardType::Trophy);
}

TEST_F(ModularRewards, CurrencyNamesFollowTheModeOfTheTable) {
    const auto widget = Place("ui_modular_reward");
    const RewardItemData coins(RewardType::Currency, "Coins", 1500);
    // Made with the game's own formatter, so the expected names follow its grouping.
    const std::string grouped = LocalizationExtensions::ToFormattedNumber(1500);
    struct Case {
        NameDisplayMode Mode;
        std::string Expected;
    };
    // ShowOnlyAmount and None lead to the same text, the bare amount. ShowNameWithAmount puts the
    // currency's name after it, with a space between.
    for (const Case& c : {Case{NameDisplayMode::ShowNameWithAmount,
                               grouped + " " + LocalizationHelper::GetCurrencyRewardName(CurrencyType::Coins)},
                          Case{NameDisplayMode::ShowOnlyAmount, grouped}, Case{NameDisplayMode::None, grouped}}) {
        const auto container = widget->GetContainer(RewardType::Currency);
        // The mode is set ahead of the data, so that the name read below was filled in under that
        // mode.
        container->SetNameDisplayMode(c.Mode);
        container->SetData(coins);
        EXPECT_EQ(Text(*container, "Name"), c.Expected) << EnumName(c.Mode);
        // The loop asks the widget for a container each time, so each round removes its own before
        // the next one begins.
        Destroy(&container->Owner());
    }
    // HideName switches the whole name part off instead of emptying its text, so the part itself
    // is checked here.
    const auto hidden = widget->GetContainer(RewardType::Currency);
    hidden->SetNameDisplayMode(NameDisplayMode::HideName);
    hidden->SetData(coins);
    EXPECT_FALSE(Part(*hidden, "Name")->ActiveSelf());
    EXPECT_NE(Sprite(*hidden, "Icon"), "<none>") << "the picture is still set";
}

TEST_F(ModularRewards, TheReviveSlotsShowTheirPowersAndBoxesAndSeasonTokensFailSoftly) {
    // The powers load the sprite named by their id, from the game's own assets.
    const auto widget = Place("ui_modular_reward");
    for (const char* power : {"hoverboard", "magnet", "jetpack", "doubleScore", "superSneakers"}) {
        widget->SetData(RewardItemData(RewardType::Powerup, power));
        // Read again after each SetData, since the widget may have put another container in place
        // of the one before.
        const Ref<ModularRewardContainer> container = widget->CurrentContainer();
        ASSERT_TRUE(container);
        // The sprite comes in after SetData has returned, hence the wait; the name below needs
        // none.
        Game->WaitUntil("the icon", [&] { return Sprite(*container, "Icon") == power; }, 5);
        EXPECT_EQ(Text(*container, "Name"),
                  LocalizationHelper::GetReviveBonusName(RewardItemData(RewardType::Powerup, power)));
    }

    // Each shows its small picture by its id; a character alone asks for its default outfit's.
    for (const auto& [id, type, picture] :
         {std::tuple{"brisk", RewardType::Character, "brisk_default_preview_small"},
          std::tuple{"brisk.astro", RewardType::Character, "brisk_astro_preview_small"},
          std::tuple{"manta", RewardType::Hoverboard, "manta_preview_small"},
          std::tuple{"manta.glider", RewardType::Hoverboard, "manta_glider_preview_small"}}) {
        // The dot in an id turns into an underscore: "brisk.astro" asks for
        // "brisk_astro_preview_small". A board alone gets no default part: "manta" asks for
        // "manta_preview_small".
        widget->SetData(RewardItemData(type, id));
        const Ref<ModularRewardContainer> container = widget->CurrentContainer();
        Game->WaitUntil(id, [&] { return Sprite(*container, "Icon") == picture; }, 5);
    }

    // An unknown box differs from an unknown type: the type LootBox still gets its container, and
    // just the name in it stays empty.
    widget->SetData(RewardItemData(RewardType::LootBox, "no_such_box"));
    EXPECT_EQ(Text(*widget->CurrentContainer(), "Name"), "") << "logged and left empty";

    // No season runs in the shipped data: the token container logs and stays empty.
    widget->SetData(RewardItemData(RewardType::SeasonHuntToken, "tokens", 12));
    EXPECT_EQ(Text(*widget->CurrentContainer(), "Name"), "");
}

TEST_F(ModularRewards, ARewardImageShowsItsTypesIconUntilCleanedUp) {
    const Ref<Image> icon = Instantiate(Assets::Load<Image>("ui_icon"));
    // Added to an icon that already has its Image, the component the sprite is read from below.
    const Ref<RewardImage> image = icon->Owner().AddComponent<RewardImage>();
    const auto visuals = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
    const auto shown = [&] { return icon->GetSprite() ? std::string(icon->GetSprite()->Name()) : "<none>"; };

    image->SetReward(RewardType::Character);
    EXPECT_EQ(shown(), "icon_outfit");
    // A refresh of another type must leave this image as it is.
    visuals->OnRewardVisualsRefreshed.Raise(RewardType::Currency);
    EXPECT_EQ(shown(), "icon_outfit");

    image->Cleanup();
    EXPECT_EQ(shown(), "<none>");
    // These are the two ways an icon could come back uninvited: a refresh of the type it used to
    // show, and being switched off and on again. Neither may bind the image again.
    visuals->OnRewardVisualsRefreshed.Raise(RewardType::Character);
    icon->Owner().SetActive(false);
    icon->Owner().SetActive(true);
    EXPECT_EQ(shown(), "<none>") << "stays empty until bound again";
    // An image that was cleaned up can be used again, here for another type, and shows the icon
    // without a wait.
    image->SetReward(RewardType::LootBox);
    EXPECT_EQ(shown(), "icon_box_normal");
}

} // namespace
} // namespace VORN::Tarnox

/*
 * Starts the real game as a returning player, opens a small view with one character button and one
 * board button, and checks what they display and what their clicks do to the wallet and the
 * selection. The fixture brings up the view and finds both widgets; its helpers put an item and a
 * skin on a button, read a label by path or raise a click. The steps of a test share the wallet
 * and the managers, so an earlier purchase or selection decides which state the later steps see.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/widgets/BoardActionButtonWidget.h"
#include "meta/crew/widgets/CharacterActionButtonWidget.h"
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "packer/Yaml.h"
#include "profile/ProfileModel.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"
#include "ui/navigation/AnalyticsNavigationContext.h"
#include "ui/navigation/ViewConfigIds.h"

namespace VORN::Tarnox {
namespace {

void Author(std::string_view fileName, const std::string& yaml) {
    Assets::Add(fileName, ParseYaml(yaml, fileName));
}

// Both shipped action buttons in a bare view, on the real game's managers and catalogue.
class ActionButtons : public GameTest {
protected:
    // The order is fixed: the start-up has to reach the main menu, both assets have to be
    // registered before the navigation asks for the view by name, and the widgets can be looked up
    // only when the view is open.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
        Author("buttons_test.assets.yaml",
               "{buttons_test: {base: ui_screen_view_base, sliceConfigList: buttons_test_slice}}");
        Author("buttons_test_slice.template.yaml",
               "{template: ui_slice, Slice: , children: {$Safe: {children: {"
               " Character: {template: crew_character_action_button, rect: {anchor: top, pos: [0, -300]}},"
               " Board: {template: crew_board_action_button, rect: {anchor: bottom, pos: [0, 300]}}}}}}");
        UIManager::Navigation().QueueNavigation("buttons_test", nullptr);
        Game->WaitForView("buttons_test");
        character = Scene::FindComponent<CharacterActionButtonWidget>();
        board = Scene::FindComponent<BoardActionButtonWidget>();
    }

    // The item goes in first and then the skin, since a skin id such as "default" means something
    // only within its item.
    void ShowCharacter(const std::string& id, const std::string& outfit) {
        character->Initialize(AppManagers::Characters().GetCharacter(id));
        character->SetSelectedSkin(outfit);
    }
    void ShowBoard(const std::string& id, const std::string& skin) {
        board->Initialize(AppManagers::Boards().GetBoard(id));
        board->SetSelectedSkin(skin);
    }
    // The path starts below the button's own node and has to end at an object that carries a
    // TextLabel.
    static std::string TextOf(const Component& button, std::string_view part) {
        return button.GetTransform().Find(part)->Owner().GetComponent<TextLabel>()->Text();
    }
    static void Click(const Component& button, std::string_view part) {
        button.GetTransform().Find(part)->Owner().GetComponent<VORNButton>()->OnClick.Raise();
    }
    static WalletModel& Wallet() { return *Profile().Wallet; }

    Ref<CharacterActionButtonWidget> character;
    Ref<BoardActionButtonWidget> board;
};

TEST_F(ActionButtons, EachItemShowsTheStateThatItsOwnershipAndSelectionGive) {
    struct Case {
        bool isBoard;
        std::string id, skin, state, text;
    };
    // The last row leaves manta.glider on the board button, and the banner check after the loop
    // reads it from there, so a new board row belongs above it. Tokens texts read held/needed:
    // 0/20 becomes 3/20 once three arrive. A Selected row has no text to compare.
    const Case cases[] = {
        {false, "brisk", "default", "Selected", ""},     {false, "nimble", "default", "Purchase", "5,000"},
        {false, "brisk", "astro", "Tokens", "0/20"},     {false, "tagger", "default", "Tokens", "0/5"},
        {true, "default", "default", "Selected", ""},    {true, "default", "springs", "Purchase", "2,500"},
        {true, "manta", "default", "Purchase", "4,000"}, {true, "manta", "glider", "Locked", "15"},
    };
    for (const Case& test : cases) {
        // The cast gives the conditional operator one common type; two different widget classes
        // would not compile there.
        SkinnableItemActionButton& button = test.isBoard ? static_cast<SkinnableItemActionButton&>(*board) : *character;
        if (test.isBoard)
            ShowBoard(test.id, test.skin);
        else
            ShowCharacter(test.id, test.skin);
        const std::string where = test.id + "." + test.skin;
        EXPECT_EQ(button.ButtonType, test.state) << where;
        EXPECT_TRUE(button.Owner().ActiveSelf()) << where;
        if (test.state == "Purchase")
            EXPECT_EQ(TextOf(button, "Container/Purchase/PurchaseButton/Face/PurchasePrice/Amount"), test.text)
                << where;
        if (test.state == "Tokens")
            EXPECT_EQ(TextOf(button, "Container/Tokens/TokensButton/Face/TokenPrice/Amount"), test.text) << where;
        if (test.state == "Locked")
            EXPECT_EQ(TextOf(button, "Container/Locked/LockedPrice/Amount"), test.text) << where;
    }
    // The banner names the board in sun colour; tokens that arrive update the count without a new decision.
    EXPECT_EQ(TextOf(*board, "Container/Locked/LockedText"), "Unlock <color=#FFC531>Manta</color> first");
    ShowCharacter("brisk", "astro");
    Play("set-currency UFO 3");
    EXPECT_EQ(TextOf(*character, "Container/Tokens/TokensButton/Face/TokenPrice/Amount"), "3/20");
}

TEST_F(ActionButtons, BuyingChargesOnceAndSelectsWhatItGrants) {
    ShowCharacter("nimble", "default");
    Wallet().SetCurrency(CurrencyType::Coins, 4999);
    Click(*character, "Container/Purchase/PurchaseButton");
    // The store offers the missing coin; closing its screen comes back with the item still inspected.
    Game->WaitForView("ui_not_enough_coins_or_keys_view");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins), 4999) << "Not enough coins charges nothing";
    Play("frames 20\nback");
    Game->WaitForView("buttons_test");
    // Looked up again after the trip through the store view, and asserted because the next lines
    // dereference it.
    character = Scene::FindComponent<CharacterActionButtonWidget>();
    ASSERT_TRUE(character);
    EXPECT_EQ(character->Item()->ID(), "nimble");
    EXPECT_EQ(character->ButtonType, "Purchase");

    Wallet().SetCurrency(CurrencyType::Coins, 5000);
    // Two clicks with no frame between them act as a double tap, on a balance that covers one
    // purchase: 5,000 - 5,000 leaves 0, and the second click must neither charge nor disturb the
    // grant.
    Click(*character, "Container/Purchase/PurchaseButton");
    Click(*character, "Container/Purchase/PurchaseButton");
    Game->Frames(60);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Coins), 0);
    Play("expect character = nimble.default");
    EXPECT_EQ(character->ButtonType, "Selected");

    // Another owned outfit selects at a click.
    ShowCharacter("brisk", "default");
    EXPECT_EQ(character->ButtonType, "Select");
    Click(*character, "Container/Select/SelectButton");
    Play("expect character = brisk.default");
    EXPECT_EQ(character->ButtonType, "Selected");

    // Exactly the 20 tokens that astro needs, so a completed unlock leaves 0.
    Wallet().SetCurrency(CurrencyType::UFO, 20);
    ShowCharacter("brisk", "astro");
    Click(*character, "Container/Tokens/TokensButton");
    Game->Frames(60);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::UFO), 0);
    Play("expect character = brisk.astro");
    EXPECT_EQ(character->ButtonType, "Selected");
}

// The first part buys springs, which must come switched on, and turns it off by the switch; the
// second part buys manta to show that owning the board is what moves its glider from Locked to
// Purchase.
TEST_F(ActionButtons, ABoughtUpgradeSwitchesOnAndItsToggleSwitchesItOff) {
    Wallet().SetCurrency(CurrencyType::Coins, 2500);
    ShowBoard("default", "springs");
    Click(*board, "Container/Purchase/PurchaseButton");
    Game->Frames(60);
    Play("expect upgrades = springs");
    EXPECT_EQ(board->ButtonType, "UpgradeToggle");
    const Ref<ToggleButton> toggle =
        board->GetTransform().Find("Container/UpgradeToggle/UpgradeSwitch")->Owner().GetComponent<ToggleButton>();
    EXPECT_TRUE(toggle->ToggleState());
    // The manager is read right after this call with no frame in between, so the change has to
    // travel from the switch to the manager within it.
    toggle->SetToggleState(false);
    EXPECT_TRUE(AppManagers::Boards().GetBoard("default")->GetActiveUpgrades().empty());

    Wallet().SetCurrency(CurrencyType::Coins, 4000);
    ShowBoard("manta", "default");
    Click(*board, "Container/Purchase/PurchaseButton");
    Game->Frames(60);
    Play("expect board = manta");
    // The first test shows this upgrade as Locked with 15 while manta is not owned; with manta
    // bought, the same 15 stands on the purchase button.
    ShowBoard("manta", "glider");
    EXPECT_EQ(board->ButtonType, "Purchase");
    EXPECT_EQ(TextOf(*board, "Container/Purchase/PurchaseButton/Face/PurchasePrice/Amount"), "15");
}

// The returning player's running challenge "city_bali" awards frost, here nimble, which tokens do not unlock.
TEST_F(ActionButtons, ViewChallengeOpensTheAwardingChallengeAndNamesItToTheAnalytics) {
    ChallengeManager::Instance challenge;
    const Shared<RewardItemData> reward =
        AppManagers::Challenges().FindCharacterReward(CharacterOutfitIdentifier::FromID("frost.default"), challenge);
    ASSERT_TRUE(reward);
    // Rewrites the reward that the lookup returned, before the button is shown, because the button
    // has to find nimble among the challenge rewards when it works out its state.
    reward->ID = "nimble.default";
    ShowCharacter("nimble", "default");
    ASSERT_EQ(character->ButtonType, "ViewChallenge");
    Click(*character, "Container/ViewChallenge/ViewChallengeButton");
    Game->WaitForView(ViewConfigIds::UiGenericChallengePopupView);
    // The cast gives null for any other kind of context, and the assertion stops the test before
    // TrackingData is read.
    const auto* analytics =
        dynamic_cast<const AnalyticsNavigationContext*>(UIManager::Navigation().CurrentViewContext().get());
    ASSERT_TRUE(analytics);
    EXPECT_EQ(analytics->TrackingData, "city_bali");
}

} // namespace
} // namespace VORN::Tarnox

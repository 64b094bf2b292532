/*
 * Opens a small view with the details widgets of a character and a board and follows them from
 * DisplayItem through the model load to the loaded or failed state. During a load the action
 * button is hidden and the loading part shows, so the tests wait for IsLoaded before they read
 * button states. A tap on a skin button selects that skin, which starts a new load for a
 * character's outfit; a further tap on an owned board upgrade switches it on or off.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/text/TextLabel.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/widgets/BoardDetailsWidget.h"
#include "meta/crew/widgets/CharacterDetailsWidget.h"
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "packer/Yaml.h"
#include "profile/ProfileModel.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {
namespace {

// Registers the text under a file name as if it were a shipped asset; this has to happen before
// the navigation that names the view.
void Author(std::string_view fileName, const std::string& yaml) {
    Assets::Add(fileName, ParseYaml(yaml, fileName));
}

// Both shipped details widgets in a bare view, on the real game's managers and catalogue.
class ItemDetails : public GameTest {
protected:
    // The main menu comes first, then the assets, then the navigation; the two widgets are there
    // for the lookup only once the view is open.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
        Author("details_test.assets.yaml",
               "{details_test: {base: ui_screen_view_base, sliceConfigList: details_test_slice}}");
        Author("details_test_slice.template.yaml",
               "{template: ui_slice, Slice: , children: {$Safe: {children: {"
               " Character: {template: crew_character_details, rect: {anchor: top, pos: [0, -40]}},"
               " Board: {template: crew_board_details, rect: {anchor: bottom, pos: [0, 40]}}}}}}");
        UIManager::Navigation().QueueNavigation("details_test", nullptr);
        Game->WaitForView("details_test");
        character = Scene::FindComponent<CharacterDetailsWidget>();
        board = Scene::FindComponent<BoardDetailsWidget>();
    }

    // Runs one frame at a time and stops as soon as the widget is loaded, after 300 at the latest;
    // a widget already loaded costs no frame. A failed ASSERT returns from this helper alone, and
    // the calling test goes on.
    void WaitLoaded(const SkinnableItemDetailsWidget& widget) {
        for (int frame = 0; frame < 300 && !widget.IsLoaded(); ++frame)
            Game->Frames(1);
        ASSERT_TRUE(widget.IsLoaded());
    }
    static Ref<SceneObject> Part(const Component& widget, std::string_view path) {
        const Ref<Transform> found = widget.GetTransform().Find(path);
        return found ? Ref<SceneObject>(&found->Owner()) : nullptr;
    }
    static std::string TextOf(const Component& widget, std::string_view path) {
        return Part(widget, path)->GetComponent<TextLabel>()->Text();
    }
    static std::vector<std::string> SkinIds(const SkinnableItemDetailsWidget& widget) {
        std::vector<std::string> ids;
        for (const auto& button : widget.SkinButtons())
            ids.push_back(button->Owner().Name());
        return ids;
    }
    // The return ends the search at the first match, so FAIL is reached only when no button has
    // the skin. FAIL returns without a value, so the method has to stay void.
    static void Tap(const SkinnableItemDetailsWidget& widget, std::string_view skin) {
        for (const auto& button : widget.SkinButtons())
            if (button->SkinId() == skin)
                return button->OnButtonSelected();
        FAIL() << "no button for " << skin;
    }
    static std::string State(const SkinnableItemDetailsWidget& widget) { return widget.ActionButton()->ButtonType; }

    Ref<CharacterDetailsWidget> character;
    Ref<BoardDetailsWidget> board;
};

TEST_F(ItemDetails, ACharacterLoadsItsOutfitAndItsSkinButtonsSwitchIt) {
    character->DisplayItem(AppManagers::Characters().GetCharacter("brisk"), "");
    EXPECT_EQ(character->SelectedSkin(), "default") << "An empty skin is the first";
    // No frame has run since DisplayItem, so the widget must enter its loading state within that
    // call.
    EXPECT_TRUE(Part(*character, "Loading")->ActiveSelf());
    EXPECT_FALSE(character->ActionButton()->Owner().ActiveSelf()) << "Hidden while the model loads";
    WaitLoaded(*character);
    EXPECT_FALSE(Part(*character, "Loading")->ActiveSelf());
    EXPECT_TRUE(character->CharacterModel()->Owner().ActiveSelf());
    EXPECT_EQ(TextOf(*character, "Name"), "Brisk");
    EXPECT_EQ(SkinIds(*character), (std::vector<std::string>{"Skin_default", "Skin_astro"}));
    EXPECT_TRUE(Part(*character, "SkinButtons")->ActiveSelf());
    EXPECT_EQ(State(*character), "Selected");

    Tap(*character, "astro");
    EXPECT_EQ(character->SelectedSkin(), "astro");
    // The flag has to drop within the tap; otherwise WaitLoaded would return at once and the state
    // of the former outfit would be read.
    EXPECT_FALSE(character->IsLoaded()) << "Another outfit loads again";
    WaitLoaded(*character);
    EXPECT_EQ(State(*character), "Tokens");

    // The same item again only refreshes: the buttons stay, nothing reloads.
    const auto buttons = character->SkinButtons();
    character->DisplayItem(AppManagers::Characters().GetCharacter("brisk"), "astro");
    EXPECT_TRUE(character->IsLoaded());
    EXPECT_EQ(character->SkinButtons(), buttons);

    // One outfit: no skin buttons, before and after the load.
    character->DisplayItem(AppManagers::Characters().GetCharacter("nimble"), "");
    EXPECT_FALSE(Part(*character, "SkinButtons")->ActiveSelf());
    WaitLoaded(*character);
    EXPECT_FALSE(Part(*character, "SkinButtons")->ActiveSelf());
    EXPECT_EQ(State(*character), "Purchase");
}

TEST_F(ItemDetails, BoardUpgradesPreviewAloneAndASecondTapSwitchesAnOwnedOne) {
    board->DisplayItem(AppManagers::Boards().GetBoard("manta"), "");
    WaitLoaded(*board);
    EXPECT_EQ(TextOf(*board, "Name"), "Manta");
    EXPECT_EQ(SkinIds(*board), (std::vector<std::string>{"Skin_default", "Skin_glider"}));
    EXPECT_EQ(State(*board), "Purchase");
    EXPECT_TRUE(Part(*board, "SkinButtons/Skin_glider/Locked")->ActiveSelf()) << "Locked while manta is not owned";
    Tap(*board, "glider");
    EXPECT_EQ(board->SelectedSkin(), "glider");
    EXPECT_EQ(State(*board), "Locked");
    EXPECT_TRUE(Part(*board, "UpgradeName")->ActiveSelf()) << "The glider has a power";

    // Exactly the price of springs, the upgrade bought below.
    Profile().Wallet->SetCurrency(CurrencyType::Coins, 2500);
    board->DisplayItem(AppManagers::Boards().GetBoard("default"), "");
    WaitLoaded(*board);
    EXPECT_EQ(board->Item()->ID(), "default");
    Tap(*board, "springs");
    EXPECT_EQ(State(*board), "Purchase");
    board->ActionButton()
        ->GetTransform()
        .Find("Container/Purchase/PurchaseButton")
        ->Owner()
        .GetComponent<VORNButton>()
        ->OnClick.Raise();
    Game->Frames(60);
    Play("expect upgrades = springs");
    // Owned and On are separate marks: the purchase sets both, and the tap below has to clear On.
    EXPECT_TRUE(Part(*board, "SkinButtons/Skin_springs/Owned")->ActiveSelf());
    EXPECT_TRUE(Part(*board, "SkinButtons/Skin_springs/On")->ActiveSelf());
    // Springs is still the selected skin from the tap before the purchase, so this tap counts as
    // the second one and flips the upgrade instead of selecting it; the next one flips it back.
    Tap(*board, "springs");
    EXPECT_TRUE(AppManagers::Boards().GetBoard("default")->GetActiveUpgrades().empty()) << "A second tap switches off";
    EXPECT_FALSE(Part(*board, "SkinButtons/Skin_springs/On")->ActiveSelf());
    Tap(*board, "springs");
    Play("expect upgrades = springs");
    Tap(*board, "default");
    Tap(*board, "default"); // replays the preview
    EXPECT_EQ(board->SelectedSkin(), "default");
}

TEST_F(ItemDetails, ABoardWhoseModelFailsShowsTheFailedStateWithoutAnActionButton) {
    // Built by hand and not fetched from the manager; its id stands for a board whose model cannot
    // be loaded.
    const auto unknown = New<AvailableBoard>();
    unknown->Data = BoardData::CreateBoardDataFromID("nosuchboard", {}, 0);
    board->DisplayItem(unknown, "");
    // WaitLoaded would not do here, as IsLoaded stays false after a failure; the loop waits for
    // the Failed part instead, for 120 frames at most.
    for (int frame = 0; frame < 120 && !Part(*board, "Failed")->ActiveSelf(); ++frame)
        Game->Frames(1);
    EXPECT_TRUE(Part(*board, "Failed")->ActiveSelf());
    EXPECT_FALSE(Part(*board, "Loading")->ActiveSelf());
    EXPECT_FALSE(board->IsLoaded());
    EXPECT_FALSE(board->ActionButton()->Owner().ActiveSelf());

    // The next item tries again.
    board->DisplayItem(AppManagers::Boards().GetBoard("default"), "");
    WaitLoaded(*board);
    EXPECT_FALSE(Part(*board, "Failed")->ActiveSelf());
    EXPECT_TRUE(board->ActionButton()->Owner().ActiveSelf());
}

} // namespace
} // namespace VORN::Tarnox

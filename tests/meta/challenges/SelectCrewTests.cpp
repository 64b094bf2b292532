#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/SelectCrewStateInfo.h"
#include "meta/challenges/screens/BoardCrewActionButtonWidget.h"
#include "meta/challenges/screens/CharacterCrewActionButtonWidget.h"
#include "meta/challenges/screens/SelectCrewSlice.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/screens/CharacterGridCell.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "profile/ProfileModel.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeModel.h"
#include "records/economy/WalletModel.h"
#include "ui/UIManager.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// The select-crew screen on the real game, for the fixture's challenge: tagger, frost and brisk, brisk resting 600 s
// with a skip of 5 keys, frost tryable.
class SelectCrew : public GameTest {
protected:
    void SetUp() override { Open("select_crew.json"); }

    /// The select-crew screen for a fixture of tests/fixtures/challenges, from the home screen.
    void Open(const std::string& fixture, const std::function<void()>& beforeShowing = {}) {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view\nset-challenge challenges/" + fixture);
        if (beforeShowing)
            beforeShowing();
        const Shared<ChallengeInstanceData> challenge = AppManagers::Challenges().GetCurrentChallenge();
        ASSERT_TRUE(challenge);
        const auto info = New<SelectCrewStateInfo>();
        info->Characters = challenge->Requirements->GetRequiredCharacters();
        info->Boards = challenge->Requirements->GetRequiredHoverboards();
        info->ChallengeId = challenge->ChallengeID;
        info->Requirements = challenge->Requirements;
        info->HandleTravel = {this, [this] { ++travels; }};
        UIManager::Navigation().QueueNavigation("ui_select_crew_popup_view", info);
        Game->WaitForView("ui_select_crew_popup_view");
        slice = Scene::FindComponent<SelectCrewSlice>();
        button = Scene::FindComponent<CharacterCrewActionButtonWidget>();
        if (slice->CurrentState() == SelectCrewSlice::State::SelectingCharacter)
            WaitLoaded();
    }

    void WaitLoaded() {
        const auto details = slice->CurrentDetailsWidget();
        for (int frame = 0; frame < 300 && !details->IsLoaded(); ++frame)
            Game->Frames(1);
        ASSERT_TRUE(details->IsLoaded());
    }
    void Click(std::string_view part) const {
        button->GetTransform().Find(part)->Owner().GetComponent<VORNButton>()->OnClick.Raise();
    }
    static WalletModel& Wallet() { return *Profile().Wallet; }

    Ref<SelectCrewSlice> slice;
    Ref<CharacterCrewActionButtonWidget> button;
    int travels = 0;
};

TEST_F(SelectCrew, ListsTheChallengesCharactersAndSkipsARestForItsPriceOnce) {
    ASSERT_EQ(slice->CurrentState(), SelectCrewSlice::State::SelectingCharacter);
    const Ref<SkinnableItemGrid> grid = slice->CurrentGrid();
    ASSERT_EQ(grid->ItemCount(), 3);
    EXPECT_EQ(grid->GetItem(0)->ID(), "tagger");
    EXPECT_EQ(grid->GetItem(1)->ID(), "frost");
    EXPECT_EQ(grid->GetItem(2)->ID(), "brisk");
    EXPECT_EQ(grid->GetHighlightedItem()->ID(), "brisk") << "The selected character";
    EXPECT_EQ(slice->GetLocalizedHeaderText(), "Pick your runner");
    EXPECT_EQ(button->ButtonType, "Cooldown");

    Wallet().SetCurrency(CurrencyType::Keys, 4);
    Click("Resting/Skip");
    Game->Frames(10);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), 4) << "Short of a key, nothing is taken";
    EXPECT_EQ(button->ButtonType, "Cooldown");
    Game->WaitForView("ui_not_enough_coins_or_keys_view");
    Play("frames 20\nback");
    Game->WaitForView("ui_select_crew_popup_view");
    button = Scene::FindComponent<CharacterCrewActionButtonWidget>();

    Wallet().SetCurrency(CurrencyType::Keys, 5);
    Click("Resting/Skip");
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), 0);
    EXPECT_EQ(button->ButtonType, "Play");
    Click("Container/Play/PlayButton");
    EXPECT_EQ(travels, 1);
    Play("expect character = brisk.default");
}

TEST_F(SelectCrew, ASkipWhoseChallengeIsGoneChargesNothing) {
    // As after a refresh of the game data that dropped the challenge while its screen was open.
    ASSERT_EQ(button->ButtonType, "Cooldown");
    Profile().Challenge->RemoveChallenge(AppManagers::Challenges().GetCurrentChallenge()->ChallengeID);
    Wallet().SetCurrency(CurrencyType::Keys, 5);
    Click("Resting/Skip");
    Game->Frames(10);
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), 5) << "The rest cannot be skipped, so nothing is taken";
    EXPECT_EQ(UIManager::Navigation().CurrentViewId(), "ui_select_crew_popup_view") << "Nor is more offered";
}

TEST_F(SelectCrew, TryGrantsATryableCharacterForTheRun) {
    Play("tap Cell_frost");
    WaitLoaded();
    EXPECT_EQ(button->ButtonType, "Try");
    Click("Container/Try/TryButton");
    EXPECT_EQ(travels, 1);
    Play("expect character = frost.default");
}

TEST_F(SelectCrew, ARestEndsByItselfAndTheButtonTurnsToPlay) {
    ASSERT_EQ(button->ButtonType, "Cooldown");
    const int keys = Wallet().GetCurrency(CurrencyType::Keys);
    Game->Frames(595 * Driver::FramesPerSecond);
    EXPECT_EQ(button->ButtonType, "Cooldown") << "Five seconds of the rest are left";
    Game->Frames(6 * Driver::FramesPerSecond);
    EXPECT_EQ(button->ButtonType, "Play") << "Without a tap, once the 600 s are over";
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), keys) << "The rest ended unpaid";
}

// The challenge of a fixture in place of the usual one.
class SelectCrewOf : public SelectCrew {
protected:
    void SetUp() override {}
};

TEST_F(SelectCrewOf, AStagedChallengeNamesItsStageInTheHeader) {
    Open("select_crew_staged.json");
    EXPECT_EQ(slice->GetLocalizedHeaderText(), "Stage 2/4");
}

TEST_F(SelectCrewOf, AnOutfitWithoutAPictureShowsTheSilhouetteInTheGrid) {
    Open("select_crew_staged.json",
         [] { AppManagers::Characters().GetCharacter("brisk")->State->LastSelectedOutfit = "ghost"; });
    const Ref<SkinnableItemGrid> grid = slice->CurrentGrid();
    ASSERT_EQ(grid->ItemCount(), 2);
    Ref<CharacterGridCell> brisk;
    for (const Ref<CharacterGridCell>& cell : Scene::FindComponents<CharacterGridCell>())
        if (cell->Item() && cell->Item()->ID() == "brisk")
            brisk = cell;
    ASSERT_TRUE(brisk);
    Game->WaitUntil("the silhouette", [&] {
        const Ref<Image> picture = brisk->GetTransform().Find("Picture")->Owner().GetComponent<Image>();
        return picture->GetSprite() && picture->GetSprite()->Name() == CharacterGridCell::FallbackImage;
    });
    EXPECT_EQ(grid->GetHighlightedItem()->ID(), "brisk");
    EXPECT_EQ(button->ButtonType, "Play") << "The rest of the screen works on";
}

TEST_F(SelectCrewOf, ABoardChallengeShowsTheBoardSideAndItsRest) {
    Open("select_crew_boards.json");
    ASSERT_EQ(slice->CurrentState(), SelectCrewSlice::State::SelectingBoard);
    WaitLoaded();
    const Ref<SkinnableItemGrid> grid = slice->CurrentGrid();
    ASSERT_EQ(grid->ItemCount(), 2);
    EXPECT_EQ(grid->GetItem(0)->ID(), "manta");
    EXPECT_EQ(grid->GetItem(1)->ID(), "default");
    EXPECT_EQ(grid->GetHighlightedItem()->ID(), "default") << "The selected board";
    EXPECT_EQ(slice->GetLocalizedHeaderText(), "Pick your board");

    const Ref<BoardCrewActionButtonWidget> boardButton = Scene::FindComponent<BoardCrewActionButtonWidget>();
    EXPECT_EQ(boardButton->ButtonType, "Cooldown");
    Wallet().SetCurrency(CurrencyType::Keys, 5);
    boardButton->GetTransform().Find("Container/Resting/Skip")->Owner().GetComponent<VORNButton>()->OnClick.Raise();
    EXPECT_EQ(Wallet().GetCurrency(CurrencyType::Keys), 0);
    EXPECT_EQ(boardButton->ButtonType, "Play");
    boardButton->GetTransform().Find("Container/Play/PlayButton")->Owner().GetComponent<VORNButton>()->OnClick.Raise();
    EXPECT_EQ(travels, 1);
    Play("expect board = default");
}

} // namespace
} // namespace VORN::Tarnox

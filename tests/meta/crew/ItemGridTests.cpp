/*
 * Runs the character grid and the board grid inside the started game and checks what their cells
 * show and report. The fixture writes a screen that holds both grids, navigates to it and hands
 * the two grid components to the tests. The tests set highlight, filter or sorter before they
 * build a grid, let frames pass, and then look up cells by the ID of the item bound to them.
 * Selection and badge changes go in through the managers, so the cells are judged by how they
 * react to those signals.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game_support/GameTest.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/screens/BoardGrid.h"
#include "meta/crew/screens/BoardGridCell.h"
#include "meta/crew/screens/CharacterGrid.h"
#include "meta/crew/screens/CharacterGridCell.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "meta/shared/badges/InGameNotificationsManager.h"
#include "packer/Yaml.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {
namespace {

using testing::ElementsAre;

// The parsed text is registered under the given file name, so a test can define views and
// templates from a string.
void Author(std::string_view fileName, const std::string& yaml) {
    Assets::Add(fileName, ParseYaml(yaml, fileName));
}

// Both shipped grids side by side, on the real game's managers.
class ItemGrids : public GameTest {
protected:
    // The order matters: the main menu must be up before the test view is added and queued on top
    // of the running game.
    void SetUp() override {
        LaunchReturning();
        FinishStartUp();
        Play("wait-view ui_main_menu_view");
        // The view names grids_test_slice, which the second text defines, so both are added before
        // the navigation below.
        Author("grids_test.assets.yaml",
               "{grids_test: {base: ui_screen_view_base, sliceConfigList: grids_test_slice}}");
        Author("grids_test_slice.template.yaml",
               "{template: ui_slice, Slice: , children: {$Safe: {children: {"
               " Characters: {template: crew_character_grid, rect: {anchor: top, size: [1000, 760]}},"
               " Boards: {template: crew_board_grid, rect: {anchor: bottom, size: [1000, 760]}}}}}}");
        // Navigation is only queued here. The grids are looked up after the view has arrived,
        // because before that there is no component to find.
        UIManager::Navigation().QueueNavigation("grids_test", nullptr);
        Game->WaitForView("grids_test");
        characters = Scene::FindComponent<CharacterGrid>();
        boards = Scene::FindComponent<BoardGrid>();
    }

    // Reads the grid's own list by index, not the cells in the scene, so the result has the order
    // of the sorter.
    static std::vector<std::string> Listed(const SkinnableItemGrid& grid) {
        std::vector<std::string> ids;
        for (int index = 0; index < grid.ItemCount(); ++index)
            ids.push_back(grid.GetItem(index)->ID());
        return ids;
    }

    template <class Cell>
    static Ref<Cell> Bound(const std::string& id) {
        // A cell can be without an item, so that is tested before its ID is read. The result is
        // null when no cell shows the item.
        for (const Ref<Cell>& cell : Scene::FindComponents<Cell>()) {
            if (cell->Item() && cell->Item()->ID() == id)
                return cell;
        }
        return nullptr;
    }

    // Reads the part's own active flag and ignores its parents. The part must exist, since the
    // result of Find is used unchecked.
    static bool Shows(const SceneObject& cell, std::string_view part) {
        return cell.GetTransform().Find(part)->Owner().ActiveSelf();
    }
    // The frame is switched through its Image component, not through the object's active flag, so
    // Shows cannot answer this.
    static bool Framed(const SceneObject& cell) {
        return cell.GetTransform().Find("Frame")->Owner().GetComponent<Image>()->Enabled();
    }

    Ref<CharacterGrid> characters;
    Ref<BoardGrid> boards;
};

TEST_F(ItemGrids, CharactersRunByPriorityAndTheHostMovesTheHighlight) {
    // The highlight is set before the build, so the selected character's cell is expected to come
    // up framed without a further call.
    characters->HighlightSelectedItem();
    characters->BuildGrid(true);
    Game->Frames(3);
    const std::vector<std::string> listed = Listed(*characters);
    // Stops the test on a short list, because begin() + 6 below would run past its end.
    ASSERT_GE(listed.size(), 6u);
    EXPECT_THAT(std::vector(listed.begin(), listed.begin() + 6),
                ElementsAre("brisk", "nimble", "tagger", "tempo", "frost", "riff"));

    const Ref<CharacterGridCell> brisk = Bound<CharacterGridCell>("brisk");
    const Ref<CharacterGridCell> nimble = Bound<CharacterGridCell>("nimble");
    ASSERT_TRUE(brisk && nimble);
    EXPECT_EQ(brisk->Owner().Name(), "Cell_brisk");
    EXPECT_TRUE(Shows(brisk->Owner(), "SelectedMark") && Shows(brisk->Owner(), "Owned") && Framed(brisk->Owner()));
    EXPECT_FALSE(Shows(nimble->Owner(), "SelectedMark") || Shows(nimble->Owner(), "Owned") || Framed(nimble->Owner()));
    EXPECT_EQ(characters->SelectedCell(), brisk);
    // The picture arrives some frames after the cell is bound, and the sprite may be null until
    // then.
    Game->WaitUntil("the pictures", [&] {
        const Ref<Image> picture = brisk->GetTransform().Find("Picture")->Owner().GetComponent<Image>();
        return picture->GetSprite() && picture->GetSprite()->Name() == "brisk_default_preview_small";
    });

    // A gift for an outfit of nimble badges nimble's cell, and stays when the cell is inspected, until it is owned.
    AppManagers::InGameNotifications().AddOrUpdateNotification("me.characters.nimble.default", UINotificationType::Gift,
                                                               DateTime(), true);
    // Asks for the whole hierarchy, so a gift mark under a hidden Badge counts as not shown.
    const auto gift = [&] { return nimble->GetTransform().Find("Badge/Gift")->Owner().ActiveInHierarchy(); };
    EXPECT_TRUE(gift());
    EXPECT_FALSE(brisk->GetTransform().Find("Badge/Gift")->Owner().ActiveInHierarchy());

    std::vector<std::string> clicked, doubleClicked;
    characters->OnCellClicked.Add([&](Ref<SkinnableItemGridCell> cell) { clicked.push_back(cell->Item()->ID()); });
    characters->OnCellDoubleClicked.Add(
        [&](Ref<SkinnableItemGridCell> cell) { doubleClicked.push_back(cell->Item()->ID()); });
    Play("frames 15\ntap Cell_nimble");
    EXPECT_THAT(clicked, ElementsAre("nimble"));
    EXPECT_TRUE(Framed(nimble->Owner()) && Framed(brisk->Owner())); // Until the host moves the highlight.
    // The tap leaves nothing for this query, yet the gift mark checked next is still on: an empty
    // answer here does not mean a hidden badge.
    EXPECT_TRUE(AppManagers::InGameNotifications().GetNotifications("me.characters.nimble", false).empty());
    EXPECT_TRUE(gift());
    // The highlight finds its item whatever the case: NIMBLE moves the frame from brisk to nimble.
    characters->SetHighlightedItem({"NIMBLE", ""}, true);
    EXPECT_FALSE(Framed(brisk->Owner()));
    EXPECT_TRUE(Framed(nimble->Owner()));
    // This tap lands on nimble again, now highlighted, and is reported as a double click alone:
    // clicked still holds just the entry of the first tap.
    Play("frames 15\ntap Cell_nimble");
    EXPECT_THAT(doubleClicked, ElementsAre("nimble"));
    EXPECT_THAT(clicked, ElementsAre("nimble"));

    // The selection's answer ignores case, the build's check does not.
    AppManagers::Characters().OnSelectedCharacterChanged.Raise(CharacterOutfitIdentifier::FromIDs("Nimble", ""));
    EXPECT_TRUE(Shows(nimble->Owner(), "SelectedMark"));
    EXPECT_FALSE(Shows(brisk->Owner(), "SelectedMark"));
}

TEST_F(ItemGrids, AnOutfitWithoutAPictureShowsTheSilhouetteAndAFilterLeavesItemsOut) {
    const auto brisk = AppManagers::Characters().GetCharacter("brisk");
    // Set before the build, so that the cell is bound with an outfit that has no picture.
    brisk->State->LastSelectedOutfit = "ghost";
    characters->SetFilter([](const ISkinnableItem& item) { return item.ID() != "nimble"; });
    characters->SetSorter([](const ISkinnableItem& a, const ISkinnableItem& b) { return a.ID() < b.ID(); });
    // A highlight that matches no listed item must resolve to null, both as item and as cell, and
    // not to the first entry.
    characters->SetHighlightedItem({"unlisted", ""}, false);
    characters->BuildGrid(true);
    Game->Frames(3);
    const std::vector<std::string> listed = Listed(*characters);
    EXPECT_TRUE(std::ranges::is_sorted(listed));
    EXPECT_EQ(std::ranges::count(listed, "nimble"), 0);
    EXPECT_EQ(characters->GetHighlightedItem(), nullptr);
    EXPECT_EQ(characters->SelectedCell(), nullptr);
    const Ref<CharacterGridCell> cell = Bound<CharacterGridCell>("brisk");
    ASSERT_TRUE(cell);
    // The cell keeps reporting the outfit it was asked to show. Only the picture falls back.
    EXPECT_EQ(cell->DisplayedSkinId(), "ghost");
    Game->WaitUntil("the silhouette", [&] {
        const Ref<Image> picture = cell->GetTransform().Find("Picture")->Owner().GetComponent<Image>();
        return picture->GetSprite() && picture->GetSprite()->Name() == CharacterGridCell::FallbackImage;
    });

    // With everything refused the grid must come out empty, and the cell that showed brisk must no
    // longer be bound to it.
    characters->SetFilter([](const ISkinnableItem&) { return false; });
    characters->RebuildGrid();
    Game->Frames(3);
    EXPECT_EQ(characters->ItemCount(), 0);
    EXPECT_EQ(Bound<CharacterGridCell>("brisk"), nullptr);
}

TEST_F(ItemGrids, BoardCellsDrawTheirThumbnailsAndOnlyTheHighlightedOneEveryFrame) {
    boards->HighlightSelectedItem();
    boards->BuildGrid(false);
    Game->Frames(3);
    ASSERT_GE(boards->ItemCount(), 2);
    const Ref<BoardGridCell> plain = Bound<BoardGridCell>("default");
    const Ref<BoardGridCell> manta = Bound<BoardGridCell>("manta");
    ASSERT_TRUE(plain && manta);
    // Both models must be loaded before the images are judged, as DisplayedBoard is null until
    // then.
    Game->WaitUntil("the thumbnails", [&] { return plain->DisplayedBoard() && manta->DisplayedBoard(); });
    const Ref<RenderImage> plainImage = plain->GetComponentInChildren<RenderImage>();
    const Ref<RenderImage> mantaImage = manta->GetComponentInChildren<RenderImage>();
    EXPECT_TRUE(plainImage->Enabled() && mantaImage->Enabled());
    // The selected default board is the highlighted one and keeps rendering, while manta is drawn
    // for a single frame.
    EXPECT_FALSE(plainImage->RenderOneFrame());
    EXPECT_TRUE(mantaImage->RenderOneFrame());
    // The models hang under the grid's studio and not under their cells, which is why the leftover
    // check at the end searches this node.
    const Ref<Transform> thumbnails = boards->GetTransform().Find("Studio/Thumbnails");
    EXPECT_TRUE(manta->DisplayedBoard()->GetTransform().IsChildOf(thumbnails));
    EXPECT_TRUE(Shows(plain->Owner(), "SelectedMark"));

    // A board that is not listed is selected: no cell carries the mark.
    AppManagers::Boards().OnSelectedBoardChanged.Raise(nullptr);
    EXPECT_FALSE(Shows(plain->Owner(), "SelectedMark") || Shows(manta->Owner(), "SelectedMark"));

    // A recycled cell lets its load go, and keeps no model.
    boards->RebuildGrid();
    Game->Frames(1); // Filled again, and loading.
    // The cleanup falls in the middle of the loads. The ten frames after it give a late load time
    // to arrive and leave a model behind, which the count of zero rules out.
    boards->CleanupGrid();
    Game->Frames(10);
    EXPECT_EQ(thumbnails->Owner().GetComponentsInChildren<BoardController>(true).size(), 0u);
}

} // namespace
} // namespace VORN::Tarnox

/*
 * Loads a thumbnail model for a grid cell and draws it into the cell's image, following changes of
 * the selected board and of upgrades. `SetData` resets the image and moves the render root under
 * the grid's 3D root; `UpdateVisuals` starts the load, and `HandleLoaded` puts the model in place.
 * The loader and the displayed board belong to the cell's current use: recycling or disabling it
 * gives up both. `SetRenderElements` must come before `SetData` for the model to reach the grid's
 * root.
 */
#include "meta/crew/screens/BoardGridCell.h"

#include "core/Format.h"
#include "core/Text.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/HoverboardLoader.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "records/menus/InGameNotificationsHelper.h"
#include "ui/images/ImageLoader.h"
#include "ui/images/RenderImage.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// Boards.

void BoardGridCell::OnCreate() {
    SkinnableItemGridCell::OnCreate();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.Add(this, &BoardGridCell::HandleBoardChanged);
    boards.OnBoardUpgradeStateChanged.Add(this, &BoardGridCell::HandleUpgradeStateChanged);
}

void BoardGridCell::OnDestroy() {
    SkinnableItemGridCell::OnDestroy();
    BoardsManager& boards = AppManagers::Boards();
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
    // The render root is destroyed separately below, since under the grid's root it would outlive
    // the cell.
    ReleaseLoader();
    // While bound, the model lies under the grid's 3D root.
    if (_boardRenderRoot && !_boardRenderRoot->IsChildOf(&GetTransform()))
        Destroy(&_boardRenderRoot->Owner());
}

// Without a render image the models root stays unset too, so `SetData` leaves the render root
// where it is.
void BoardGridCell::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    if (!_renderImage)
        return;
    _renderImage->SetCamera(renderCamera);
    _gridModelsRoot = modelRoot;
}

// A board that is not listed means that none is selected.
void BoardGridCell::HandleBoardChanged(Shared<AvailableBoard> board) {
    if (board)
        HandleSelectedItemChanged({board->ID(), ""});
    else if (Item())
        SetSelectedState(false);
}

// Ids are compared without regard to case, so a change of "Abc" also refreshes a cell whose item
// is "abc".
void BoardGridCell::HandleUpgradeStateChanged(Shared<AvailableBoard> board) {
    if (Item() && board && EqualsIgnoreCase(board->ID(), Item()->ID()))
        UpdateVisuals();
}

ItemSkinIdentifier BoardGridCell::DisplayedItemIdentifier() const {
    if (!Item())
        return {};
    const auto id = BoardUpgradeIdentifier::FromID(Item()->ID());
    return {id.Board, id.Upgrade};
}

std::string BoardGridCell::GetNotificationPath() const {
    return InGameNotificationsHelper::BoardNotification(Item()->ID());
}

// The model root is hidden until `HandleLoaded` turns it on again, so that a reused cell does not
// show its previous board.
void BoardGridCell::SetData(Shared<ISkinnableItem> item, Ref<ISkinnableItemGrid> itemGrid, bool isSelectedItem) {
    if (_renderImage)
        _boardModelRoot->Owner().SetActive(false);
    SkinnableItemGridCell::SetData(std::move(item), itemGrid, isSelectedItem);
    if (_renderImage) {
        _renderImage->SetRenderOneFrame(true);
        ResetRenderImage();
    }
    if (_gridModelsRoot)
        _boardRenderRoot->SetParent(_gridModelsRoot, false);
    _loadingState->SetActive(true);
    _loadingFailedState->SetActive(false);
}

// Brings the render root back under the cell, which then owns it again in the hierarchy, and stops
// drawing. `SetData` moves it out once more when there is a grid root.
void BoardGridCell::ResetRenderImage() {
    _boardRenderRoot->SetParent(&GetTransform(), false);
    _renderImage->SetEnabled(false);
    _renderImage->SetTarget(nullptr);
}

// Needs an item. The active upgrades are read anew each time, and the earlier loader is released
// first so that the cell holds one load at most. A model already on show stays until
// `RefreshModel` replaces it.
void BoardGridCell::UpdateVisuals() {
    SkinnableItemGridCell::UpdateVisuals();
    const std::vector<std::string> upgrades = BoardsManager::GetBoardActiveUpgrades(Item()->ID());
    ReleaseLoader();
    _loader = New<HoverboardLoader>(Item()->ID(), BoardPurpose::Thumbnail, upgrades,
                                    Delegate<>(this, &BoardGridCell::HandleLoaded),
                                    Delegate<>(this, &BoardGridCell::HandleFailed));
    _loader->Load();
}

void BoardGridCell::HandleLoaded() {
    _loadingState->SetActive(false);
    _boardModelRoot->Owner().SetActive(true);
    RefreshModel();
    // `RefreshModel` does nothing on a disabled cell, so there may be no board to offset.
    if (_displayedBoard)
        _displayedBoard->ApplyModelOffsetForScreen(MenuModelPlacement::ShopGrid);
}

void BoardGridCell::RefreshModel() {
    if (!Enabled())
        return;
    _loadingState->SetActive(false);
    _loadingFailedState->SetActive(false);
    DestroyDisplayedBoard();
    _displayedBoard = _loader->InstantiateAt(_boardModelRoot);
    // A new instance brings its own layers; it takes that of the model root so that the grid
    // camera can draw it.
    _displayedBoard->Owner().SetLayerRecursively(_boardModelRoot->Owner().Layer());
    if (_renderImage) {
        _renderImage->SetEnabled(true);
        // The target is the render root, not the board, so replacing the board below it keeps the
        // target's object the same.
        _renderImage->SetTarget(&_boardRenderRoot->Owner());
    }
}

void BoardGridCell::HandleFailed() {
    _loadingState->SetActive(false);
    _loadingFailedState->SetActive(true);
}

void BoardGridCell::SetHighlightState(bool highlighted) {
    // A highlighted cell draws every frame: `highlighted` true gives `SetRenderOneFrame(false)`.
    // The others draw once, which keeps a full grid cheap.
    if (_renderImage)
        _renderImage->SetRenderOneFrame(!highlighted);
    SkinnableItemGridCell::SetHighlightState(highlighted);
}

void BoardGridCell::RefreshSelected(const std::string& displayedSkin) {
    SkinnableItemGridCell::RefreshSelected(displayedSkin);
    CheckBadge();
}

void BoardGridCell::CleanupElement() {
    SkinnableItemGridCell::CleanupElement();
    ReleaseLoader();
    DestroyDisplayedBoard();
}

void BoardGridCell::DisableCell() {
    SkinnableItemGridCell::DisableCell();
    // Checked after the base call, which may leave the cell enabled; the image is reset only when
    // it is really off.
    if (!Enabled() && _renderImage)
        ResetRenderImage();
    ReleaseLoader();
    DestroyDisplayedBoard();
}

void BoardGridCell::DestroyDisplayedBoard() {
    if (_displayedBoard)
        Destroy(&_displayedBoard->Owner());
    _displayedBoard = nullptr;
}

void BoardGridCell::ReleaseLoader() {
    if (_loader)
        _loader->Release();
    _loader = nullptr;
}
VORN_REFLECT(BoardGridCell, SkinnableItemGridCell) {
    FIELDS(_renderImage, _boardRenderRoot, _boardModelRoot, _loadingState, _loadingFailedState);
}

} // namespace VORN::Tarnox

/*
 * Loads a board model for a flat UI image and shows it when it is ready. `ShowBoard` either shows
 * the present instance again or drops it and starts a new loader, which reports back through
 * `HandleLoaded` or `HandleLoadFailed`. `_currentBoard` and `_boardController` together decide
 * which of the two happens, so both must match what is on screen. `SetRenderElements` has to come
 * first, since shown models go under the root that it stores.
 */
#include "meta/crew/preview/HoverboardRenderImage.h"

#include "content/gamedata/GameDataManager.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "records/crew/BoardData.h"
#include "records/crew/BoardDataCollection.h"
#include "ui/images/RenderImage.h"

namespace VORN::Tarnox {

void HoverboardRenderImage::SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    _renderImage->SetCamera(renderCamera);
    _modelRoot = modelRoot;
}

void HoverboardRenderImage::ShowBoard(const BoardUpgradeIdentifier& boardIdentifier) {
    _boardModelRoot->SetParent(_modelRoot, false);
    // Only a shown instance of this board is shown again; while it loads, or after its load failed, it loads anew.
    if (boardIdentifier == _currentBoard && _boardController)
        return Show();
    // The old instance and its loader go before the new load starts, so that at most one board
    // hangs under the root and a replaced load is released.
    if (_boardController)
        Destroy(&_boardController->Owner());
    _boardController = nullptr;
    ReleaseLoader();

    const Shared<BoardData> board = GameDataManager::Instance().Boards()->GetBoard(boardIdentifier.Board);
    if (!board) {
        AppLegacyLoggers::Instance().UI.Error("No board " + boardIdentifier.Board + " to show");
        HandleLoadFailed();
        return;
    }
    // Set before `Load`, because `HandleLoadFailed` clears it again.
    _currentBoard = boardIdentifier;
    SetThinking(true);
    _loader = New<HoverboardLoader>(board->ID, _boardPurpose, boardIdentifier.Upgrades(),
                                    Delegate<>(this, &HoverboardRenderImage::HandleLoaded),
                                    Delegate<>(this, &HoverboardRenderImage::HandleLoadFailed));
    _loader->Load();
}

// As the character's render image does: a load that failed ends its wait, and the next show loads again.
void HoverboardRenderImage::HandleLoadFailed() {
    SetThinking(false);
    _renderImage->SetEnabled(false);
    _renderImage->SetTarget(nullptr);
    _currentBoard = BoardUpgradeIdentifier::None;
}

void HoverboardRenderImage::HandleLoaded() {
    SetThinking(false);
    _boardController = _loader->InstantiateAt(_boardModelParent ? _boardModelParent : _boardModelRoot);
    _boardController->ApplyModelOffsetForScreen(_placement);
    // The instance takes the layer of `_boardModelRoot` even when it hangs under
    // `_boardModelParent`.
    _boardController->Owner().SetLayerRecursively(_boardModelRoot->Owner().Layer());
    _renderImage->SetRenderOneFrame(_renderOneFrame);
    Show();
}

void HoverboardRenderImage::Show() {
    _renderImage->SetEnabled(true);
    _renderImage->SetTarget(&_boardController->Owner());
}

// The instance is kept, but with `_currentBoard` cleared the next show of a real board destroys it
// and loads anew.
void HoverboardRenderImage::Cleanup() {
    if (_boardModelRoot)
        _boardModelRoot->SetParent(&GetTransform(), false);
    _renderImage->SetEnabled(false);
    _renderImage->SetTarget(nullptr);
    ReleaseLoader();
    _currentBoard = BoardUpgradeIdentifier::None;
}

void HoverboardRenderImage::ReleaseLoader() {
    if (_loader)
        _loader->Release();
    _loader = nullptr;
}

void HoverboardRenderImage::SetThinking(bool thinking) {
    if (_thinkingOverlay)
        _thinkingOverlay->SetActive(thinking);
}

VORN_REFLECT(HoverboardRenderImage, Component, IContentRenderImage) {
    FIELDS(_renderImage, _boardModelRoot, _boardModelParent, _thinkingOverlay, _boardPurpose, _placement,
           _renderOneFrame);
}

} // namespace VORN::Tarnox

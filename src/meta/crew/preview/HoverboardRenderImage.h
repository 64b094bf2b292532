#pragma once

#include "meta/crew/display/HoverboardLoader.h"
#include "meta/crew/preview/CharacterRenderImage.h"
#include "meta/crew/preview/IContentRenderImage.h"
#include "records/crew/BoardUpgradeIdentifier.h"

namespace VORN::Tarnox {

/// Shows one board with at most one upgrade through a `RenderImage`, with a busy overlay while it loads. Idle until the
/// first show and after `Cleanup`; the shown instance stays until the next show replaces it. Main thread only.
class HoverboardRenderImage final : public Component, public IContentRenderImage {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot) override;
    /// A board that the game data lacks is logged and leaves this idle.
    void ShowBoard(const BoardUpgradeIdentifier& boardIdentifier);
    /// Gives the model root back to this object, stops the load and forgets the board.
    void Cleanup();

    const BoardUpgradeIdentifier& CurrentBoard() const { return _currentBoard; }
    /// Null until a load has been shown.
    Ref<Tarnox::BoardController> BoardController() const { return _boardController; }
    bool IsLoading() const { return _loader && !_boardController; }

private:
    VORN_REFLECTED;

    void OnDestroy() override { ReleaseLoader(); }
    void HandleLoaded();
    void HandleLoadFailed();
    void Show();
    void ReleaseLoader();
    void SetThinking(bool thinking);

    Ref<RenderImage> _renderImage;
    Ref<Transform> _boardModelRoot;   ///< Drawn; moved under the model root while shown; its layer goes to the board.
    Ref<Transform> _boardModelParent; ///< The board's parent, when not `_boardModelRoot`; may be none.
    Ref<SceneObject> _thinkingOverlay;
    BoardPurpose _boardPurpose = BoardPurpose::Menu;
    MenuModelPlacement _placement = MenuModelPlacement::None; ///< The board's offset for that spot.
    bool _renderOneFrame = true;                              ///< Draws once per change instead of every frame.

    Ref<Transform> _modelRoot;
    Shared<HoverboardLoader> _loader;
    Ref<Tarnox::BoardController> _boardController;
    BoardUpgradeIdentifier _currentBoard;
};

} // namespace VORN::Tarnox

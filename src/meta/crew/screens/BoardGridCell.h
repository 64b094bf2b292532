#pragma once

#include "meta/crew/AvailableBoard.h"
#include "meta/crew/screens/ISkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN::Tarnox {

class BoardController;
class HoverboardLoader;
class RenderImage;

/// Renders its board's thumbnail model with the grid's camera; a cell that is not highlighted draws once.
class BoardGridCell final : public SkinnableItemGridCell {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot);

    void CleanupElement() override;
    ItemSkinIdentifier DisplayedItemIdentifier() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Hoverboard; }
    std::string GetNotificationPath() const override;
    void SetData(Shared<ISkinnableItem> item, Ref<ISkinnableItemGrid> itemGrid, bool isSelectedItem) override;
    void UpdateVisuals() override;
    void SetHighlightState(bool highlighted) override;
    void RefreshSelected(const std::string& displayedSkin) override;

    /// Null while loading, after a failure and while recycled.
    Ref<Tarnox::BoardController> DisplayedBoard() const { return _displayedBoard; }
    bool IsLoadingFailed() const { return _loadingFailedState && _loadingFailedState->ActiveSelf(); }

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void DisableCell() override;
    void ResetRenderImage();
    void HandleLoaded();
    void HandleFailed();
    void RefreshModel();
    void DestroyDisplayedBoard();
    void ReleaseLoader();
    void HandleBoardChanged(Shared<AvailableBoard> board);
    void HandleUpgradeStateChanged(Shared<AvailableBoard> board);

    Ref<RenderImage> _renderImage;   ///< May be unset.
    Ref<Transform> _boardRenderRoot; ///< Holds the model; the render image's target.
    Ref<Transform> _boardModelRoot;  ///< The model's parent.
    Ref<SceneObject> _loadingState;
    Ref<SceneObject> _loadingFailedState;

    Ref<Tarnox::BoardController> _displayedBoard;
    Ref<Transform> _gridModelsRoot;
    Shared<HoverboardLoader> _loader;
};

} // namespace VORN::Tarnox

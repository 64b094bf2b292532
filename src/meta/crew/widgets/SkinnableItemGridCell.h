#pragma once

#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "ui/scrolling/UIRecycleScrolling.h"

namespace VORN {
class Animator;
class Graphic;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class BreadcrumbNotificationNode;
class BoardController;
class HoverboardLoader;
class ImageLoader;
class RenderImage;
class VORNButton;

/// A recyclable cell of an item grid: the item's picture, whether it is owned, selected for runs, highlighted, and its
/// multipliers. Bound by the grid whenever its slot comes into view; a tap goes to the grid while bound. While bound
/// it is named "Cell_<item id>".
class SkinnableItemGridCell : public UIRecycleScrollingElement {
public:
    void CleanupElement() override;

    virtual ItemSkinIdentifier DisplayedItemIdentifier() const = 0;
    virtual TemporaryMultiplierType MultiplierType() const = 0;
    virtual std::string GetNotificationPath() const = 0;
    virtual void SetData(Shared<ISkinnableItem> item, Ref<ISkinnableItemGrid> itemGrid, bool isSelectedItem);
    virtual void UpdateVisuals();
    virtual void SetHighlightState(bool highlighted);
    void SetSelectedState(bool selected);
    virtual void RefreshSelected(const std::string& displayedSkin);

    /// Null while recycled.
    const Shared<ISkinnableItem>& Item() const { return _item; }
    const std::string& DisplayedSkinId() const { return _displayedSkinId; }
    Ref<BreadcrumbNotificationNode> NotificationNode() const { return _notificationNode; }
    bool IsHighlighted() const { return _highlighted; }

protected:
    void OnCreate() override;
    void OnDisable() override { DisableCell(); }
    void CheckBadge() const;
    void OnDestroy() override;
    virtual void DisableCell();
    void HandleSelectedItemChanged(const ItemSkinIdentifier& identifier);

    std::string _displayedSkinId;

private:
    VORN_REFLECTED;

    void HandleHighlightedItemChanged(ItemSkinIdentifier identifier);
    void HandleClicked();
    void Unsubscribe();

    Ref<Graphic> _selectedCellFrame;
    Ref<Animator> _animator; ///< Its bool "Selected" follows the highlight; may be unset.
    Ref<SceneObject> _ownedIndicator;
    Ref<SceneObject> _selectedItemIndicator;
    Ref<VORNButton> _cellButton;
    Ref<BreadcrumbNotificationNode> _notificationNode; ///< The item's badge.
    Ref<AddedMultiplierWidget> _multiplierWidget;

    Ref<ISkinnableItemGrid> _itemGrid; ///< Null while unbound or disabled.
    Shared<ISkinnableItem> _item;
    bool _highlighted = false;
};

/// Shows the prepared picture of its character in the last selected outfit.
class CharacterGridCell final : public SkinnableItemGridCell {
public:
    static constexpr std::string_view FallbackImage = "brisk_silhouette";
    /// "{character}_{outfit}_preview_small", lower case.
    static std::string PreviewImageId(std::string_view character, std::string_view outfit);

    void CleanupElement() override;
    ItemSkinIdentifier DisplayedItemIdentifier() const override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Character; }
    std::string GetNotificationPath() const override;
    void UpdateVisuals() override;
    void RefreshSelected(const std::string& displayedSkin) override;

private:
    VORN_REFLECTED;

    void OnCreate() override;
    void OnDestroy() override;
    void DisableCell() override;
    void HandleCharacterChanged(CharacterOutfitIdentifier character);

    Ref<ImageLoader> _imageLoader;
};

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

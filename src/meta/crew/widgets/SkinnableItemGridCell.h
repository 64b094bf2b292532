#pragma once

#include "meta/crew/screens/ISkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "records/powers/TemporaryMultiplierData.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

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

} // namespace VORN::Tarnox

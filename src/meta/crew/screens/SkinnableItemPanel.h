#pragma once

#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "ui/navigation/TabbedPanel.h"

namespace VORN {
class EventChannel;
} // namespace VORN

namespace VORN::Tarnox {

class SkinnableItemDetailsWidget;
class SkinnableItemGrid;
class SkinnableItemGridCell;
class Slice;

/// One tab of the crew screen: a grid of characters or boards with the inspected one's details above it, kept in step
/// with the managers and the badges. Each enabling highlights the profile's selection, then the item that a badge
/// names, then the screen's payload (from the second enabling on). Main thread only.
class SkinnableItemPanel : public TabbedPanel {
public:
    Ref<SkinnableItemGrid> ItemGrid() const { return _itemGrid; }
    Ref<SkinnableItemDetailsWidget> ItemDetails() const { return _itemDetails; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual ItemSkinIdentifier GetItemIdentifierFromNotification(std::string_view notificationPath) const = 0;
    virtual Shared<ISkinnableItem> GetItem(std::string_view itemId) const = 0;
    virtual bool IsItemAvailable(const ItemSkinIdentifier& identifier) const = 0;
    virtual void SelectItem(const ISkinnableItem& item) = 0;
    virtual bool ShouldApplySliceState(const ItemPanelStateInfo& /*stateInfo*/) const { return true; }
    /// "me.characters" or "me.boards".
    virtual std::string_view NotificationRoot() const = 0;
    /// "me.charactersMain" or "me.boardsMain", for the home screen's button.
    virtual std::string_view MainNotificationPath() const = 0;

    /// Logs and changes nothing for an item that the manager does not list.
    void InitializeDetailsPanel(const ItemSkinIdentifier& identifier);
    void CheckTabNotifications() const;
    /// Marks seen what lies under the tab's paths.
    void ClearPanelNotifications();

    Ref<SkinnableItemGrid> _itemGrid;
    Ref<SkinnableItemDetailsWidget> _itemDetails;

private:
    VORN_REFLECTED;

    void HandleCellClicked(Ref<SkinnableItemGridCell> cell);
    void HandleCellDoubleClicked(Ref<SkinnableItemGridCell> cell);
    void HandleParentHiding() { _parentHiding = true; }

    Ref<EventChannel> _selectedSound; ///< Raised when a second tap selects; may be unset.
    Ref<Slice> _parentSlice;
    bool _parentHiding = false;
    bool _hasBeenShown = false;
};

} // namespace VORN::Tarnox

#pragma once

#include "core/Routine.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "records/powers/TemporaryMultiplierData.h"
#include <functional>

namespace VORN {

class RectTransform;
} // namespace VORN

namespace VORN::Tarnox {

class AddedMultiplierWidget;
class CrewMultiplierWidget;
class EventNameWidget;
class MenuCharacter;
class NonConsumableItemSkinButton;
class RichTextLocalized;
class SkinnableItemActionButton;
class UIElementSpawner;
class UITimeIndicator;
class VORNButton;
struct ItemSources;
struct TimeSlotStatus;

/// The inspected character or board above a crew grid: its name, one button per skin, its 3D model, its crew stars,
/// the event and offer elements and its action button. The host calls `DisplayItem`; the widget loads the model and
/// keeps the buttons in step. Main thread only.
class SkinnableItemDetailsWidget : public Component {
public:
    /// Loads and rebuilds for a new item (another id) or when forced; refreshes otherwise. An empty skin is the item's
    /// first.
    void DisplayItem(Shared<ISkinnableItem> item, std::string selectedSkinId, bool forceRebuild = false);
    virtual void SetVisible(bool visible);
    /// The model's height, for the next time that it is shown.
    void SetModelOffset(float yOffset) { _yOffset = yOffset; }

    virtual Shared<ISkinnableItem> Item() const = 0;
    bool IsLoaded() const { return _isLoaded; }
    const std::string& SelectedSkin() const { return _selectedSkin; }
    /// Null while none is highlighted.
    Ref<NonConsumableItemSkinButton> SelectedSkinButton() const { return _selectedSkinButton; }
    Ref<SkinnableItemActionButton> ActionButton() const { return _actionButton; }
    const std::vector<Ref<NonConsumableItemSkinButton>>& SkinButtons() const { return _skinButtons; }

    Event<std::string> OnSelectionSkinChanged; ///< With the skin id, each time its details are shown.

protected:
    /// Where items come from besides the shop; the crew's two managers hold the same.
    static const ItemSources& Sources();
    virtual void SetItem(Shared<ISkinnableItem> item) = 0;
    virtual TemporaryMultiplierType MultiplierType() const = 0;
    virtual std::string_view ProductGroupId() const = 0;
    virtual void Populate();
    virtual int GetCrewMultiplierForItem() const { return 0; }
    virtual void BuildSkinButton(NonConsumableItemSkinButton& /*button*/, int /*index*/) {}
    virtual void Refresh() {}
    virtual void LoadAndShowItem() = 0;
    virtual void CleanupLoadedItem() {}
    virtual std::string GetLocalizedItemName() const = 0;
    virtual std::string GetLocalizedSkinName() const = 0;
    virtual void ShowSkinDetails(const std::string& skinId);
    virtual void HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton);
    virtual bool ShouldShowSkinName(const std::string& /*skinId*/) const { return true; }
    virtual std::string GetCurrentEventId() const { return {}; }
    virtual void UpdateActionButton(const std::string& skinId);

    void NotifyLoadingStarted();
    void NotifyLoadingCompleted(bool success);
    void HideEventAndPromotionElements();
    /// The products of the group that hold the selected skin: the first promotion sets the offer timer, the last
    /// bundle the bundle button.
    void ShowPromotionElements();
    void SelectSkinButton(NonConsumableItemSkinButton& skinButton);
    NonConsumableItemSkinButton::Callback SelectionCallback();

    void OnEnable() override;
    void OnDisable() override;

    Ref<SkinnableItemActionButton> _actionButton;
    Ref<SceneObject> _skinButtonsRoot;
    std::vector<Ref<NonConsumableItemSkinButton>> _skinButtons;
    Ref<NonConsumableItemSkinButton> _selectedSkinButton;
    std::string _selectedSkin;
    bool _isLoaded = false;
    float _yOffset = 0; ///< Local height of the model, in the model root's units; any value.

private:
    VORN_REFLECTED;

    void ShowOfferTimer(const TimeSlotStatus& status);
    void ShowOfferTimerUntil(DateTime endTime);

    Ref<RichTextLocalized> _itemNameText;
    Ref<RichTextLocalized> _skinNameText;
    Ref<NonConsumableItemSkinButton> _skinButtonsTemplate;
    Ref<UIElementSpawner> _uiElementSpawner;
    Ref<SceneObject> _eventBanner;
    Ref<EventNameWidget> _eventName;
    Ref<SceneObject> _scoreMultiplierGroup; ///< May be unset.
    Ref<AddedMultiplierWidget> _multiplierWidget;
    Ref<UITimeIndicator> _offerTimer; ///< May be unset.
    Ref<VORNButton> _bundleOfferButton;
    std::vector<Ref<RectTransform>> _frontElements; ///< Drawn over the model; shown and hidden with the widget.
    Ref<SceneObject> _loadingState;
    std::vector<Ref<SceneObject>> _loadingCompletedStateElements;
    Ref<SceneObject> _loadingFailedState;
    Ref<CrewMultiplierWidget> _crewMultiplierWidget; ///< May be unset.
};

} // namespace VORN::Tarnox

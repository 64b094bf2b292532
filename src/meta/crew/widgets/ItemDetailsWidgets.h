#pragma once

#include "core/Routine.h"
#include "meta/crew/AvailableItems.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "records/crew/ItemIdentifiers.h"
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

/// Shows the inspected character idling in the chosen outfit.
class CharacterDetailsWidget final : public SkinnableItemDetailsWidget {
public:
    Shared<ISkinnableItem> Item() const override { return _characterMetaData; }
    Ref<MenuCharacter> CharacterModel() const { return _characterModel; }

protected:
    void SetItem(Shared<ISkinnableItem> item) override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Character; }
    std::string_view ProductGroupId() const override { return "characters"; }
    int GetCrewMultiplierForItem() const override;
    void BuildSkinButton(NonConsumableItemSkinButton& button, int index) override;
    void LoadAndShowItem() override;
    void CleanupLoadedItem() override;
    std::string GetLocalizedItemName() const override;
    std::string GetLocalizedSkinName() const override;
    void HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) override;
    std::string GetCurrentEventId() const override;
    void UpdateActionButton(const std::string& skinId) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void SetCharacterActive(bool active);
    void HandleLoaded();
    void HandleFailed();
    void HandleCharacterAdded(const CharacterOutfitIdentifier& /*id*/, RewardOrigin /*origin*/) { Populate(); }

    Ref<MenuCharacter> _characterModel;
    Ref<SceneObject> _facebookBanner; ///< May be unset.
    Shared<AvailableCharacter> _characterMetaData;
    int _loadRequest = 0; ///< Tells the answer of the current load from those of earlier ones.
};

/// Shows the selected character riding the inspected board; its skin buttons preview and switch the upgrades.
class BoardDetailsWidget final : public SkinnableItemDetailsWidget {
public:
    Shared<ISkinnableItem> Item() const override { return _boardMetaData; }
    Ref<MenuCharacter> CharacterModel() const { return _characterModel; }

    void SetVisible(bool visible) override;
    /// `addedUpgrade` was just switched on; empty when none.
    void RefreshUpgradeState(std::string addedUpgrade);
    void RefreshBoardModel();
    void SelectAndPlayIntroAnimation();

protected:
    void SetItem(Shared<ISkinnableItem> item) override;
    TemporaryMultiplierType MultiplierType() const override { return TemporaryMultiplierType::Hoverboard; }
    std::string_view ProductGroupId() const override { return "boards"; }
    void Populate() override;
    int GetCrewMultiplierForItem() const override;
    void BuildSkinButton(NonConsumableItemSkinButton& button, int index) override;
    void Refresh() override;
    void LoadAndShowItem() override;
    void CleanupLoadedItem() override;
    std::string GetLocalizedItemName() const override;
    std::string GetLocalizedSkinName() const override;
    void ShowSkinDetails(const std::string& skinId) override;
    void HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) override;
    bool ShouldShowSkinName(const std::string& skinId) const override;
    std::string GetCurrentEventId() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    void SetCharacterActive(bool active);
    void HandleCharacterLoaded();
    void HandleCharacterFailed();
    void HandleBoardLoaded();
    void HandleBoardFailed();
    void HandleUpgradeStateChanged(Shared<AvailableBoard> board);
    void ShowBoardWith(std::span<const std::string> upgrades);

    Ref<MenuCharacter> _characterModel;
    Ref<RichTextLocalized> _upgradeNameText;
    Ref<SceneObject> _upgradeNameGroup;
    Shared<AvailableBoard> _boardMetaData;
    Shared<BoardVariationData> _displayedVariationData;
    bool _forcePlayAnimationIntro = false;
    CharacterOutfitIdentifier _loadedCharacter;
    bool _characterLoaded = false;
    bool _boardShown = false;
    std::string _lastAddedUpgrade;
    std::string _previouslyDisplayedBoardID;
    std::vector<std::string> _previouslyDisplayedBoardActiveUpgrades;
    int _loadRequest = 0;
};

} // namespace VORN::Tarnox

#pragma once

#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "ui/widgets/MultiButtonState.h"
#include "ui/widgets/MultiStateButton.h"

namespace VORN {
class EventChannel;
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AvailableBoard;
class AvailableCharacter;
class ISkinnableItem;
class BreadcrumbNotificationNode;
class ChallengeInstanceData;
class PriceDisplay;
class RichTextLocalized;
struct Currency;

/// The states of the action button under an inspected character or board.
namespace ItemActionState {
inline constexpr std::string_view Selected = "Selected";
inline constexpr std::string_view Select = "Select";
inline constexpr std::string_view Purchase = "Purchase";
inline constexpr std::string_view Tokens = "Tokens";
inline constexpr std::string_view Locked = "Locked";
inline constexpr std::string_view UpgradeToggle = "UpgradeToggle";
inline constexpr std::string_view ViewSeasonHunt = "ViewSeasonHunt";
inline constexpr std::string_view ViewChallenge = "ViewChallenge";
inline constexpr std::string_view FacebookLogin = "FacebookLogin";
inline constexpr std::string_view Hidden = "Hidden";
inline constexpr std::string_view Play = "Play";
inline constexpr std::string_view Try = "Try";
inline constexpr std::string_view Cooldown = "Cooldown";
} // namespace ItemActionState

/// Buys, selects or switches the skin shown in an item's details, whichever its state allows. The details widget binds
/// the item and the skin; the button follows the managers by itself while it is enabled.
class SkinnableItemActionButton : public MultiStateButton<std::string> {
public:
    static constexpr std::string_view FreePurchaseKey = "ui.store.free";
    /// One state of the template: its visuals, and the button or switch that acts in it.
    using NonConsumableItemActionButtonState = MultiButtonState<std::string>;

    /// Does not recompute the state.
    void Initialize(Shared<ISkinnableItem> item) { _item = std::move(item); }
    /// Refreshes once an item is bound.
    void SetSelectedSkin(std::string skinId);
    /// May be null.
    void SetBundleOfferButton(Ref<VORNButton> button) { _bundleOfferButton = std::move(button); }
    void Hide();
    /// Stays hidden in "Hidden".
    void Show();
    void ShowPurchaseButton();
    bool IsShowingDefaultSkin() const;
    void RefreshIfBound();

    const Shared<ISkinnableItem>& Item() const { return _item; }
    const std::string& SelectedSkin() const { return _selectedSkin; }
    Ref<BreadcrumbNotificationNode> ButtonNotificationNode() const { return _buttonNotification; }
    virtual ItemIdentifier GetItemIdentifier() const { return {}; }

    void UpdateButton(const std::string& state) override;

protected:
    std::span<NonConsumableItemActionButtonState> GetButtonStates() override { return _buttonStates; }
    void OnCreate() override;
    void Update() override { _purchaseFlowController.Tick(); }
    void OnDestroy() override { _purchaseFlowController.Teardown(); }
    void OnButtonClicked(const std::string& state) override;
    void OnToggleClicked(const std::string& state, bool isOn) override;

    virtual void OnUpgradeButtonToggled(bool /*isOn*/) {}
    virtual void OnCooldownButtonPressed() {}
    virtual void OnPlayButtonPressed() {}
    virtual void OnTryButtonPressed() {}
    void OnTokensButtonPressed() { OnPurchaseButtonPressed(); }
    void OnViewSeasonHuntButtonPressed();
    void OnViewChallengeButtonPressed();
    virtual void OnSelectButtonPressed() = 0;
    void OnPurchaseButtonPressed();

    /// Set and shown.
    bool IsBundleOfferActive() const;
    /// The selected skin's product, when it has one that costs something or is free; null otherwise.
    Shared<ProductData> SelectedProduct() const;
    void ShowPriceIn(PriceDisplay& display);

    Ref<SceneObject> _containerRoot;
    Shared<ISkinnableItem> _item;
    std::string _selectedSkin;
    Shared<ChallengeInstanceData> _challengeInstance;

private:
    VORN_REFLECTED;

    std::vector<NonConsumableItemActionButtonState> _buttonStates;
    Ref<BreadcrumbNotificationNode> _buttonNotification;
    Ref<PriceDisplay> _purchaseButtonPrice;
    Ref<VORNButton> _bundleOfferButton;
    Ref<EventChannel> _purchasedSound; ///< Raised when a purchase succeeds; may be unset.
    PurchaseFlowController _purchaseFlowController;
};

} // namespace VORN::Tarnox

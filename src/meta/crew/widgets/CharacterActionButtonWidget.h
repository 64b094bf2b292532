/*
 * Specialises the shared action button for characters: it picks the state for the selected outfit,
 * and adds a token price and a locked banner to what the base class shows. The subscriptions made
 * on enabling are dropped on disabling.
 */
#pragma once

#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "meta/shared/purchase/PurchaseFlowController.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "ui/widgets/MultiStateButton.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class AvailableCharacter;
class PriceDisplay;
struct Currency;

class CharacterActionButtonWidget : public SkinnableItemActionButton {
public:
    static constexpr std::string_view UnlockFirstKey = "ui.characters.unlockFirst";

    ItemIdentifier GetItemIdentifier() const override;
    // Null when no item is bound or the bound one is not a character.
    const AvailableCharacter* Character() const;

protected:
    std::string GetButtonType() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnSelectButtonPressed() override;

private:
    VORN_REFLECTED;

    void ShowTokenPrice();
    void ShowLockedBanner();
    void HandleCharacterAdded(const CharacterOutfitIdentifier& id, RewardOrigin /*origin*/);
    // Redraws the token price only; the button's state stays as it is.
    void HandleCurrencyUpdated(const Currency& currency, int /*change*/, RewardOrigin /*origin*/);

    Ref<PriceDisplay> _tokenButtonPrice;
    Ref<TextLabel> _lockedText;
    Color _nextUnlockableColor = Colors::Black; ///< Of the name in the locked banner; black is unreadable there.
};

} // namespace VORN::Tarnox

/*
 * Declares the characters' tab of the item panel. The overrides answer the base panel's questions,
 * while the two private handlers react to the characters manager.
 */
#pragma once

#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/ItemPanelStateInfo.h"
#include "meta/crew/screens/SkinnableItemPanel.h"
#include "ui/navigation/TabNavigation.h"

namespace VORN::Tarnox {

class CharactersPanel final : public SkinnableItemPanel {
protected:
    void OnEnable() override;
    void OnDisable() override;
    ItemSkinIdentifier GetItemIdentifierFromNotification(std::string_view notificationPath) const override;
    Shared<ISkinnableItem> GetItem(std::string_view itemId) const override;
    bool IsItemAvailable(const ItemSkinIdentifier& identifier) const override;
    void SelectItem(const ISkinnableItem& item) override;
    bool ShouldApplySliceState(const ItemPanelStateInfo& stateInfo) const override;
    std::string_view NotificationRoot() const override;
    std::string_view MainNotificationPath() const override;

private:
    VORN_REFLECTED;

    // Runs for a selection made anywhere, not just by a double click in this panel's grid.
    void HandleSelectedCharacterChanged(CharacterOutfitIdentifier character);
    // Puts highlight and details back on the selected character, even if the player was looking at
    // another one.
    void HandleCharactersRefreshed();
};

} // namespace VORN::Tarnox

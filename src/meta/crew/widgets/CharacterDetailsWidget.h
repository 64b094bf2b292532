/*
 * Fits a character into the shared details flow: the base class asks through the overrides for the
 * item, its names, its bonus and its outfit buttons, and has the model loaded and cleaned up
 * through LoadAndShowItem and CleanupLoadedItem. `_characterMetaData` says what to show and
 * `_characterModel` is what shows it.
 */
#pragma once

#include <functional>

#include "core/Routine.h"
#include "meta/crew/AvailableCharacter.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/powers/TemporaryMultiplierData.h"

namespace VORN::Tarnox {

class MenuCharacter;
class NonConsumableItemSkinButton;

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
    // The ID is ignored, so gaining any character or outfit, not just the inspected one, runs
    // Populate again.
    void HandleCharacterAdded(const CharacterOutfitIdentifier& /*id*/, RewardOrigin /*origin*/) { Populate(); }

    Ref<MenuCharacter> _characterModel;
    Ref<SceneObject> _facebookBanner; ///< May be unset.
    // Null when nothing was set or the item set was not a character.
    Shared<AvailableCharacter> _characterMetaData;
    int _loadRequest = 0; ///< Tells the answer of the current load from those of earlier ones.
};

} // namespace VORN::Tarnox

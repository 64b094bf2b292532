/*
 * Gives the shared details flow of SkinnableItemDetailsWidget what it needs to present a board.
 * The overrides hand it the board as an item, the `boards` product group and the hoverboard
 * multiplier type, while the private handlers take the outcome of loading the character and of
 * loading the board separately. The fields keep the board data beside the state of what has been
 * loaded and displayed, so the two loads and an upgrade change meet in the same object.
 */
#pragma once

#include <functional>

#include "core/Routine.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/ISkinnableItem.h"
#include "meta/crew/screens/NonConsumableItemSkinButton.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "records/crew/CharacterOutfitIdentifier.h"
#include "records/powers/TemporaryMultiplierData.h"

namespace VORN::Tarnox {

class MenuCharacter;
class NonConsumableItemSkinButton;
class RichTextLocalized;

/// Shows the selected character riding the inspected board; its skin buttons preview and switch the upgrades.
class BoardDetailsWidget final : public SkinnableItemDetailsWidget {
public:
    // Shares ownership with the caller; the result is null as long as no board is held.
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
    // The span only views the caller's strings, so they must stay alive and unchanged during the
    // call, and whatever is needed afterwards has to be copied.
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
    // This ID and the upgrade list below are held by value, so later changes to the board object
    // leave them as they were.
    std::string _previouslyDisplayedBoardID;
    std::vector<std::string> _previouslyDisplayedBoardActiveUpgrades;
    int _loadRequest = 0;
};

} // namespace VORN::Tarnox

/*
 * Loads and shows the character model for the inspected item, and answers the base class's
 * questions about its names, event, multiplier and outfit buttons. Picking an outfit, or enabling
 * the widget with a character that is not loaded, starts a load: it clears the old model, numbers
 * the request, and ends in HandleLoaded or HandleFailed, which report the outcome to the base.
 * Disabling drops the model's request and the loaded state, so the next enabling loads afresh.
 */
#include "meta/crew/widgets/CharacterDetailsWidget.h"

#include "core/Lists.h"
#include "core/Reflect.h"
#include "engine/scene/Transform.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/display/BoardController.h"
#include "meta/crew/display/MenuBoardController.h"
#include "meta/crew/display/MenuCharacter.h"
#include "meta/crew/screens/BoardUpgradeButtonWidget.h"
#include "meta/crew/screens/OutfitButtonWidget.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/crew/widgets/EventNameWidget.h"
#include "meta/crew/widgets/SkinnableItemActionButton.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/multipliers/AddedMultiplierWidget.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "meta/scheduler/SchedulerManager.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/economy/PromotionData.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIElementSpawner.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
// Characters.

void CharacterDetailsWidget::SetItem(Shared<ISkinnableItem> item) {
    // An item of another kind becomes null here, and the methods below take null as nothing to
    // show.
    _characterMetaData = std::dynamic_pointer_cast<AvailableCharacter>(std::move(item));
}

int CharacterDetailsWidget::GetCrewMultiplierForItem() const {
    return _characterMetaData ? ScoreMultiplierManager::GetCharacterCrewMultiplier(
                                    CharacterOutfitIdentifier::FromID(_characterMetaData->ID()))
                              : 0;
}

std::string CharacterDetailsWidget::GetLocalizedItemName() const {
    return _characterMetaData ? LocalizationHelper::GetCharacterName(_characterMetaData->ID()) : "";
}

std::string CharacterDetailsWidget::GetLocalizedSkinName() const {
    return _characterMetaData ? LocalizationHelper::GetOutfitName(_characterMetaData->ID(), _selectedSkin) : "";
}

std::string CharacterDetailsWidget::GetCurrentEventId() const {
    const auto& events = Sources().Events;
    return _characterMetaData && _characterMetaData->Data && events
               ? events->EventOfCharacter(*_characterMetaData->Data)
               : std::string();
}

void CharacterDetailsWidget::SetCharacterActive(bool active) {
    if (!_characterModel)
        return;
    // The position is reset on hiding as well as on showing, so the model is at its place whenever
    // it becomes active.
    _characterModel->GetTransform().SetLocalPosition(Vec3(0, _yOffset, 0));
    _characterModel->Owner().SetActive(active);
}

void CharacterDetailsWidget::CleanupLoadedItem() {
    if (!_characterModel)
        return;
    _characterModel->CleanLoadRequest();
    SetCharacterActive(false);
}

void CharacterDetailsWidget::LoadAndShowItem() {
    // The old model goes first, and `_isLoaded` is cleared with it, so a failed load leaves
    // neither a stale character nor a flag that would make OnEnable skip loading.
    CleanupLoadedItem();
    _isLoaded = false;
    NotifyLoadingStarted();
    if (!_characterModel || !_characterMetaData) {
        // The start has already been announced, so even this early exit has to report an end.
        NotifyLoadingCompleted(false);
        return;
    }
    // Both callbacks carry the number of their own request. If one outfit starts request 1 and
    // another starts request 2 before the first arrives, the first answer finds 1 against 2 and is
    // ignored.
    const int request = ++_loadRequest;
    _characterModel->SetLoadingPurpose(OutfitVisualMode::Idle, {OutfitVisualMode::Run, OutfitVisualMode::Menu});
    _characterModel->LoadCharacterOutfit(_characterMetaData->ID(), _selectedSkin,
                                         {this,
                                          [this, request] {
                                              if (request == _loadRequest)
                                                  HandleLoaded();
                                          }},
                                         {this, [this, request] {
                                              if (request == _loadRequest)
                                                  HandleFailed();
                                          }});
}

void CharacterDetailsWidget::HandleLoaded() {
    _isLoaded = true;
    // ShowLoadedOutfit decides whether the model becomes active; the load is reported as a success
    // either way.
    SetCharacterActive(_characterModel->ShowLoadedOutfit(_selectedSkin, true));
    NotifyLoadingCompleted(true);
}

void CharacterDetailsWidget::HandleFailed() {
    _isLoaded = false;
    NotifyLoadingCompleted(false);
}

void CharacterDetailsWidget::BuildSkinButton(NonConsumableItemSkinButton& button, int index) {
    auto* outfitButton = dynamic_cast<OutfitButtonWidget*>(&button);
    // `index` is a position in the character's outfit list: with 3 outfits, 0 to 2 are filled in,
    // and a button with index 3 keeps what it had.
    if (!outfitButton || !_characterMetaData || index >= static_cast<int>(_characterMetaData->Data->Outfits.size()))
        return;
    const OutfitData& outfit = *_characterMetaData->Data->Outfits[index];
    outfitButton->SetData(outfit, SelectionCallback());
    outfitButton->SetLocked(_characterMetaData->IsOutfitLocked(outfit.ID));
    outfitButton->UpdateButtonNotifications(_characterMetaData->ID(), _characterMetaData->IsOutfitOwned(outfit.ID));
}

void CharacterDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    SelectSkinButton(skinButton);
    LoadAndShowItem();
}

void CharacterDetailsWidget::UpdateActionButton(const std::string& skinId) {
    // Runs first, because the banner below goes by the button type that results for this skin.
    SkinnableItemDetailsWidget::UpdateActionButton(skinId);
    if (_facebookBanner && _actionButton)
        _facebookBanner->SetActive(_actionButton->ButtonType == ItemActionState::FacebookLogin);
}

void CharacterDetailsWidget::OnEnable() {
    SkinnableItemDetailsWidget::OnEnable();
    // Without a character there is nothing to load, and a loaded one only needs to be shown again.
    if (!_characterMetaData || _isLoaded)
        SetCharacterActive(true);
    else
        LoadAndShowItem();
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.Add(this, &CharacterDetailsWidget::HandleCharacterAdded);
    characters.OnOutfitAdded.Add(this, &CharacterDetailsWidget::HandleCharacterAdded);
}

void CharacterDetailsWidget::OnDisable() {
    SkinnableItemDetailsWidget::OnDisable();
    SetCharacterActive(false);
    if (_characterModel)
        _characterModel->CleanLoadRequest();
    // Cleared so that the next OnEnable takes the loading branch; otherwise it would reactivate a
    // model whose load request has been cleaned.
    _isLoaded = false;
    CharactersManager& characters = AppManagers::Characters();
    characters.OnCharacterAdded.RemoveAll(this);
    characters.OnOutfitAdded.RemoveAll(this);
}
VORN_REFLECT(CharacterDetailsWidget, SkinnableItemDetailsWidget) {
    FIELDS(_characterModel, _facebookBanner);
}

} // namespace VORN::Tarnox

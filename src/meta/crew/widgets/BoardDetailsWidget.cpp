/*
 * Shows a board by loading the selected character and then the board onto that character's model.
 * LoadAndShowItem starts the first step or skips it, HandleCharacterLoaded starts the second, and
 * HandleBoardLoaded shows the result. _loadRequest ties a callback to the load that made it, while
 * _characterLoaded, _isLoaded and _boardShown tell how far the chain has come. Taps on the skin
 * buttons preview an upgrade or switch an owned one, and the manager's change signal then
 * refreshes the model.
 */
#include "meta/crew/widgets/BoardDetailsWidget.h"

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
#include "meta/crew/widgets/BoardActionButtonWidget.h"
#include "meta/crew/widgets/CrewMultiplierWidget.h"
#include "meta/crew/widgets/EventNameWidget.h"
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
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeUpdater.h"
#include "ui/widgets/UIElementSpawner.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

// Boards.

void BoardDetailsWidget::SetItem(Shared<ISkinnableItem> item) {
    // An item that is not a board leaves this null, which the other methods treat as nothing to
    // show.
    _boardMetaData = std::dynamic_pointer_cast<AvailableBoard>(std::move(item));
}

int BoardDetailsWidget::GetCrewMultiplierForItem() const {
    // Looked up with the default skin, so the multiplier stays the same whichever upgrade is on
    // show.
    return _boardMetaData ? ScoreMultiplierManager::GetBoardCrewMultiplier(
                                BoardUpgradeIdentifier::FromIDs(_boardMetaData->ID(), std::string(DefaultSkinId)))
                          : 0;
}

std::string BoardDetailsWidget::GetLocalizedItemName() const {
    return _boardMetaData ? LocalizationHelper::GetBoardName(_boardMetaData->ID()) : "";
}

std::string BoardDetailsWidget::GetLocalizedSkinName() const {
    // The line for the skin's name carries the board's description here.
    return _boardMetaData ? LocalizationHelper::GetBoardDescription(_boardMetaData->ID()) : "";
}

std::string BoardDetailsWidget::GetCurrentEventId() const {
    const auto& events = Sources().Events;
    return _boardMetaData && _boardMetaData->Data && events ? events->EventOfBoard(*_boardMetaData->Data)
                                                            : std::string();
}

bool BoardDetailsWidget::ShouldShowSkinName(const std::string& /*skinId*/) const {
    // The description gives way to a variation with a power, for which ShowSkinDetails turns on
    // the upgrade name group instead.
    return _boardMetaData && _boardMetaData->Data->ShowDescriptionLabel &&
           (!_displayedVariationData || _displayedVariationData->PowerType == HoverboardPowerType::None);
}

void BoardDetailsWidget::SetCharacterActive(bool active) {
    if (!_characterModel)
        return;
    // Placed when hiding as well as when showing, so the model is already in position when it
    // appears.
    _characterModel->GetTransform().SetLocalPosition(Vec3(0, _yOffset, 0));
    _characterModel->SetVisible(active);
}

void BoardDetailsWidget::SetVisible(bool visible) {
    SkinnableItemDetailsWidget::SetVisible(visible);
    if (_characterLoaded && _characterModel)
        _characterModel->SetVisible(visible);
}

void BoardDetailsWidget::CleanupLoadedItem() {
    SetCharacterActive(false);
    _isLoaded = false;
}

void BoardDetailsWidget::LoadAndShowItem() {
    CleanupLoadedItem();
    NotifyLoadingStarted();
    _boardShown = false;
    // The start has been announced by now, so this early exit has to report a failed completion to
    // match it.
    if (!_characterModel || !_boardMetaData) {
        NotifyLoadingCompleted(false);
        return;
    }
    const CharacterOutfitIdentifier rider = CharactersManager::SelectedCharacter();
    // The character step is skipped when the selected character is already loaded. Looking through
    // three boards with the same character loads the character once and a board three times.
    if (_characterLoaded && rider == _loadedCharacter) {
        HandleCharacterLoaded();
        return;
    }
    _loadedCharacter = rider;
    // Numbers the load so that late callbacks can be told apart. If load 4 is still running when
    // load 5 starts, the callbacks of 4 compare 4 with 5 and do nothing.
    const int request = ++_loadRequest;
    _characterModel->LoadAndShowCharacter(rider.Character, rider.Outfit, OutfitVisualMode::Menu, false,
                                          {this,
                                           [this, request] {
                                               if (request == _loadRequest)
                                                   HandleCharacterLoaded();
                                           }},
                                          {this, [this, request] {
                                               if (request == _loadRequest)
                                                   HandleCharacterFailed();
                                           }});
}

void BoardDetailsWidget::HandleCharacterLoaded() {
    _characterLoaded = true;
    // Hides the model until its board is there, so the character is not seen without it.
    SetCharacterActive(false);
    // The board step takes a number of its own, which also puts the callbacks of any earlier board
    // load out of date.
    const int request = ++_loadRequest;
    // Takes in all the upgrades, owned or not, because a tap can preview any of them and
    // ShowBoardWith starts no load.
    const std::vector<std::string> upgrades = _boardMetaData->Data->GetAllUpgradeIds();
    _characterModel->LoadHoverboard(_boardMetaData->ID(), upgrades,
                                    {this,
                                     [this, request] {
                                         if (request == _loadRequest)
                                             HandleBoardLoaded();
                                     }},
                                    {this, [this, request] {
                                         if (request == _loadRequest)
                                             HandleBoardFailed();
                                     }});
}

void BoardDetailsWidget::HandleCharacterFailed() {
    // Makes the next LoadAndShowItem load the character again instead of taking the shortcut.
    _characterLoaded = false;
    SetCharacterActive(false);
    NotifyLoadingCompleted(false);
}

void BoardDetailsWidget::HandleBoardLoaded() {
    SetCharacterActive(true);
    // Must come before ShowBoardWith, which returns at once while this is false. ShowBoardWith in
    // turn sets _boardShown, without which SelectAndPlayIntroAnimation plays nothing.
    _isLoaded = true;
    if (_actionButton) {
        _actionButton->Owner().SetActive(true);
        _actionButton->SetSelectedSkin(_selectedSkin);
    }
    NotifyLoadingCompleted(true);
    ShowBoardWith(_boardMetaData->GetActiveUpgrades());
    _characterModel->PrepareForHoverboardPreview();
    SelectAndPlayIntroAnimation();
}

void BoardDetailsWidget::HandleBoardFailed() {
    SetCharacterActive(false);
    // _characterLoaded stays true, so another board can still use the character that did load.
    _isLoaded = false;
    NotifyLoadingCompleted(false);
}

void BoardDetailsWidget::ShowBoardWith(std::span<const std::string> upgrades) {
    if (!_isLoaded || !_characterModel)
        return;
    _characterModel->ShowHoverboardWithUpgrades(upgrades);
    _boardShown = true;
}

void BoardDetailsWidget::Populate() {
    _forcePlayAnimationIntro = true;
    // Cleared before the base fills the details, so that a button kept from the last item is not
    // taken for a second tap in HandleSkinButtonSelected.
    _selectedSkinButton = nullptr;
    SkinnableItemDetailsWidget::Populate();
}

void BoardDetailsWidget::BuildSkinButton(NonConsumableItemSkinButton& button, int index) {
    auto* upgradeButton = dynamic_cast<BoardUpgradeButtonWidget*>(&button);
    if (!upgradeButton || !_boardMetaData)
        return;
    const BoardData& board = *_boardMetaData->Data;
    if (index == 0) {
        upgradeButton->SetData(std::string(DefaultSkinId), board.DefaultVariation.get(), SelectionCallback());
        upgradeButton->SetUpgradePurchaseState(false);
        upgradeButton->SetUpgradeOn(true);
        upgradeButton->SetLocked(false);
        // The base look is never bought on its own: its badge is the board's, until a refresh sets it by ownership.
        upgradeButton->UpdateButtonNotifications(board.ID, false);
        return;
    }
    // Index 0 is the base look, so button n stands for upgrade n - 1. With two upgrades, index 2
    // reads Upgrades[1], and index 3 stops here because 2 >= 2.
    if (index - 1 >= static_cast<int>(board.Upgrades.size()))
        return;
    const Shared<BoardUpgradeData>& upgrade = board.Upgrades[index - 1];
    upgradeButton->SetData(upgrade->ID, upgrade->Variation.get(), SelectionCallback());
    upgradeButton->SetUpgradePurchaseState(_boardMetaData->IsUpgradeOwned(upgrade->ID));
    upgradeButton->SetUpgradeOn(_boardMetaData->IsUpgradeOn(upgrade->ID));
    // The lock follows the board's ownership, not the upgrade's: on an owned board an unowned
    // upgrade shows as unlocked.
    upgradeButton->SetLocked(!_boardMetaData->IsOwned());
    upgradeButton->UpdateButtonNotifications(board.ID, _boardMetaData->IsUpgradeOwned(upgrade->ID));
}

void BoardDetailsWidget::HandleSkinButtonSelected(NonConsumableItemSkinButton& skinButton) {
    if (!_boardMetaData)
        return;
    const std::string& skin = skinButton.SkinId();
    const bool isBaseLook = skin.empty() || skin == DefaultSkinId;
    // A second tap on the same button acts instead of selecting: the base look replays its
    // animation, an owned upgrade is switched, and an unowned one does nothing.
    if (_selectedSkinButton.Get() == &skinButton) {
        if (isBaseLook) {
            if (_characterModel && _boardShown)
                _characterModel->PlayHoverboardPreviewAnimation();
        } else if (_boardMetaData->IsUpgradeOwned(skin)) {
            // The action button switches the upgrade of its own item and selected skin, which
            // Refresh and HandleBoardLoaded keep in step with this widget.
            if (const auto boardButton = _actionButton.As<BoardActionButtonWidget>())
                boardButton->OnUpgradeButtonToggled(!_boardMetaData->IsUpgradeOn(skin));
        }
        return;
    }
    // An unowned upgrade is previewed alone; otherwise the board appears as it is set up. With a
    // and b active, tapping unowned c shows only c, while tapping d, owned but off, shows a and b.
    if (!isBaseLook && !_boardMetaData->IsUpgradeOwned(skin)) {
        const std::string alone[] = {skin};
        ShowBoardWith(alone);
    } else {
        ShowBoardWith(_boardMetaData->GetActiveUpgrades());
    }
    SelectAndPlayIntroAnimation();
    SelectSkinButton(skinButton);
}

void BoardDetailsWidget::ShowSkinDetails(const std::string& skinId) {
    // Has to be set before the base call at the end, since ShouldShowSkinName reads it.
    _displayedVariationData = _boardMetaData ? _boardMetaData->GetVariationData(skinId) : nullptr;
    const bool hasPower = _displayedVariationData && _displayedVariationData->PowerType != HoverboardPowerType::None;
    SetActive(_upgradeNameGroup, hasPower);
    // The text is a function with its own copy of the variation pointer, so it still names the
    // right variation after the member moves on. A variation without a name of its own takes the
    // general name of its power.
    if (hasPower && _upgradeNameText)
        _upgradeNameText->SetText([variation = _displayedVariationData] {
            return variation->Name.empty() ? LocalizationHelper::GetBoardPowerName(variation->PowerType)
                                           : LocalizationHelper::GetBoardPowerName(variation.get());
        });
    SkinnableItemDetailsWidget::ShowSkinDetails(skinId);
}

void BoardDetailsWidget::Refresh() {
    if (!_boardMetaData)
        return;
    if (_actionButton)
        _actionButton->SetSelectedSkin(_selectedSkin);
    // Hidden first, so that nothing from the skin shown before stays when the new one is owned.
    HideEventAndPromotionElements();
    if (!_boardMetaData->IsSkinOwned(_selectedSkin))
        ShowPromotionElements();
    const bool boardOwned = AppManagers::Boards().IsOwned(BoardUpgradeIdentifier::FromID(_boardMetaData->ID()));
    for (size_t index = 0; index < _skinButtons.size(); ++index) {
        const Ref<NonConsumableItemSkinButton>& button = _skinButtons[index];
        if (!button)
            continue;
        // The first button goes by the board's ownership and the others by their upgrade's. A
        // button whose id this board does not have is left as it is.
        if (index == 0) {
            button->UpdateButtonNotifications(_boardMetaData->ID(), boardOwned);
        } else if (_boardMetaData->HasUpgrade(button->SkinId())) {
            button->SetLocked(!boardOwned);
            button->UpdateButtonNotifications(_boardMetaData->ID(), _boardMetaData->IsUpgradeOwned(button->SkinId()));
        }
    }
    SelectAndPlayIntroAnimation();
}

void BoardDetailsWidget::SelectAndPlayIntroAnimation() {
    // Returning here keeps _forcePlayAnimationIntro, so the forced intro set by Populate waits for
    // the first call that can play it. Later calls pass false.
    if (!_boardShown || !_characterModel || !_characterModel->BoardController())
        return;
    const Ref<MenuBoardController> board = _characterModel->BoardController();
    _characterModel->PlayHoverboardPreviewAnimation(board->GetMenuIntroAnimation(), board->GetMenuIdleAnimation(),
                                                    _forcePlayAnimationIntro);
    _forcePlayAnimationIntro = false;
}

void BoardDetailsWidget::HandleUpgradeStateChanged(Shared<AvailableBoard> board) {
    if (!board)
        return;
    std::vector<std::string> active = board->GetActiveUpgrades();
    std::string added;
    // An addition is looked for only when the same board was recorded before with at least one
    // active upgrade and now has more. The first signal for a board, or a step from none to one,
    // leaves the name empty.
    if (!_previouslyDisplayedBoardID.empty() && board->ID() == _previouslyDisplayedBoardID &&
        !_previouslyDisplayedBoardActiveUpgrades.empty() &&
        active.size() > _previouslyDisplayedBoardActiveUpgrades.size()) {
        std::vector<std::string> earlier = _previouslyDisplayedBoardActiveUpgrades;
        // Finds the first active upgrade with no match in the earlier list. From a, b to a, c, b,
        // the match for a is erased and c is the one added. Erasing makes repeats count: from a to
        // a, a, the second a is the addition.
        for (const std::string& upgrade : active) {
            const auto found = std::ranges::find(earlier, upgrade);
            if (found == earlier.end()) {
                added = upgrade;
                break;
            }
            earlier.erase(found);
        }
    }
    // Recorded only after the comparison, which needs the earlier state.
    _previouslyDisplayedBoardID = board->ID();
    _previouslyDisplayedBoardActiveUpgrades = std::move(active);
    RefreshUpgradeState(std::move(added));
}

void BoardDetailsWidget::RefreshUpgradeState(std::string addedUpgrade) {
    _lastAddedUpgrade = std::move(addedUpgrade);
    // The added upgrade is kept even when no button is selected, but the buttons and the model are
    // then left alone.
    if (!_selectedSkinButton || !_boardMetaData)
        return;
    if (const auto upgradeButton = _selectedSkinButton.As<BoardUpgradeButtonWidget>()) {
        upgradeButton->SetUpgradePurchaseState(_boardMetaData->IsUpgradeOwned(_selectedSkin));
        upgradeButton->SetUpgradeOn(_boardMetaData->IsUpgradeOn(_selectedSkin));
    }
    RefreshBoardModel();
    if (const Ref<BreadcrumbNotificationNode> node = _selectedSkinButton->NotificationNode())
        node->CheckForNotifications();
}

void BoardDetailsWidget::RefreshBoardModel() {
    if (!_boardMetaData || !_isLoaded)
        return;
    ShowBoardWith(_boardMetaData->GetActiveUpgrades());
    SetCharacterActive(true);
    // An added upgrade is passed on by name so that the preview can be played for it; when one was
    // turned off the name is empty and the general preview plays.
    if (_lastAddedUpgrade.empty())
        _characterModel->PlayHoverboardPreviewAnimation();
    else
        _characterModel->PlayHoverboardPreviewAnimation(_lastAddedUpgrade);
}

void BoardDetailsWidget::OnEnable() {
    SkinnableItemDetailsWidget::OnEnable();
    if (_characterModel)
        _characterModel->Owner().SetActive(true);
    // OnDisable forgot the loaded state, so a board that is still set goes through both loading
    // steps again.
    if (_boardMetaData)
        LoadAndShowItem();
    AppManagers::Boards().OnBoardUpgradeStateChanged.Add(this, &BoardDetailsWidget::HandleUpgradeStateChanged);
}

void BoardDetailsWidget::OnDisable() {
    SkinnableItemDetailsWidget::OnDisable();
    if (_upgradeNameText) {
        _upgradeNameText->Clean();
        _upgradeNameText->UpdateText();
    }
    _characterLoaded = false;
    _isLoaded = false;
    _boardShown = false;
    // Puts the callbacks of a running load out of date before that load is dropped, so a late one
    // cannot show the model or report completion on a disabled widget.
    ++_loadRequest;
    if (_characterModel) {
        _characterModel->CleanLoadRequest();
        _characterModel->Owner().SetActive(false);
    }
    AppManagers::Boards().OnBoardUpgradeStateChanged.RemoveAll(this);
}
VORN_REFLECT(BoardDetailsWidget, SkinnableItemDetailsWidget) {
    FIELDS(_characterModel, _upgradeNameText, _upgradeNameGroup);
}

} // namespace VORN::Tarnox

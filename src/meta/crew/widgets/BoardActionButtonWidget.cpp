/*
 * Decides what the action button offers for the board and skin on show, and carries out selecting
 * and upgrade switching. GetButtonType turns ownership, season hunt, challenge and bundle state
 * into one ItemActionState name, and the callbacks hooked in OnCreate fill the locked banner and
 * the toggle. Presses go to BoardsManager, whose signals are bound to RefreshIfBound while the
 * widget is enabled.
 */
#include "meta/crew/widgets/BoardActionButtonWidget.h"

#include "core/Format.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/AvailableBoard.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/economy/season/SeasonHuntPanelStateInfo.h"
#include "meta/economy/season/SeasonStatus.h"
#include "meta/shared/badges/BreadcrumbNotificationNode.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/economy/WalletModel.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

namespace VORN::Tarnox {

// Boards.

const AvailableBoard* BoardActionButtonWidget::Board() const {
    // Null both when there is no item and when the item is not a board, so callers have to test
    // the result.
    return dynamic_cast<const AvailableBoard*>(_item.get());
}

ItemIdentifier BoardActionButtonWidget::GetItemIdentifier() const {
    if (!_item)
        return {};
    return BoardUpgradeIdentifier::FromIDs(_item->ID(), _selectedSkin);
}

std::string BoardActionButtonWidget::GetButtonType() {
    const AvailableBoard* board = Board();
    if (!board)
        return std::string(ItemActionState::Hidden);
    const std::string& id = board->ID();
    const auto& challenges = AppManagers::Boards().Sources().Challenges;
    // Searches and remembers in one step: a call replaces _challengeInstance, with null when no
    // challenge rewards this board and skin.
    const auto rewardedInChallenge = [&] {
        _challengeInstance = challenges ? challenges->ChallengeRewardingBoard(id, _selectedSkin) : nullptr;
        return _challengeInstance != nullptr;
    };
    // The order of the tests decides between states that hold together. On an owned board, an
    // unowned upgrade that is both a season hunt reward and a challenge reward gives
    // ViewSeasonHunt, because that test comes first.
    if (board->IsOwned()) {
        if (IsShowingDefaultSkin())
            return std::string(BoardsManager::SelectedBoard() == id ? ItemActionState::Selected
                                                                    : ItemActionState::Select);
        if (board->IsUpgradeOwned(_selectedSkin))
            return std::string(ItemActionState::UpgradeToggle);
        if (BoardsManager::IsSeasonHuntRewardBoard(id, _selectedSkin))
            return std::string(ItemActionState::ViewSeasonHunt);
        if (rewardedInChallenge())
            return std::string(ItemActionState::ViewChallenge);
        return std::string(ItemActionState::Purchase);
    }
    // An upgrade cannot be bought before its board, so it shows as Locked with the unlock-first
    // banner, or not at all while a bundle offer is active.
    if (!IsShowingDefaultSkin())
        return std::string(IsBundleOfferActive() ? ItemActionState::Hidden : ItemActionState::Locked);
    if (BoardsManager::IsSeasonHuntRewardBoard(id))
        return std::string(ItemActionState::ViewSeasonHunt);
    if (rewardedInChallenge())
        return std::string(ItemActionState::ViewChallenge);
    // A bundle board loses its button only while the offer is active; otherwise it falls through
    // to Purchase.
    if (board->Availability == ItemAvailability::Bundle && IsBundleOfferActive())
        return std::string(ItemActionState::Hidden);
    return std::string(ItemActionState::Purchase);
}

void BoardActionButtonWidget::OnCreate() {
    SkinnableItemActionButton::OnCreate();
    // Hooks go by state name, so these must be the same names that GetButtonType returns.
    HookOnShowCallback(std::string(ItemActionState::Locked), {this, &BoardActionButtonWidget::ShowLockedBanner});
    HookOnShowCallback(std::string(ItemActionState::UpgradeToggle),
                       {this, &BoardActionButtonWidget::ShowTogglePosition});
}

void BoardActionButtonWidget::OnEnable() {
    // Each of these changes can alter the answer of GetButtonType or the position of the upgrade
    // toggle.
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardAdded.Add(this, &BoardActionButtonWidget::RefreshIfBound);
    boards.OnBoardUpgradeAdded.Add(this, &BoardActionButtonWidget::RefreshIfBound);
    boards.OnSelectedBoardChanged.Add(this, &BoardActionButtonWidget::RefreshIfBound);
    boards.OnBoardUpgradeStateChanged.Add(this, &BoardActionButtonWidget::RefreshIfBound);
}

void BoardActionButtonWidget::OnDisable() {
    BoardsManager& boards = AppManagers::Boards();
    boards.OnBoardAdded.RemoveAll(this);
    boards.OnBoardUpgradeAdded.RemoveAll(this);
    boards.OnSelectedBoardChanged.RemoveAll(this);
    boards.OnBoardUpgradeStateChanged.RemoveAll(this);
}

void BoardActionButtonWidget::ShowLockedBanner() {
    if (!_item)
        return;
    // Keeps the first six hex digits, which leaves any alpha digits out of the tag: 1A2B3CFF would
    // give 1A2B3C. The coloured name then fills the placeholder of the localized sentence.
    const std::string name = fmt::format("<color=#{}>{}</color>", _nextUnlockableColor.ToHex().substr(0, 6),
                                         LocalizationHelper::GetBoardName(_item->ID()));
    if (_lockedText)
        _lockedText->SetText(Format(AppManagers::Localization().GetString(UnlockFirstKey), name));
    if (_lockedPrice)
        ShowPriceIn(*_lockedPrice);
}

void BoardActionButtonWidget::ShowTogglePosition() {
    const AvailableBoard* board = Board();
    // The position is read from the board each time the state is shown, and is off when there is
    // no board.
    if (_turnOnToggle)
        _turnOnToggle->SilentToggle(board && board->IsUpgradeOn(_selectedSkin));
}

void BoardActionButtonWidget::OnSelectButtonPressed() {
    if (_item)
        AppManagers::Boards().SelectBoard(_item->ID());
}

void BoardActionButtonWidget::OnUpgradeButtonToggled(bool isOn) {
    if (!_item)
        return;
    // isOn is the state wanted, not the present one. The upgrade is named by the item and the
    // selected skin, so SetSelectedSkin must be up to date before this runs.
    BoardUpgradeIdentifier upgrade = BoardUpgradeIdentifier::FromIDs(_item->ID(), _selectedSkin);
    if (isOn)
        AppManagers::Boards().TurnOnUpgrade(upgrade);
    else
        AppManagers::Boards().TurnOffUpgrade(std::move(upgrade));
}
VORN_REFLECT(BoardActionButtonWidget, SkinnableItemActionButton) {
    FIELDS(_turnOnToggle, _lockedText, _lockedPrice, _nextUnlockableColor);
}

} // namespace VORN::Tarnox

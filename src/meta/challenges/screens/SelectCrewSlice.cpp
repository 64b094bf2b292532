/*
 * Lets the player pick a character or board for a challenge from the ids in the payload. Showing
 * the slice subscribes to the grids and the board manager, hands the challenge to both crew
 * buttons, then sets the state and lays out one side while switching the other off. From then on a
 * clicked cell moves the grid's highlight and refreshes the details, and the state decides which
 * grid and details widget that concerns. Hiding takes the subscriptions off again.
 */
#include "meta/challenges/screens/SelectCrewSlice.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "meta/challenges/ChallengeManager.h"
#include "meta/challenges/SelectCrewStateInfo.h"
#include "meta/challenges/screens/BoardCrewActionButtonWidget.h"
#include "meta/challenges/screens/CharacterCrewActionButtonWidget.h"
#include "meta/challenges/widgets/ChallengeHeaderWidget.h"
#include "meta/challenges/widgets/NextStageWidget.h"
#include "meta/challenges/widgets/StagesIndicatorWidget.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/crew/screens/BoardGrid.h"
#include "meta/crew/screens/CharacterGrid.h"
#include "meta/crew/widgets/BoardDetailsWidget.h"
#include "meta/crew/widgets/CharacterDetailsWidget.h"
#include "meta/crew/widgets/SkinnableItemDetailsWidget.h"
#include "meta/crew/widgets/SkinnableItemGrid.h"
#include "meta/crew/widgets/SkinnableItemGridCell.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/schemas/ChallengeHeaderWidgetColorSchemaReceiver.h"
#include "ui/text/RichTextLocalized.h"

namespace VORN::Tarnox {
namespace {

// Ids that differ only in case count as equal, so "abc" is found in a list holding "ABC". An empty
// list contains nothing.
bool ContainsIgnoreCase(const std::vector<std::string>& ids, std::string_view id) {
    return std::ranges::any_of(ids, [id](const std::string& each) { return EqualsIgnoreCase(each, id); });
}

void SetActive(const Component* component, bool active) {
    if (component)
        component->Owner().SetActive(active);
}

} // namespace

// The default state falls to the board grid as well, and the result may be unset, so callers check
// it.
Ref<SkinnableItemGrid> SelectCrewSlice::CurrentGrid() const {
    if (_currentState == State::SelectingCharacter)
        return _characterGrid;
    return _boardGrid;
}

Ref<SkinnableItemDetailsWidget> SelectCrewSlice::CurrentDetailsWidget() const {
    if (_currentState == State::SelectingCharacter)
        return _characterDetailsWidget;
    return _boardDetailsWidget;
}

void SelectCrewSlice::PrepareShow() {
    Slice::PrepareShow();
    if (_characterGrid)
        _characterGrid->OnCellClicked.Add(this, &SelectCrewSlice::HandleCellClicked);
    if (_boardGrid)
        _boardGrid->OnCellClicked.Add(this, &SelectCrewSlice::HandleCellClicked);
    // Subscribed before the payload check, so the handlers are in place even when the slice opens
    // without a payload; PrepareHide removes them either way.
    AppManagers::Boards().OnBoardAdded.Add(this, &SelectCrewSlice::HandleBoardAdded);

    _stateInfo = Payload<SelectCrewStateInfo>();
    if (!_stateInfo)
        return;
    // Both buttons get the same binding, although ShowSide leaves at most one of them visible.
    const CrewChallengeBinding binding{_stateInfo->HandleTravel, _stateInfo->Requirements, _stateInfo->ChallengeId,
                                       _stateInfo->UIData};
    if (_characterCrewActionButton)
        _characterCrewActionButton->SetChallenge(binding);
    if (_boardCrewActionButton)
        _boardCrewActionButton->SetChallenge(binding);
    _uiData = _stateInfo->UIData;

    _challengeInstance = AppManagers::Challenges().GetChallenge(_stateInfo->ChallengeId);
    if (_challengeInstance && _stagesIndicator)
        _stagesIndicator->Initialize(_challengeInstance, false);
    // True only when the UI data exists and names a sprite, which is why the request below can use
    // the UI data without checking it again.
    const bool showIcon = _challengeInstance && _uiData && !_uiData->SelectionScreenSprite.empty();
    if (_eventIconRoot)
        _eventIconRoot->SetActive(showIcon);
    if (showIcon && _eventIconLoader)
        _eventIconLoader->Request(_uiData->SelectionScreenSprite);

    // Characters win when both lists are filled. The state is set before ShowSide because the
    // header text depends on it; with both lists empty neither side is laid out.
    if (!_stateInfo->Characters.empty()) {
        _currentState = State::SelectingCharacter;
        ShowSide(true);
    } else if (!_stateInfo->Boards.empty()) {
        _currentState = State::SelectingBoard;
        ShowSide(false);
    }
}

// Needs a payload, since it copies the id list from it. The list must be stored first: the default
// item, the filter and the sorter all work from it.
void SelectCrewSlice::ShowSide(bool characters) {
    _itemIds = characters ? _stateInfo->Characters : _stateInfo->Boards;
    const Ref<SkinnableItemGrid> grid = characters ? Ref<SkinnableItemGrid>(_characterGrid) : _boardGrid;
    const Ref<SkinnableItemDetailsWidget> details =
        characters ? Ref<SkinnableItemDetailsWidget>(_characterDetailsWidget) : _boardDetailsWidget;
    const Ref<SkinnableItemActionButton> button =
        characters ? Ref<SkinnableItemActionButton>(_characterCrewActionButton) : _boardCrewActionButton;
    // The casts give both branches of each conditional one common pointer type. The other side is
    // hidden before the check below, so it disappears even if this side lacks its grid or details.
    SetActive(characters ? static_cast<Component*>(_boardDetailsWidget.Get()) : _characterDetailsWidget.Get(), false);
    SetActive(characters ? static_cast<Component*>(_boardGrid.Get()) : _characterGrid.Get(), false);
    SetActive(characters ? static_cast<Component*>(_boardCrewActionButton.Get()) : _characterCrewActionButton.Get(),
              false);
    if (!grid || !details)
        return;

    const ItemSkinIdentifier defaultItem = DefaultItem(characters);
    SetActive(grid.Get(), true);
    SetActive(button.Get(), true);
    // A single id leaves no choice, so the grid parts stay hidden unless the flag asks for them;
    // two ids always show them. The grid is built in both cases, because the details take their
    // item from it.
    const bool showGrid = _itemIds.size() > 1 || _showGridWhenSingleElement;
    for (const Ref<SceneObject>& part : _gridParts)
        if (part)
            part->SetActive(showGrid);
    // With an offset of 0.5, a staged challenge gets 1.0 and any other 0.5. Without a grid the
    // offset is left untouched.
    if (showGrid)
        details->SetModelOffset(_challengeInstance && _challengeInstance->IsStagedChallenge() ? _yOffset * 2
                                                                                              : _yOffset);
    details->SetVisible(true);

    // Filter and sorter each capture a copy of the ids, so they do not depend on the member once
    // the grid holds them.
    grid->SetFilter([ids = _itemIds](const ISkinnableItem& item) { return ContainsIgnoreCase(ids, item.ID()); });
    // Keeps the order of the payload's list: for the ids "b", "a" the positions are 0 and 1, so
    // "b" comes first.
    grid->SetSorter([ids = _itemIds](const ISkinnableItem& left, const ISkinnableItem& right) {
        const auto position = [&ids](std::string_view id) {
            const auto found = std::ranges::find(ids, id);
            return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
        };
        return position(left.ID()) < position(right.ID());
    });
    grid->SetHighlightedItem(defaultItem, false);
    grid->BuildGrid(showGrid);
    // The default is only an identifier, while the details need the item itself, so it is asked
    // back from the grid. When the grid has none, the details keep what they show.
    if (const Shared<ISkinnableItem> item = grid->GetHighlightedItem())
        details->DisplayItem(item, defaultItem.SkinId);

    // The text is passed as a function that reads the challenge and the state when it is called,
    // not as a finished string.
    if (_headerText)
        _headerText->SetText([this] { return GetLocalizedHeaderText(); });
    if (_colorReceiver && _uiData && !_uiData->HeaderColorSchema.empty())
        _colorReceiver->ApplySchema(_uiData->HeaderColorSchema);
}

// Prefers the player's current selection if the challenge accepts it, otherwise the first
// available one among the listed ids. Reads the stored id list, so that must be filled beforehand.
ItemSkinIdentifier SelectCrewSlice::DefaultItem(bool characters) const {
    if (characters) {
        const CharacterOutfitIdentifier selected = CharactersManager::SelectedCharacter();
        if (ContainsIgnoreCase(_itemIds, selected.Character))
            return {selected.Character, selected.Outfit};
        const CharacterOutfitIdentifier first =
            AppManagers::Characters().GetFirstAvailableCharacterIdentifier(_itemIds);
        return {first.Character, first.Outfit};
    }
    const std::string selected = BoardsManager::SelectedBoard();
    const BoardUpgradeIdentifier board = ContainsIgnoreCase(_itemIds, selected)
                                             ? BoardUpgradeIdentifier::FromID(selected)
                                             : AppManagers::Boards().GetFirstAvailableBoardIdentifier(_itemIds);
    // For a board the upgrade takes the place that the outfit has for a character.
    return {board.Board, board.Upgrade};
}

std::string SelectCrewSlice::GetLocalizedHeaderText() const {
    LocalizationManager& texts = AppManagers::Localization();
    // Without the challenge, the plain header: no stage and no completion can be told.
    if (_challengeInstance) {
        // Completion is checked first, so a finished staged challenge shows the completed text and
        // not its counter.
        if (_challengeInstance->IsCompleteAndClaimed())
            return texts.GetString(_eventCompletedKey);
        // Group ids count from zero, hence the added ones: last seen group 0 with highest group 2
        // gives "1/3". A highest group of 0 means a single stage, which gets the plain header.
        if (const int highest = _challengeInstance->GetHighestGroupId(); highest > 0)
            return texts.FormatString(_stagedHeaderKey,
                                      Format(BackslashFormat, _challengeInstance->LastSeenGroupId + 1, highest + 1));
    }
    return texts.GetString(_currentState == State::SelectingBoard ? _boardsHeaderKey : _charactersHeaderKey);
}

void SelectCrewSlice::HandleCellClicked(Ref<SkinnableItemGridCell> cell) {
    const Ref<SkinnableItemGrid> grid = CurrentGrid();
    const Ref<SkinnableItemDetailsWidget> details = CurrentDetailsWidget();
    if (!cell || !cell->Item() || !grid || !details)
        return;
    grid->SetHighlightedItem(cell->DisplayedItemIdentifier(), true);
    details->DisplayItem(cell->Item(), cell->DisplayedSkinId());
}

// Displays the same board again with the skin that is still selected, so the details are refreshed
// without losing the player's choice. It does nothing while characters are shown or no board is
// displayed.
void SelectCrewSlice::HandleBoardAdded(const BoardUpgradeIdentifier& /*board*/, RewardOrigin /*origin*/) {
    if (_currentState == State::SelectingBoard && _boardDetailsWidget && _boardDetailsWidget->Item())
        _boardDetailsWidget->DisplayItem(_boardDetailsWidget->Item(), _boardDetailsWidget->SelectedSkin());
}

// Undoes the subscriptions of PrepareShow, which adds them on every show; left in place, they
// would still reach the slice while it is hidden.
void SelectCrewSlice::PrepareHide() {
    Slice::PrepareHide();
    if (_characterGrid)
        _characterGrid->OnCellClicked.RemoveAll(this);
    if (_boardGrid)
        _boardGrid->OnCellClicked.RemoveAll(this);
    AppManagers::Boards().OnBoardAdded.RemoveAll(this);
}

VORN_REFLECT(SelectCrewSlice, Slice) {
    FIELDS(_eventIconRoot, _eventIconLoader, _characterGrid, _characterDetailsWidget, _characterCrewActionButton,
           _boardGrid, _boardDetailsWidget, _boardCrewActionButton, _headerText, _charactersHeaderKey, _boardsHeaderKey,
           _stagedHeaderKey, _eventCompletedKey, _colorReceiver, _showGridWhenSingleElement, _stagesIndicator,
           _gridParts, _yOffset);
}

} // namespace VORN::Tarnox

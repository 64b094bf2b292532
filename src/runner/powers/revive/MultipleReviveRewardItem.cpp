/*
 * Shows one reward slot and moves it from next to current to claimed. `Initialize` must come
 * first: it binds the reward, picks the starting state and leaves the arrow off until `TryShow`.
 * From then on `UpdateVisuals` derives the glow and the overlays from the state alone, so each
 * change of state ends with a call to it.
 */
#include "runner/powers/revive/MultipleReviveRewardItem.h"

#include "meta/base/tooltips/GenericTooltips.h"
#include "meta/base/tooltips/TooltipData.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/store/ModularRewardWidget.h"
#include "records/AppManagers.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The reward must not be null, as its data is read at once.
void MultipleReviveRewardItem::Initialize(Shared<RewardItemData> reward, int index, int totalRewards) {
    _reward = std::move(reward);
    _rewardWidget->SetData(*_reward);
    _spinGlow->SetActive(false);
    _arrow->SetActive(false);
    _state = index == 0 ? ReviveRewardState::Current : ReviveRewardState::Next;
    // Of three rewards, indices 0 and 1 have a next one and index 2 has none.
    _hasNext = index + 1 < totalRewards;
    Owner().SetActive(true);
    if (_tooltipButton) {
        // A slot may be initialized again, and a second handler would open the tooltip twice.
        _tooltipButton->OnClick.RemoveAll(this);
        _tooltipButton->OnClick.Add(this, &MultipleReviveRewardItem::ShowTooltip);
    }
    UpdateVisuals();
}

// Does nothing on a slot that was never initialized.
void MultipleReviveRewardItem::TryShow() {
    if (_state == ReviveRewardState::Inactive)
        return;
    _rewardWidget->Owner().SetActive(true);
    _arrow->SetActive(_hasNext);
    UpdateVisuals();
}

// Moves one step a call; without the `else`, a next slot would be claimed at once. Slots at
// current, next, next become claimed, current, next when the first two are progressed. Inactive
// and claimed slots keep their state.
void MultipleReviveRewardItem::ProgressState() {
    if (_state == ReviveRewardState::Next)
        _state = ReviveRewardState::Current;
    else if (_state == ReviveRewardState::Current)
        _state = ReviveRewardState::Claimed;
    UpdateVisuals();
}

void MultipleReviveRewardItem::UpdateVisuals() {
    _spinGlow->SetActive(_state == ReviveRewardState::Current);
    _nextOverlay->SetActive(_state == ReviveRewardState::Next);
    _nextUnderlay->SetActive(_state == ReviveRewardState::Next);
    _claimedOverlay->SetActive(_state == ReviveRewardState::Claimed);
}

void MultipleReviveRewardItem::ShowTooltip() {
    if (!_reward || !_tooltipAnchorPoint || !_tooltipContainer)
        return;
    // The texts are found by reward id: for an id `shield` the header's key is
    // `products.shield.tooltip_header`.
    const auto key = [this](std::string_view field) { return Format("products.{0}.{1}", _reward->ID, field); };
    AppManagers::Tooltips().ForceShowTooltip(TooltipIdentifier::GenericDouble, *_tooltipAnchorPoint, *_tooltipContainer,
                                             GenericDoubleTooltip::CreateData(TooltipLocalesRaw(key("tooltip_header")),
                                                                              TooltipLocalesRaw(key("tooltip_body")),
                                                                              _tooltipAnchorArrow));
}

// The button may outlive this item and must not call into it afterwards.
void MultipleReviveRewardItem::OnDestroy() {
    if (_tooltipButton)
        _tooltipButton->OnClick.RemoveAll(this);
}

VORN_REFLECT(MultipleReviveRewardItem, Component) {
    FIELDS(_spinGlow, _rewardWidget, _arrow, _claimedOverlay, _nextUnderlay, _nextOverlay, _tooltipButton,
           _tooltipAnchorArrow, _tooltipAnchorPoint, _tooltipContainer);
    METHODS(ShowTooltip);
}

VORN_ENUM(ReviveRewardState, Inactive, Current, Claimed, Next);

} // namespace VORN::Tarnox

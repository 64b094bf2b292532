/*
 * Spreads a list of rewards over a fixed set of slot widgets by index and shows one check for the
 * whole row. `SetData` fills the slots and then sets the check, while `Cleanup` is passed on to
 * the slots that are set, hidden ones too.
 */
#include "meta/events/season/screens/SeasonTierRewardItemsWidget.h"

#include "core/Reflect.h"
#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// --- The rewards of a row --------------------------------------------------------------------------------------------

void SeasonTierRewardItemsWidget::SetRewards(const RewardList& rewardItemsData, bool showSpecialVisuals,
                                             Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    for (size_t i = 0; i < _rewardWidgets.size(); ++i) {
        const Ref<SeasonRewardItemWidget>& slot = _rewardWidgets[i];
        if (!slot)
            continue;
        // A null reward hides its slot but does not move the later ones up: with three slots and
        // the rewards A, null, B, the second slot is hidden and B stays in the third.
        const bool shown = i < rewardItemsData.size() && rewardItemsData[i];
        slot->Owner().SetActive(shown);
        // The overload without `claimed` is used, so a slot's own roots and check are not touched
        // from here.
        if (shown)
            slot->SetData(*rewardItemsData[i], showSpecialVisuals, renderCamera, modelRoot);
    }
}

void SeasonTierRewardItemsWidget::SetIcon(bool claimed) {
    if (_checkmark)
        _checkmark->Owner().SetActive(claimed);
}

void SeasonTierRewardItemsWidget::SetData(const RewardList& rewardItemsData, bool claimed, bool showSpecialVisuals,
                                          Ref<Camera> renderCamera, Ref<Transform> modelRoot) {
    SetRewards(rewardItemsData, showSpecialVisuals, std::move(renderCamera), std::move(modelRoot));
    SetIcon(claimed);
}

void SeasonTierRewardItemsWidget::Cleanup() {
    for (const Ref<SeasonRewardItemWidget>& slot : _rewardWidgets)
        if (slot)
            slot->Cleanup();
}
VORN_REFLECT(SeasonTierRewardItemsWidget, Component) {
    FIELDS(_rewardWidgets, _checkmark);
}

} // namespace VORN::Tarnox

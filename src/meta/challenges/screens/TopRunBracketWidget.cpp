/*
 * Sets up one bracket section by binding its name label and passing the bracket's conditions and
 * rewards to the info button. The label reads the stored name key through GetLocalizedName, so the
 * key has to be set before the label is bound.
 */
#include "meta/challenges/screens/TopRunBracketWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/UIHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void TopRunBracketWidget::SetData(const std::string& bracketId, const TopRunGroup& activeTopRun,
                                  Ref<Transform> tooltipContainer) {
    _bracketNameKey = TopRunManager::GetBracketName(bracketId);
    if (_bracketNameLabel)
        _bracketNameLabel->SetText([this] { return GetLocalizedName(); });
    // By now the name is already set, so a bracket that the group has no rewards entry for still
    // shows its title. It logs an error, and the info button gets no data.
    const RewardList* rewards = activeTopRun.TryGetBracketRewards(bracketId);
    if (!rewards) {
        AppLegacyLoggers::Instance().UI.Error("Bracket " + bracketId + " does not exist on this tournament");
        return;
    }
    if (_infoButtonController)
        _infoButtonController->SetData(_bracketNameKey, activeTopRun.GetCurrentBracketEntryCondition(bracketId),
                                       activeTopRun.GetCurrentBracketMaxUsers(bracketId), rewards,
                                       std::move(tooltipContainer));
}

// Translates the stored key on each call, so the result follows the localization manager's current
// texts.
std::string TopRunBracketWidget::GetLocalizedName() const {
    return AppManagers::Localization().GetString(_bracketNameKey);
}

VORN_REFLECT(TopRunBracketWidget, Component) {
    FIELDS(_bracketNameLabel, _playerScoreTemplate, _playerScoreRoot, _infoButtonController);
}

} // namespace VORN::Tarnox

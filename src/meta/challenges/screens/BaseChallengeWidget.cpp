/*
 * Holds what the widgets of one challenge share: the instance, the render targets, the access flag
 * and the stage numbers read from the instance. DisplayChallenge fills them and comes before any
 * use of them.
 */
#include "meta/challenges/screens/BaseChallengeWidget.h"

#include "core/Reflect.h"
#include "engine/render/Camera.h"
#include "meta/challenges/ChallengeManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeInstanceData.h"

namespace VORN::Tarnox {

void BaseChallengeWidget::DisplayChallenge(Shared<ChallengeInstanceData> challengeInstance, Ref<Camera> renderCamera,
                                           Ref<Transform> renderModelsRoot, bool accessEnabled) {
    _challengeInstance = std::move(challengeInstance);
    _renderCamera = std::move(renderCamera);
    _renderModelsRoot = std::move(renderModelsRoot);
    _accessEnabled = accessEnabled;
    // A null instance still replaces the old one, but the three numbers below keep their previous
    // values, so check the instance before relying on them.
    if (!_challengeInstance)
        return;
    _indexOffset = _challengeInstance->GetIndexOffset();
    _highestGroupId = _challengeInstance->GetHighestGroupId();
    _currentGroupId = _challengeInstance->LastSeenGroupId;
}

void BaseChallengeWidget::UpdateLastSeenScore(int64_t newScore) {
    if (_challengeInstance)
        AppManagers::Challenges().UpdateLastSeenScore(*_challengeInstance, newScore);
}

VORN_REFLECT(BaseChallengeWidget, Component) {
    FIELDS(_tooltipContainer);
}

} // namespace VORN::Tarnox

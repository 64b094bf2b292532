/*
 * Looks up a bracket's visual config by its id in a reflected list.
 */
#include "meta/challenges/screens/TopRunBracketVisuals.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/multipliers/MultiplierIcon.h"
#include "meta/rewards/widgets/RewardItemWidget.h"
#include "ui/text/BaseLocalized.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

// The search is linear and the first match wins. The returned pointer refers into the vector, so
// it holds only as long as that list isn't changed.
const TopRunBracketConfig* TopRunBracketVisuals::FindBracketConfig(std::string_view bracketId) const {
    const auto found = std::ranges::find(_bracketConfigs, bracketId, &TopRunBracketConfig::BracketId);
    return found != _bracketConfigs.end() ? &*found : nullptr;
}

VORN_REFLECT(TopRunBracketVisuals, Component) {
    FIELDS(_bracketConfigs);
}

} // namespace VORN::Tarnox

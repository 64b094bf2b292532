/*
 * Exposes the reward type and view id of a row to reflection.
 */
#include "ui/navigation/SliceViewConfigMapping.h"

#include "core/Reflect.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(SliceViewConfigMapping) {
    FIELDS(RewardType, ViewConfigId);
}

} // namespace VORN::Tarnox

/*
 * Registers the field for the section that PrepareRoute prefers to the scheduler's.
 */
#include "runner/world/route/QuickPlaySectionConfigManager.h"

#include "core/Reflect.h"
#include "foundation/pooling/PoolManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(QuickPlaySectionConfigManager, Component) {
    FIELD(Asset);
}

} // namespace VORN::Tarnox

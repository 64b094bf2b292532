/*
 * Makes the level variable and the configs by level reflected fields.
 */
#include "runner/powers/PowerConfigSet.h"

#include "runner/powers/Power.h"

namespace VORN::Tarnox {

VORN_REFLECT(PowerConfigSet, DataAsset) {
    FIELDS(_powerLevelVariable, _powerLevels);
}

} // namespace VORN::Tarnox

/*
 * Lists the reward name's label style for reflection.
 */
#include "ui/schemas/RewardContainerColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RewardContainerColorData, ColorData) {
    FIELDS(RewardNameFontColor);
}

} // namespace VORN::Tarnox

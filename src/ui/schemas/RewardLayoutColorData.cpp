/*
 * Lists the reward layout's base colour and label style for reflection.
 */
#include "ui/schemas/RewardLayoutColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(RewardLayoutColorData, ColorData) {
    FIELDS(BaseColor, LabelFontColor);
}

} // namespace VORN::Tarnox

/*
 * Lists a skin reward's own fields; State and UseAsDefault are listed by StateColorData.
 */
#include "ui/schemas/SkinRewardColorData.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(SkinRewardColorData, StateColorData) {
    FIELDS(BackgroundColorData, BackgroundLabelColorData, TextColorData, OverlayColor);
}

} // namespace VORN::Tarnox

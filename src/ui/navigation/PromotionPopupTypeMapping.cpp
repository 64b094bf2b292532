/*
 * Registers both fields of a mapping row with reflection, under their member names.
 */
#include "ui/navigation/PromotionPopupTypeMapping.h"

#include "core/Reflect.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(PromotionPopupTypeMapping) {
    FIELDS(PromotionPopupType, ViewConfigId);
}

} // namespace VORN::Tarnox

/*
 * Registers both texts of the pair for reflection, without a base type.
 */
#include "ui/text/DescriptionTextPair.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"

namespace VORN::Tarnox {

VORN_REFLECT(DescriptionTextPair) {
    FIELDS(MainText, SubText);
}

} // namespace VORN::Tarnox

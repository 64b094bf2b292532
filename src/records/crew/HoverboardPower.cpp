/*
 * Gives the power types their names and reflects a board power. `ToString` takes its text from the
 * enum list below.
 */
#include "records/crew/HoverboardPower.h"

#include "records/content/TypedKeyReferenceAttribute.h"

namespace VORN::Tarnox {

std::string HoverboardPower::ToString() const {
    return EnumName(PowerType);
}

VORN_ENUM(HoverboardPowerType, None, SuperJump, StayLow, SuperSpeed, Speed, DoubleJump, SmoothDrift, ZapSideways,
          Vanity);

VORN_REFLECT(HoverboardPower) {
    FIELDS(PowerType, CustomPowerEffectId);
}

} // namespace VORN::Tarnox

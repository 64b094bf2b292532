/*
 * Names the multiplier types for JSON and maps one temporary score multiplier, with every member
 * required.
 */
#include "records/powers/TemporaryMultiplierData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(TemporaryMultiplierType, Default, Character, Hoverboard);

VORN_REFLECT(TemporaryMultiplierData) {
    FIELD(Type, SerializedAs("type"), RequiredAttribute(), EnumAsString());
    FIELD(Id, SerializedAs("id"), RequiredAttribute());
    // The field's own default of 0 lies below this minimum, so it is no valid value.
    FIELD(Value, SerializedAs("value"), RequiredAttribute(), MinimumValueAttribute(1));
}

} // namespace VORN::Tarnox

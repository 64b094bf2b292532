/*
 * Maps the tooltips by slice to one required JSON member and marks the whole section as data that
 * can be validated.
 */
#include "records/menus/UserIngameCommunicationData.h"

#include "json/EnumAsString.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(UserIngameCommunicationData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Tooltips, SerializedAs("tooltips"), RequiredAttribute());
}

} // namespace VORN::Tarnox

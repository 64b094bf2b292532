/*
 * Maps the section's one map to "entries", which must be present, and marks the whole type as
 * validatable data.
 */
#include "records/menus/MailBoxData.h"

#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailBoxData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Entries, SerializedAs("entries"), RequiredAttribute());
}

} // namespace VORN::Tarnox

#include "records/menus/MailBoxData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailBoxData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Entries, SerializedAs("entries"), RequiredAttribute());
}

} // namespace VORN::Tarnox

#include "records/menus/UserIngameCommunicationData.h"

#include "json/schema/JsonSchemaAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(UserIngameCommunicationData) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Tooltips, SerializedAs("tooltips"), RequiredAttribute());
}

} // namespace VORN::Tarnox

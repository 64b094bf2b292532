/*
 * Describes a board upgrade to reflection, with a required id and a variation that may be null.
 */
#include "records/crew/BoardUpgradeData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardUpgradeData) {
    FIELD(ID, SerializedAs("id"), RequiredAttribute());
    FIELD(Variation, SerializedAs("variation"));
}

} // namespace VORN::Tarnox

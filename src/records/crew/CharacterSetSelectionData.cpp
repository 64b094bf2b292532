/*
 * Ties a set choice to its JSON names. The set is required and must be a `CharacterSetData` key;
 * `Index` is stored as "fillerIndex".
 */
#include "records/crew/CharacterSetSelectionData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/crew/CharacterSetData.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterSetSelectionData) {
    FIELD(Set, SerializedAs("set"), RequiredAttribute(), TypedKeyReference<CharacterSetData>());
    FIELD(Index, SerializedAs("fillerIndex"));
}

} // namespace VORN::Tarnox

/*
 * Ties a character set to its JSON names, with "id" as the key that identifies the set.
 */
#include "records/crew/CharacterSetData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/JsonKey.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterSetData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Characters, SerializedAs("characters"));
}

} // namespace VORN::Tarnox

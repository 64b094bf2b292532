#include "records/crew/CharacterSetData.h"

#include "records/content/TypedKeyReferenceAttribute.h"

namespace VORN::Tarnox {

VORN_REFLECT(CharacterSetData) {
    FIELD(ID, SerializedAs("id"), JsonKey());
    FIELD(Characters, SerializedAs("characters"));
}

} // namespace VORN::Tarnox

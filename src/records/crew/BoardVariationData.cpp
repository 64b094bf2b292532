/*
 * Ties each field of a board variation to its JSON name. The power type is marked to be stored as
 * its enum name and the unlock product refers to a `ProductData` key, while the other six are
 * plain texts.
 */
#include "records/crew/BoardVariationData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "records/economy/ProductData.h"
#include "json/EnumAsString.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoardVariationData) {
    FIELD(PowerType, SerializedAs("powerType"), EnumAsString());
    FIELD(UnlockProduct, SerializedAs("unlockProduct"), TypedKeyReference<ProductData>());
    FIELD(ReferenceId, SerializedAs("referenceId"));
    FIELD(OverrideIcon, SerializedAs("overrideIcon"));
    FIELD(IconForegroundColor, SerializedAs("iconForeground"));
    FIELD(IconBackgroundColor, SerializedAs("iconBackground"));
    FIELD(Name, SerializedAs("name"));
    FIELD(CustomPowerEffectId, SerializedAs("customPowerEffect"));
}

} // namespace VORN::Tarnox

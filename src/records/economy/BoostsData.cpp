/*
 * Maps the boosts data to JSON; the single-use group is held as a `ProductGroupData` key, which
 * `SingleUseGroup()` looks up.
 */
#include "records/economy/BoostsData.h"

#include "records/content/TypedKeyReferenceAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(BoostsData) {
    FIELD(SingleUseGroupId, SerializedAs("singleUseGroup"), TypedKeyReference<ProductGroupData>());
    FIELD(UpgradesList, SerializedAs("upgrades"));
}

} // namespace VORN::Tarnox

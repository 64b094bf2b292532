/*
 * Describes the container, with DataAsset as its base, and its nested entry type to reflection.
 */
#include "json/schema/ValidatedDataContainer.h"

#include "core/Reflect.h"

namespace VORN {

VORN_REFLECT(ValidatedDataContainer::ValidatedData) {
    FIELDS(DataType, DataAssetName);
}

VORN_REFLECT(ValidatedDataContainer, DataAsset) {
    FIELD(DataSources);
}

} // namespace VORN

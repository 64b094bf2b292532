/*
 * Reads a `ViewConfigId` through its own reader function, so that an id without an asset fails
 * while the data is read.
 */
#include "ui/navigation/ViewConfigId.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataReader.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {
namespace {

void ReadViewId(ViewConfigId& id, const DataNode& node, DataReader& reader) {
    reader.Read(node, id.value);
    // An empty id passes, as it names no view.
    if (!id.IsEmpty() && !Assets::Contains(id.value))
        reader.Fail(node, "there is no view '" + id.value + "'");
}
} // namespace

VORN_REFLECT(ViewConfigId) {
    type.Attribute(ReadWith(&ReadViewId));
    FIELD(value);
}

} // namespace VORN::Tarnox

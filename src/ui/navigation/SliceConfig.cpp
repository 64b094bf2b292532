/*
 * Reads a view's slice entry in a short or a full form, and names it after its template.
 */
#include "ui/navigation/SliceConfig.h"

#include "core/Reflect.h"
#include "engine/assets/DataReader.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {
namespace {

void ReadSliceConfig(SliceConfig& config, const DataNode& node, DataReader& reader) {
    // A scalar fills Slice alone, so both overrides stay false.
    if (node.IsScalar())
        reader.Read(node, config.Slice);
    else
        reader.ReadFields(node, TypeOf<SliceConfig>(), &config);
}
} // namespace

// Slice must be set before this is called.
const std::string& SliceConfig::SliceName() const {
    return Slice->TemplateSliceName();
}

VORN_REFLECT(SliceConfig) {
    type.Attribute(ReadWith(&ReadSliceConfig));
    FIELDS(Slice, OverrideViewShowTransition, OverrideViewHideTransition, ShowTransitionConfig, HideTransitionConfig);
}

} // namespace VORN::Tarnox

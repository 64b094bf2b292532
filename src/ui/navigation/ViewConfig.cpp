#include "ui/navigation/ViewConfig.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataReader.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {
namespace {

void ReadSliceConfig(SliceConfig& config, const DataNode& node, DataReader& reader) {
    if (node.IsScalar())
        reader.Read(node, config.Slice);
    else
        reader.ReadFields(node, TypeOf<SliceConfig>(), &config);
}

void ReadViewId(ViewConfigId& id, const DataNode& node, DataReader& reader) {
    reader.Read(node, id.value);
    if (!id.IsEmpty() && !Assets::Contains(id.value))
        reader.Fail(node, "there is no view '" + id.value + "'");
}

} // namespace

const std::string& SliceConfig::SliceName() const {
    return Slice->TemplateSliceName();
}

VORN_ENUM(ViewOcclusion, None, Popup, FullScreen);
VORN_FLAGS(TopBarElementsVisibility, None, ShowSettings, ShowCurrencies, ShowEventCoins, ShowMultiplier);

VORN_REFLECT(SliceConfig) {
    type.Attribute(ReadWith(&ReadSliceConfig));
    FIELDS(Slice, OverrideViewShowTransition, OverrideViewHideTransition, ShowTransitionConfig, HideTransitionConfig);
}

VORN_REFLECT(ViewConfig, DataAsset) {
    FIELDS(Occlusion, HidePrevious, BlockInteractionDuringTransition, ShowTransitionConfig, HideTransitionConfig,
           SliceConfigList, CustomBackground, TopBarVisible, TopBarElements, DefaultContexts, DebugOnly);
}

VORN_REFLECT(ViewConfigId) {
    type.Attribute(ReadWith(&ReadViewId));
    FIELD(value);
}

} // namespace VORN::Tarnox

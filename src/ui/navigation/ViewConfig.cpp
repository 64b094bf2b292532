/*
 * Makes the two enums and the settings of `ViewConfig` known to reflection; a setting left out of
 * `FIELDS` would not be among the reflected ones.
 */
#include "ui/navigation/ViewConfig.h"

#include "core/Reflect.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

VORN_ENUM(ViewOcclusion, None, Popup, FullScreen);
VORN_FLAGS(TopBarElementsVisibility, None, ShowSettings, ShowCurrencies, ShowEventCoins, ShowMultiplier);

VORN_REFLECT(ViewConfig, DataAsset) {
    FIELDS(Occlusion, HidePrevious, BlockInteractionDuringTransition, ShowTransitionConfig, HideTransitionConfig,
           SliceConfigList, CustomBackground, TopBarVisible, TopBarElements, DefaultContexts, DebugOnly);
}

} // namespace VORN::Tarnox

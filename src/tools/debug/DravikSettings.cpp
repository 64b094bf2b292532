/*
 * Describes the console's settings to reflection and ties them to the name "dravik-settings". The
 * defaults given here repeat the member initializers in the header, so a change to one belongs in
 * the other too.
 */
#include "tools/debug/DravikSettings.h"

#include "core/Reflect.h"
#include "foundation/settings/RecordReader.h"
#include "foundation/settings/SettingsAttribute.h"

namespace VORN::Tarnox {

VORN_ENUM(SelectedTouchDetector, NONE, TWO_FINGER_SWIPE_DOWN, THREE_FINGERS_HELD, SINGLE_FINGER_HELD);
VORN_REFLECT(DravikSettings) {
    type.Attribute(SettingsAttribute("dravik-settings"));
    FIELD(AutoSetGameVersion, DefaultValue(true));
    FIELD(EnableInEditor, DefaultValue(true));
    FIELDS(GameVersion, OpenAndCloseKeys);
    FIELD(ShowOnException, DefaultValue(true));
    // The default is passed as the enumerator's number, here 2.
    FIELD(TouchDetector, DefaultValue(static_cast<int>(SelectedTouchDetector::THREE_FINGERS_HELD)));
    FIELD(MobileScaleFactorPortrait, DefaultValue(0.8));
    FIELD(MobileScaleFactorLandscape, DefaultValue(1.0));
    FIELD(ShowSeparateExceptionButton, DefaultValue(true));
    FIELD(ShowSeparateAssertButton, DefaultValue(true));
}

} // namespace VORN::Tarnox

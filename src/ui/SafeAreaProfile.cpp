/*
 * Reflects a profile's model text and its two portrait areas.
 */
#include "ui/SafeAreaProfile.h"

#include "core/Reflect.h"
#include "platform/Device.h"

namespace VORN::Tarnox {

VORN_REFLECT(SafeAreaProfile) {
    FIELDS(Model, PortraitSafeArea, PortraitUpsideDownSafeArea);
}

} // namespace VORN::Tarnox

/*
 * Turns a platform kind into a lower-case word; Default has no word of its own and comes out as
 * "standalone", just as Standalone does.
 */
#include "content/vantor/DefaultVantorSettingsPlatform.h"

#include "core/Reflect.h"

namespace VORN::Vantor {

std::string DefaultVantorSettingsPlatform::ToString(Kind kind) {
    return kind == Kind::Android ? "android" : kind == Kind::IOS ? "ios" : "standalone";
}

VORN_ENUM(DefaultVantorSettingsPlatform::Kind, Default, Android, IOS, Standalone);

} // namespace VORN::Vantor

/*
 * Fixes the platform at compile time through a constant, so switching to another one takes a
 * rebuild.
 */
#pragma once

#include <string>

namespace VORN::Vantor {

struct DefaultVantorSettingsPlatform {
    enum class Kind { Default, Android, IOS, Standalone };

    static constexpr Kind Current = Kind::Android;
    static std::string ToString(Kind kind);
};

} // namespace VORN::Vantor

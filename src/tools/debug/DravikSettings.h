/*
 * Plain data with a default for each setting, so a freshly made object is complete before anything
 * is read into it.
 */
#pragma once

#include <string>

namespace VORN::Tarnox {

// Numbered from 0 in this order. The reflected default is given as a number, so keep the order.
enum class SelectedTouchDetector { NONE, TWO_FINGER_SWIPE_DOWN, THREE_FINGERS_HELD, SINGLE_FINGER_HELD };

/// The console's settings, "dravik-settings"; nothing in this build reads them.
struct DravikSettings {
    bool AutoSetGameVersion = true;
    bool EnableInEditor = true;
    std::string GameVersion;
    std::string OpenAndCloseKeys = "~\\`|\u00a7\u00b1";
    bool ShowOnException = true;
    SelectedTouchDetector TouchDetector = SelectedTouchDetector::THREE_FINGERS_HELD;
    float MobileScaleFactorPortrait = 0.8f;
    float MobileScaleFactorLandscape = 1.0f;
    bool ShowSeparateExceptionButton = true;
    bool ShowSeparateAssertButton = true;
};

} // namespace VORN::Tarnox

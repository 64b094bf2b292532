#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "platform/Screen.h"
#include "ui/SafeAreaProfiles.h"

namespace VORN::Tarnox {

/// On a canvas of the UI root: tracks the pixels that no notch or rounded corner hides.
class SafeAreaProvider : public Component {
public:
    void Initialize();
    /// Whether it has changed.
    bool RefreshOrientation();
    void RefreshArea();
    Rect GetCurrentArea();

    static inline Vec2 CurrentScreen;
    static inline Rect CurrentSafeArea{0, 0, 1, 1};
    static inline Rect EngineSafeArea{0, 0, 1, 1}; ///< As the platform reports it.
    static inline ScreenOrientation CurrentOrientation = ScreenOrientation::Portrait;
    static inline Event<> OnSafeAreaChanged;

private:
    VORN_REFLECTED;
    static constexpr float OrientationCheckSeconds = 2;

    void OnCreate() override { Initialize(); }
    void Update() override;

    Ref<SafeAreaProfiles> _profiles; ///< May be unset.
    float _untilOrientationCheck = OrientationCheckSeconds;
    bool _isInitialized = false;
};

} // namespace VORN::Tarnox

#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "platform/Screen.h"

namespace VORN::Tarnox {

struct SafeAreaProfile {
    std::string Model; ///< A part of the device's model name, in its exact case.
    Rect PortraitSafeArea;
    Rect PortraitUpsideDownSafeArea;
};

/// Safe areas for devices that report a wrong one.
class SafeAreaProfiles : public DataAsset {
public:
    Rect GetSafeAreaForDevice() const;

    std::vector<SafeAreaProfile> Profiles;
};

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

/// A mirrored axis uses the wider of its two insets on both sides.
enum class SafeAreaAnchoringType { None, Anchor, AnchorMirrored };

/// Keeps its rectangle, whose parent fills the screen, inside the safe area.
class SafeAreaAnchoring : public Component {
public:
    SafeAreaAnchoringType verticalAnchoring = SafeAreaAnchoringType::None;
    SafeAreaAnchoringType horizontalAnchoring = SafeAreaAnchoringType::None;

private:
    void OnCreate() override;
    void UpdateAnchoring();
};

} // namespace VORN::Tarnox

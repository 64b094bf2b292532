#pragma once

#include <optional>

namespace VORN {

/// A rectangle in pixels, measured from the bottom left of the screen.
struct PixelRect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const PixelRect&) const = default;
};

enum class ScreenOrientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The size of what the player sees, in pixels. It can change between frames, and is known even when nothing is
/// drawn. Main thread only.
class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width() { return _width; }
    static int Height() { return _height; }
    static float Aspect() { return static_cast<float>(_width) / static_cast<float>(_height); }
    static ScreenOrientation Orientation() { return ScreenOrientation::Portrait; }
    /// The part that no notch or rounded corner hides.
    static PixelRect SafeArea() { return _safeArea.value_or(PixelRect{0, 0, _width, _height}); }
    /// In hertz; 60 when the display does not say.
    static int RefreshRate() { return _refreshRate; }

    // For the display, and for tests that stand in for it.
    static void SetSize(int width, int height) {
        _width = width > 0 ? width : 1;
        _height = height > 0 ? height : 1;
    }
    static void SetSafeArea(std::optional<PixelRect> area) { _safeArea = area; }
    static void SetRefreshRate(int hertz) { _refreshRate = hertz > 0 ? hertz : DefaultRefreshRate; }

private:
    static constexpr int DefaultRefreshRate = 60;

    static inline int _width = DefaultWidth;
    static inline int _height = DefaultHeight;
    static inline int _refreshRate = DefaultRefreshRate;
    static inline std::optional<PixelRect> _safeArea;
};

} // namespace VORN

#pragma once

#include "platform/Screen.h"

#include <cstdint>
#include <span>
#include <utility>

namespace VORN::Platform {

/// An OpenGL ES 3.0 context with something to draw on: a Window or an OffscreenDisplay.
///
/// At most one exists. While it does, its context is current on the main thread, and framebuffer 0 is the screen: of
/// Screen's size, with 8-bit colour, 24 bits of depth and 8 of stencil. The host owns it; free GL objects before it.
class Display {
public:
    virtual ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Null when the game runs without drawing; no GL call may be made then.
    static Display* Current();
    /// Tells the current display's context from every earlier one; 0 when there is none.
    static int CurrentSerial();

    /// Passes what happened since the last call on to Input, Screen and Application.
    virtual void PumpEvents() {}
    /// Shows the frame that was drawn.
    virtual void Present() = 0;
    /// Shows the frame that was drawn, of which nothing outside `changed` differs from the frame shown before.
    virtual void Present(std::span<const PixelRect> changed) { Present(); }
    /// Whether what was drawn on the screen is still there, unchanged, after it was shown: a frame may then draw
    /// only what changes.
    virtual bool KeepsPicture() const { return false; }
    /// Whether what was shown has been lost since the last call, say under another window, so that the next frame
    /// must be drawn even if it is the same as the last.
    bool TakePictureLost() { return std::exchange(_isPictureLost, false); }

protected:
    Display();
    void LosePicture() { _isPictureLost = true; }
    /// Before the driver loads: what it is told of this machine, unless the player's environment says otherwise.
    static void PrepareDriver();

private:
    bool _isPictureLost = true; ///< A display made afresh shows nothing yet, whatever the one before it showed.
};

} // namespace VORN::Platform

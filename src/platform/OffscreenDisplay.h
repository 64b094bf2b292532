#pragma once

#include "platform/Display.h"

#include <memory>

namespace VORN::Platform {

/// Draws into memory, with no window system: for tests, benchmarks and the driver.
class OffscreenDisplay final : public Display {
public:
    /// Sets Screen's size. Throws when the machine has no OpenGL ES 3 driver.
    OffscreenDisplay(int width, int height);
    ~OffscreenDisplay() override;

    /// Waits until the frame is drawn, so that a timed frame includes its drawing.
    void Present() override;
    /// What was drawn stays: there is only the one buffer.
    bool KeepsPicture() const override { return true; }

private:
    struct Egl;
    std::unique_ptr<Egl> _egl;
};

} // namespace VORN::Platform

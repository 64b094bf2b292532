#include "platform/Display.h"

#include "platform/Screen.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cassert>

namespace VORN::Platform {
namespace {

Display* current = nullptr;
int displaysMade = 0;

} // namespace

Display::Display() {
    assert(!current);
    current = this;
    ++displaysMade;
}

Display::~Display() {
    current = nullptr;
}

Display* Display::Current() {
    return current;
}

int Display::CurrentSerial() {
    return current ? displaysMade : 0;
}

std::vector<uint8_t> Display::ReadPixels() const {
    constexpr size_t Channels = 4;
    const size_t stride = static_cast<size_t>(Screen::Width()) * Channels;
    const auto rows = static_cast<size_t>(Screen::Height());
    std::vector<uint8_t> pixels(stride * rows);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, Screen::Width(), Screen::Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    for (size_t row = 0; row < rows / 2; ++row) {
        uint8_t* const low = &pixels[row * stride];
        std::swap_ranges(low, low + stride, &pixels[(rows - 1 - row) * stride]);
    }
    for (size_t alpha = Channels - 1; alpha < pixels.size(); alpha += Channels) {
        pixels[alpha] = UINT8_MAX;
    }
    return pixels;
}

} // namespace VORN::Platform

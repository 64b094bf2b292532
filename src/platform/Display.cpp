#include "platform/Display.h"

#include <cassert>
#include <cstdlib>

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

void Display::PrepareDriver() {
    // The software rasteriser starts a thread for each core and splits every picture among them. For a picture of a
    // phone's size that costs more CPU than it saves: the threads' work adds up to half as much again with fifteen of
    // them as with four, while four still draw a frame of the run in about half of its sixtieth of a second. A driver
    // on a graphics card does not read this.
    constexpr const char* RasterizerThreads = "4";
    setenv("LP_NUM_THREADS", RasterizerThreads, 0);
}

} // namespace VORN::Platform

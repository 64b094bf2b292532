#include "platform/ScreenSleep.h"

#include <SDL.h>

namespace VORN::Platform::ScreenSleep {
namespace {

bool isNever = false;

} // namespace

void Never() {
    isNever = true;
    SDL_DisableScreenSaver(); // Without a window there is no screen to keep awake, and this does nothing.
}

bool IsNever() {
    return isNever;
}

} // namespace VORN::Platform::ScreenSleep

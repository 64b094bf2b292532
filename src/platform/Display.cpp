#include "platform/Display.h"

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

} // namespace VORN::Platform

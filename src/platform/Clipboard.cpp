/*
 * Uses SDL's clipboard while its video subsystem is up, and otherwise a string in this process.
 */
#include "platform/Clipboard.h"

#include <SDL.h>
#include <memory>

namespace VORN::Platform {
namespace {

std::string ownText;

} // namespace

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        return ownText;
    }
    // SDL allocates this text, so SDL_free must release it, after the return value has been
    // copied.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    // Kept in both cases, so that Text() still has it once video has shut down.
    ownText = text;
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_SetClipboardText(text.c_str());
    }
}

} // namespace VORN::Platform

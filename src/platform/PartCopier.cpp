#include "platform/PartCopier.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <string_view>

namespace VORN::Platform {

std::unique_ptr<PartCopier> PartCopier::For(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    const auto* const renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!renderer || !std::string_view(renderer).starts_with("llvmpipe") || !SDL_GetWindowWMInfo(window, &system) ||
        system.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    using ExtensionsFunction = const char* (*)(::Display*, int);
    const auto extensions = reinterpret_cast<ExtensionsFunction>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    ::Display* const connection = system.info.x11.display;
    const char* const names = extensions ? extensions(connection, DefaultScreen(connection)) : nullptr;
    const auto copy = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    if (!names || std::string_view(names).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos || !copy) {
        return nullptr;
    }
    return std::unique_ptr<PartCopier>(new PartCopier(copy, connection, system.info.x11.window));
}

void PartCopier::Copy(const PixelRect& part) const {
    if (part.Width > 0 && part.Height > 0) {
        _copy(_connection, _drawable, part.X, part.Y, part.Width, part.Height);
    }
}

} // namespace VORN::Platform

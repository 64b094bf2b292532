#pragma once

#include "platform/Screen.h"

#include <memory>

struct SDL_Window;

namespace VORN::Platform {

/// Shows a part of what was drawn in a window and keeps all of it, where the window's driver can: one that draws on
/// the processor under X copies each picture to the window anyway, and can copy a part instead. A driver that swaps
/// frames loses the last one.
class PartCopier {
public:
    /// Null where the window's driver cannot; its context must be current.
    static std::unique_ptr<PartCopier> For(SDL_Window* window);

    /// Shows `part` of what was drawn; an empty part shows nothing.
    void Copy(const PixelRect& part) const;

private:
    using CopyFunction = void (*)(void* connection, unsigned long drawable, int x, int y, int width, int height);

    PartCopier(CopyFunction copy, void* connection, unsigned long drawable)
        : _copy(copy), _connection(connection), _drawable(drawable) {}

    CopyFunction _copy;
    void* _connection;
    unsigned long _drawable;
};

} // namespace VORN::Platform

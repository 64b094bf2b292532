/*
 * Describes a rectangle of a texture and converts it from pixels to texture coordinates and UI
 * units.
 */
#include "engine/render/Sprite.h"

#include "core/Reflect.h"

namespace VORN {

// Region is declared before _texture, so the size is read before the pointer is moved away.
Sprite::Sprite(Shared<Texture> texture)
    : Region(Rect::FromMinMax({}, Vec2(texture->Width(), texture->Height()))), _texture(std::move(texture)) {}

// In a 128x64 texture, a Region from (32, 16) to (64, 48) gives (0.25, 0.25) to (0.5, 0.75).
Rect Sprite::Uv() const {
    const Vec2 size(_texture->Width(), _texture->Height());
    return Rect::FromMinMax(Region.Min() / size, Region.Max() / size);
}

Vec2 Sprite::Size() const {
    return Region.Size() / PixelsPerUnit;
}

VORN_REFLECT(Sprite, Object) {
    FIELDS(Region, Border, PixelsPerUnit);
}

} // namespace VORN

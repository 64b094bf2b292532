#pragma once

#include "core/Math.h"
#include "engine/render/Texture.h"

namespace VORN {

/// A part of a texture for the UI to show, with the border that stays unstretched when it is sliced.
class Sprite : public NamedObject {
public:
    /// The whole of the texture.
    explicit Sprite(Shared<Texture> texture);

    const Shared<Texture>& GetTexture() const { return _texture; }
    /// Region in texture coordinates.
    Rect Uv() const;
    /// Region's size in UI units.
    Vec2 Size() const;
    bool HasBorder() const { return Border != Vec4(0); }

    Rect Region;    ///< In pixels from the texture's bottom left.
    Vec4 Border{0}; ///< Left, bottom, right, top, in pixels.
    float PixelsPerUnit = 1;

private:
    Shared<Texture> _texture;
};

} // namespace VORN

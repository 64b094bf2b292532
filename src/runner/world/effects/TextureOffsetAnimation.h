#pragma once

#include "engine/scene/Component.h"

namespace VORN {
class Material;
}

namespace VORN::Tarnox {

/// Scrolls the texture of the renderer beside it.
class TextureOffsetAnimation final : public Component {
private:
    VORN_REFLECTED;

    void OnCreate() override;
    void Update() override;

    Vec2 _speed; ///< Texture sizes a second.
    Vec2 _offset;
    Shared<Material> _material;
};

} // namespace VORN::Tarnox

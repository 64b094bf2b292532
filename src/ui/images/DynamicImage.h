#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace VORN {
class Image;
class Sprite;
} // namespace VORN

namespace VORN::Tarnox {

class UIItemVisualsSystem;

/// Draws whatever sprite a provider returns, so that a derived class can ask again when pictures have loaded.
class DynamicImage : public Component {
public:
    using SpriteGetter = std::function<Shared<Sprite>()>;

    void SetSprite(SpriteGetter spriteGetter);
    /// Without a provider the image has no sprite.
    void UpdateImage();

protected:
    /// An override must call this one.
    void OnEnable() override;

    bool _setAtRuntime = false; ///< Then a derived class leaves the provider to its caller.
    Ref<Image> _image;          ///< Left empty, the one on this object.
    Ref<UIItemVisualsSystem> _itemVisualsSystem;

private:
    VORN_REFLECTED;

    SpriteGetter _spriteGetter;
};

} // namespace VORN::Tarnox

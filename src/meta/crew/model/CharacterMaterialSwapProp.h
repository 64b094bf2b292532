#pragma once

#include "meta/crew/model/CharacterAnimationProp.h"
#include "meta/crew/model/CharacterGraphics.h"
#include "meta/crew/model/TextureSetObject.h"

namespace VORN::Tarnox {

/// Swaps the model's texture when an event says so.
class CharacterMaterialSwapProp final : public CharacterAnimationProp {
public:
    /// Ignored while swapped.
    void SetTextureTo(int index);
    void SetTextureDefault();

private:
    VORN_REFLECTED;

    std::vector<Shared<Texture>> _replacementTextures;
    CharacterGraphicsRendererFlag _flags = CharacterGraphicsRendererFlag::None;
    std::optional<TextureSetObject> _textureSetObject;
};

} // namespace VORN::Tarnox

/*
 * Lets an event put a replacement texture on chosen parts of the model and later take it off. The
 * record from SetTexture doubles as the "swapped" state.
 */
#include "meta/crew/model/CharacterMaterialSwapProp.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "records/run/RunStatus.h"

namespace VORN::Tarnox {

void CharacterMaterialSwapProp::SetTextureTo(int index) {
    // A second swap would record the first replacement as the original. To go from texture 0 to
    // texture 1, call SetTextureDefault in between. An index out of range throws from at().
    if (!_textureSetObject)
        _textureSetObject = _characterGraphics->SetTexture(_replacementTextures.at(index), _flags);
}

void CharacterMaterialSwapProp::SetTextureDefault() {
    if (const auto set = std::exchange(_textureSetObject, std::nullopt))
        _characterGraphics->RestoreTexture(*set);
}
VORN_REFLECT(CharacterMaterialSwapProp, CharacterAnimationProp) {
    FIELDS(_replacementTextures, _flags);
    METHODS(SetTextureTo, SetTextureDefault);
}

} // namespace VORN::Tarnox

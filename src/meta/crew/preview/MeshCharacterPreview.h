/*
 * Binds the generic mesh preview to character outfits. The base reaches the image through the
 * `RenderImage` interface, while `CharacterImage` gives the same object by its concrete type; both
 * need `_renderImage` to be set.
 */
#pragma once

#include "meta/crew/preview/HoverboardRenderImage.h"
#include "meta/crew/preview/MeshPreview.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN::Tarnox {

class MeshCharacterPreview final : public MeshPreview<CharacterOutfitIdentifier> {
public:
    void SetData(const CharacterOutfitIdentifier& character) override;
    IContentRenderImage& RenderImage() override { return *_renderImage; }
    CharacterRenderImage& CharacterImage() const { return *_renderImage; }

private:
    VORN_REFLECTED;

    Ref<CharacterRenderImage> _renderImage;
};

} // namespace VORN::Tarnox

#pragma once

#include "meta/store/widgets/ProductShopWidget.h"
#include "records/crew/CharacterOutfitIdentifier.h"

namespace VORN::Tarnox {

class CharacterRenderImage;
class ImageLoader;

/// A tile that sells a character: the card of its product, and the character drawn beside it when the page gives a
/// camera. Owned once the character (and the outfit, when one is named) is.
class CharacterShopWidget : public ProductShopWidget {
public:
    void SetRenderElements(Ref<Camera> renderCamera, Ref<Transform> modelRoot, Ref<Camera> orthoCamera,
                           Delegate<bool> onViewportCatcherChange) override;
    void CleanupElement() override;
    bool IsAlreadyOwned() const override;

protected:
    void BuildProduct() override;

private:
    VORN_REFLECTED;
    Ref<CharacterRenderImage> _characterRenderImage; ///< May be unset.
    CharacterOutfitIdentifier _currentCharacter = CharacterOutfitIdentifier::None;
};

} // namespace VORN::Tarnox

/*
 * Keeps a sprite provider and asks it anew on each UpdateImage, so one provider can give a
 * different sprite later.
 */
#include "ui/images/DynamicImage.h"

#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "foundation/common/SystemProvider.h"
#include "ui/images/UIItemVisualsSystem.h"

namespace VORN::Tarnox {

void DynamicImage::SetSprite(SpriteGetter spriteGetter) {
    _spriteGetter = std::move(spriteGetter);
    UpdateImage();
}

void DynamicImage::UpdateImage() {
    // Looked up here as well as in OnEnable, so a sprite set before the component is enabled still
    // reaches the image.
    if (!_image)
        _image = GetComponent<Image>();
    if (_image)
        _image->SetSprite(_spriteGetter ? _spriteGetter() : nullptr);
}

void DynamicImage::OnEnable() {
    if (!_itemVisualsSystem)
        _itemVisualsSystem = SystemProvider::Instance()->GetSystem<UIItemVisualsSystem>();
    if (!_image)
        _image = GetComponent<Image>();
}

VORN_REFLECT(DynamicImage, Component) {
    FIELDS(_setAtRuntime, _image, _itemVisualsSystem);
}

} // namespace VORN::Tarnox

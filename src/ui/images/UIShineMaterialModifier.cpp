/*
 * Writes the animated progress to the material only when it has changed since the last update.
 */
#include "ui/images/UIShineMaterialModifier.h"

#include "core/Reflect.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void UIShineMaterialModifier::OnCreate() {
    // Starting out equal means the first `Update` writes nothing unless the value has moved.
    _prevProgress = _progress;
    if (Image)
        return;
    Image = GetComponent<VORN::Image>();
    Material = Image->GetMaterial();
}

void UIShineMaterialModifier::Update() {
    if (std::exchange(_prevProgress, _progress) != _progress && Material)
        Material->SetFloat("_MaskProgress", _progress);
}

VORN_REFLECT(UIShineMaterialModifier, Component) {
    FIELDS(Material, Image, _progress);
}

} // namespace VORN::Tarnox

/*
 * Copies an image's colour and sprite into the state on `Save` and writes both back to the image
 * on `Apply`.
 */
#include "ui/widgets/ImageState.h"

namespace VORN::Tarnox {

void ImageState::Save() {
    _savedColor = _target->GetColor();
    _savedSprite = _target->GetSprite();
    ObjectState::Save();
}

void ImageState::Apply() {
    _target->SetColor(_savedColor);
    _target->SetSprite(_savedSprite);
}

VORN_REFLECT(ImageState, ObjectState<Image>) {
    FIELDS(_savedColor, _savedSprite);
}

} // namespace VORN::Tarnox

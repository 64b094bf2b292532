/*
 * Gives a dot its colour: an image takes all of it, otherwise a canvas group takes just the alpha,
 * and with neither nothing happens.
 */
#include "ui/widgets/PageIndicator.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace VORN::Tarnox {

void PageIndicator::Paint(Color color) {
    if (_image)
        _image->SetColor(color);
    else if (_canvasGroup)
        _canvasGroup->Alpha = color.a;
}

VORN_REFLECT(PageIndicator, Component) {
    FIELDS(_image, _canvasGroup, _currentPageColor, _defaultColor, _noPageSelectedColor);
    METHOD(OnIndicatorClicked);
}

} // namespace VORN::Tarnox

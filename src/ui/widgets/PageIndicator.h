#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN {

class CanvasGroup;

class Image;

} // namespace VORN

namespace VORN::Tarnox {

/// One dot of a `PaginationWidget`. Its look is the colour of an image or, without one, the alpha of a group.
class PageIndicator : public Component {
public:
    void SetCurrent(bool current) { AnimateSelect(current ? 1 : 0); }
    void SetNoPageSelected() { Paint(_noPageSelectedColor); }
    void AnimateSelect(float t) { Paint(Lerp(_defaultColor, _currentPageColor, t)); }
    void AnimateDeselect(float t) { AnimateSelect(1 - t); }
    void OnIndicatorClicked() { OnClicked.Raise(); }

    Event<> OnClicked;

private:
    VORN_REFLECTED;

    void OnCreate() override { SetNoPageSelected(); }
    void Paint(Color color);

    Ref<Image> _image;
    Ref<CanvasGroup> _canvasGroup;
    Color _currentPageColor = Colors::Black;
    Color _defaultColor = Colors::Black;
    Color _noPageSelectedColor = Colors::Black;
};

} // namespace VORN::Tarnox

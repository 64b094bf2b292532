#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"

namespace VORN {
class CanvasGroup;
class Image;
} // namespace VORN

namespace VORN::Tarnox {

class UIElementSpawner;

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

/// A dot for each page of a paged view. Its owner does the paging.
class PaginationWidget : public Component {
public:
    enum class HideMode { Disable, Deselect };
    static constexpr int NoPage = -1;

    /// Adds that many dots.
    void SetData(int pages, int currentPage);
    int CurrentPage() const { return _currentPage; }
    void SetCurrentPage(int page);
    void Refresh();
    void Show();
    void Hide();
    /// Follows a swipe: `delta` is its progress, negative towards the page before. The current page stays.
    void AnimatePageTransition(float delta, bool cycle);

    Event<int> OnPageIndicatorClicked;
    Event<Ref<PageIndicator>, int> OnPageIndicatorBuilt;

private:
    VORN_REFLECTED;

    Ref<UIElementSpawner> _uiElementSpawner;
    Ref<PageIndicator> _indicatorTemplate;
    HideMode _hideMode = HideMode::Disable;

    std::vector<Ref<PageIndicator>> _pages;
    int _currentPage = 0;
};

} // namespace VORN::Tarnox

#pragma once

#include "core/Event.h"
#include "engine/scene/Component.h"
#include "ui/widgets/PageIndicator.h"

namespace VORN::Tarnox {

class UIElementSpawner;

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

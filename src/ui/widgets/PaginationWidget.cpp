/*
 * Builds one dot per page and keeps their looks in step with the current page. `SetData` spawns
 * and connects the dots, and `SetCurrentPage` repaints them on a change. A click is only passed on
 * as a page number; it does not change the page here.
 */
#include "ui/widgets/PaginationWidget.h"

#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {

void PaginationWidget::SetData(int pages, int currentPage) {
    // Set first, so that a listener of a new dot already knows the page.
    SetCurrentPage(currentPage);
    for (int page = 0; page < pages; ++page) {
        const Ref<PageIndicator> dot = _uiElementSpawner->Spawn(_indicatorTemplate);
        dot->OnClicked.Add(this, [this, page] { OnPageIndicatorClicked.Raise(page); });
        OnPageIndicatorBuilt.Raise(dot, page);
        _pages.push_back(dot);
    }
    // Needed although the page was set above: the new dots did not exist then, and an unchanged
    // page skips the repaint.
    Refresh();
}

void PaginationWidget::SetCurrentPage(int page) {
    if (std::exchange(_currentPage, page) != page)
        Refresh();
}

void PaginationWidget::Refresh() {
    for (int page = 0; page < std::ssize(_pages); ++page) {
        if (_currentPage == NoPage)
            _pages[page]->SetNoPageSelected();
        else
            _pages[page]->SetCurrent(page == _currentPage);
    }
}

void PaginationWidget::Show() {
    // In `Deselect` mode there is nothing to undo here; the dots light up again once a page is
    // set.
    if (_hideMode == HideMode::Disable)
        Owner().SetActive(true);
}

void PaginationWidget::Hide() {
    if (_hideMode == HideMode::Disable)
        Owner().SetActive(false);
    else
        SetCurrentPage(NoPage);
}

void PaginationWidget::AnimatePageTransition(float delta, bool cycle) {
    if (_currentPage == NoPage)
        return;
    // Throws if the current page has no dot.
    _pages.at(_currentPage)->AnimateDeselect(std::abs(delta));
    const int count = static_cast<int>(_pages.size());
    const int target = _currentPage + (delta < 0 ? -1 : 1);
    // On page 0 of 4, a delta of -0.3 makes the target -1. Cycling turns it into (-1 + 4) % 4 = 3;
    // otherwise no second dot is lit. Adding the count keeps the left side of % from being
    // negative.
    if (cycle || (target >= 0 && target < count))
        _pages[(target + count) % count]->AnimateSelect(std::abs(delta));
}

VORN_ENUM(PaginationWidget::HideMode, Disable, Deselect);

VORN_REFLECT(PaginationWidget, Component) {
    FIELDS(_uiElementSpawner, _indicatorTemplate, _hideMode);
    METHODS(Show, Hide, Refresh, SetCurrentPage);
}

} // namespace VORN::Tarnox

#pragma once

#include "meta/menus/settings/SettingsButtonWidget.h"
#include "meta/menus/settings/SettingsSlice.h"
#include "meta/menus/settings/TopRunCountryButtonWidget.h"
#include "ui/navigation/Slice.h"
#include "ui/scrolling/IRecycleScrollingProvider.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"

namespace VORN::Tarnox {

class ImageLoader;
class UIAnimation;

/// Where the player picks the country of the tournament: the current one with its flag, over a recycling list with a
/// button for each country of the game data, in its order. A choice waits for the next week's group, and every tap
/// says so. The slice is the list's data; its template's root carries the list element beside the button.
class ChangeTopRunCountrySlice : public Slice, public IRecycleScrollingProvider {
public:
    void PrepareShow() override;
    void HandleOnSelectCountry(const std::string& country);

    int GetNumberOfChildren(UIRecycleScrolling& list) override;
    Ref<Transform> GetElementParent(UIRecycleScrolling& list, int index) override;
    Ref<UIRecycleScrollingElement> GetElementTemplate(UIRecycleScrolling& list, int index) override;
    void BuildElement(UIRecycleScrollingElement& element, int index) override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _currentCountryLabel;
    Ref<UIRecycleScrolling> _recycleScrolling;
    Ref<TopRunCountryButtonWidget> _topRunCountryButtonWidget; ///< The template of a row.
    Ref<Transform> _widgetRoot;                                ///< The list's content.
    Ref<UIAnimation> _warningAnimation;
    Ref<ImageLoader> _selectedCountryIcon;
};

} // namespace VORN::Tarnox

/*
 * Shows the season's event coins as a section of the offers page. BuildElement takes the season's
 * end and the city into fields, and RefreshWidget later fills the texts and the mini bar from
 * them. Whether the section is visible is instead asked of the season manager anew at each
 * refresh, so a season that has run out hides a section already built.
 */
#include "meta/events/season/EventCoinsTopBarWidget.h"

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/crew/BoardsManager.h"
#include "meta/crew/CharactersManager.h"
#include "meta/economy/ShopManager.h"
#include "meta/events/EventCoinsMiniBar.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "meta/multipliers/ScoreMultiplierManager.h"
#include "records/AppManagers.h"
#include "records/economy/ShopData.h"
#include "records/economy/ShopWidgetData.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/Navigation.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/widgets/VORNButton.h"
#include "ui/widgets/ViewportCatcher.h"

#include <numeric>

namespace VORN::Tarnox {

namespace {

// The one test behind both ShouldShowWidget and RefreshWidget, so the two agree. A hunt without
// data counts as not running, even if its time slot is still open.
bool SeasonRuns() {
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    return hunt && hunt->Data && !hunt->Expired();
}
} // namespace

void EventCoinsTopBarWidget::OnCreate() {
    ShopWidget::OnCreate();
    if (_infoButton)
        _infoButton->OnClick.Add(this, &EventCoinsTopBarWidget::OpenInfo);
}

void EventCoinsTopBarWidget::OnDestroy() {
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
    // The base goes last here and first in OnCreate, so the button's handler is attached and
    // removed while the base part is set up.
    ShopWidget::OnDestroy();
}

void EventCoinsTopBarWidget::OnDisable() {
    if (_viewportCatcher)
        _inViewport = _viewportCatcher->IsInsideViewport();
}

void EventCoinsTopBarWidget::BuildElement(Shared<Tarnox::ShopWidgetData> data, int index,
                                          LayoutCallback onUpdateLayout) {
    // The fields are set before the base call, so that a refresh made during it would already find
    // this season's values. They stay as they are until the next BuildElement.
    _data = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Without a season or its data the end is the minimum date, which keeps an earlier build's end
    // from lingering.
    _expirationTime = _data && _data->Data ? _data->TimeSlot.EndTime : DateTime::MinValue();
    _cityID = AppManagers::Cities().GetFeaturedOrBuiltIn();
    ShopWidget::BuildElement(std::move(data), index, std::move(onUpdateLayout));
}

bool EventCoinsTopBarWidget::ShouldShowWidget(const Tarnox::ShopWidgetData&) {
    return SeasonRuns();
}

void EventCoinsTopBarWidget::RefreshWidget() {
    if (!SeasonRuns()) {
        Owner().SetActive(false);
        // The page is told after the section is switched off, so that it can lay itself out
        // without it. The texts and the mini bar are left as they were.
        _onUpdateLayout(Ref<ShopWidget>(this));
        return;
    }
    Owner().SetActive(true);
    // The text is given as a function that looks up the strings when it is called. The city is
    // captured by value, so the function does not depend on this widget's lifetime.
    if (_sectionTitle)
        _sectionTitle->SetText([city = _cityID] {
            return AppManagers::Localization().FormatString(CityKey, LocalizationHelper::GetCityName(city));
        });
    if (_expireInText)
        _expireInText->SetText([] {
            const LocalizationManager& texts = AppManagers::Localization();
            return texts.FormatString(ExpireInKey, texts.GetString(EventCoinsKey));
        });
    if (_ecMiniBar)
        _ecMiniBar->Init(_expirationTime);
}

void EventCoinsTopBarWidget::SetRenderElements(Ref<Camera>, Ref<Transform>, Ref<Camera> orthoCamera,
                                               Delegate<bool> onViewportCatcherChange) {
    if (_viewportCatcher)
        _viewportCatcher->SetRenderElements(orthoCamera, std::move(onViewportCatcherChange));
}

void EventCoinsTopBarWidget::OpenInfo() {
    // A click that arrives while the section is hidden opens nothing.
    if (Owner().ActiveInHierarchy())
        UIManager::Navigation().QueueNavigation(InfoViewId);
}

VORN_REFLECT(EventCoinsTopBarWidget, ShopWidget) {
    FIELDS(_ecMiniBar, _infoButton, _sectionTitle, _expireInText, _viewportCatcher);
    METHODS(OpenInfo);
}

} // namespace VORN::Tarnox

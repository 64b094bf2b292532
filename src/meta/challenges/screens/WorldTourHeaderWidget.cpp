/*
 * Fills the season's header from the current season hunt and the featured city. OnCreate and
 * OnDestroy tie the info button to the widget's life, while Initialize sets the contents and reads
 * the hunt afresh on each call. Widget references are checked before use, so a template may leave
 * them out.
 */
#include "meta/challenges/screens/WorldTourHeaderWidget.h"

#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/Layout.h"
#include "meta/events/cities/CitiesManager.h"
#include "meta/events/season/SeasonHuntManager.h"
#include "records/AppManagers.h"
#include "ui/UIManager.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/ViewConfigIds.h"
#include "ui/text/RichTextLocalized.h"
#include "ui/text/UITimeIndicator.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

void WorldTourHeaderWidget::OnCreate() {
    if (_infoButton)
        _infoButton->OnClick.Add(this, &WorldTourHeaderWidget::HandleInfoClicked);
}

void WorldTourHeaderWidget::OnDestroy() {
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
}

void WorldTourHeaderWidget::Initialize(Shared<ChallengeUiCategory> setup, bool /*isEmptyCategory*/) {
    // The header is never treated as empty, whatever the caller passes.
    WorldTourCategoryWidget::Initialize(std::move(setup), false);
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Mended: with no season hunt at all there is no end to count down to; the timer hides as when it is over.
    const bool running = hunt && hunt->Data && !hunt->IsExpired;
    if (_ecContainer)
        _ecContainer->SetActive(running);
    if (_seasonTimerContainer)
        _seasonTimerContainer->SetActive(running);
    // The end time is read only while running, since the hunt may be null otherwise.
    if (running && _themeTimer)
        _themeTimer->SetTargetTime(hunt->TimeSlot.EndTime);
    // The provider captures nothing and asks for the featured city when it runs.
    if (_cityNameText)
        _cityNameText->SetText(
            [] { return LocalizationHelper::GetCityName(AppManagers::Cities().GetFeaturedOrBuiltIn()); });
}

// Queues the season hunt's info popup.
void WorldTourHeaderWidget::HandleInfoClicked() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

VORN_REFLECT(WorldTourHeaderWidget, WorldTourCategoryWidget) {
    FIELDS(_infoButton, _cityNameText, _themeTimer, _ecContainer, _seasonTimerContainer);
    METHOD(HandleInfoClicked);
}

} // namespace VORN::Tarnox

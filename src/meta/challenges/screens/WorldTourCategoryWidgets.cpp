/*
 * Fills the category headers of the world tour list in three forms: a plain one, a season header
 * with timer and city, and a section that can show an empty state. Both derived widgets first run
 * the base `Initialize`, which stores the setup and sets the labels, and then add their own parts.
 * The season parts depend on the current season hunt, read at the time of the call.
 */
#include "meta/challenges/screens/WorldTourCategoryWidgets.h"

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
#include "ui/text/Localized.h"
#include "ui/text/TimeLabels.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

// Copies the key into the function, which may run after the setup is gone. An empty key changes
// nothing.
void ShowKey(const Ref<RichTextLocalized>& label, const std::string& key) {
    if (label && !key.empty())
        label->SetText([key] { return AppManagers::Localization().GetString(key); });
}

} // namespace

bool IsSeasonOver() {
    // Mended: without a season hunt there was nothing to ask; no season is not an ended one.
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    return hunt && hunt->Data && hunt->IsExpired;
}

void WorldTourCategoryWidget::Initialize(Shared<ChallengeUiCategory> setup, bool /*isEmptyCategory*/) {
    _categorySetup = std::move(setup);
    // A null setup is still stored, so `Setup()` then returns null and the labels keep their text.
    if (!_categorySetup)
        return;
    ShowKey(_label, _categorySetup->Label);
    ShowKey(_subLabel, _categorySetup->SubLabel);
}

void WorldTourHeaderWidget::OnCreate() {
    if (_infoButton)
        _infoButton->OnClick.Add(this, &WorldTourHeaderWidget::HandleInfoClicked);
}

void WorldTourHeaderWidget::OnDestroy() {
    // Matches the `Add` in `OnCreate`, so the button does not call a destroyed header.
    if (_infoButton)
        _infoButton->OnClick.RemoveAll(this);
}

void WorldTourHeaderWidget::Initialize(Shared<ChallengeUiCategory> setup, bool /*isEmptyCategory*/) {
    WorldTourCategoryWidget::Initialize(std::move(setup), false);
    const Shared<SeasonHunt>& hunt = AppManagers::SeasonHunt().CurrentSeasonHunt;
    // Mended: with no season hunt at all there is no end to count down to; the timer hides as when it is over.
    const bool running = hunt && hunt->Data && !hunt->IsExpired;
    if (_ecContainer)
        _ecContainer->SetActive(running);
    if (_seasonTimerContainer)
        _seasonTimerContainer->SetActive(running);
    if (running && _themeTimer)
        _themeTimer->SetTargetTime(hunt->TimeSlot.EndTime);
    // Set whether or not a season is running; the featured city is looked up when the function
    // runs.
    if (_cityNameText)
        _cityNameText->SetText(
            [] { return LocalizationHelper::GetCityName(AppManagers::Cities().GetFeaturedOrBuiltIn()); });
}

void WorldTourHeaderWidget::HandleInfoClicked() {
    UIManager::Navigation().QueueNavigation(ViewConfigIds::UiSeasonHuntInfoPopupView);
}

void WorldTourSectionWidget::Initialize(Shared<ChallengeUiCategory> setup, bool isEmptyCategory) {
    WorldTourCategoryWidget::Initialize(std::move(setup), false);
    // Done before the early return, so a section with challenges also has its empty container
    // switched off.
    if (_emptySectionContainer)
        _emptySectionContainer->SetActive(isEmptyCategory);
    // The member is tested because the parameter has been moved into the base call.
    if (!isEmptyCategory || !_categorySetup)
        return;
    ShowKey(_emptySectionText, _categorySetup->EmptyLabel);
    // The extra height is added to the current minimum, so 100 with an addition of 40 becomes 140.
    // This counts on one `Initialize` per widget.
    if (_layout)
        _layout->SetMinHeight(_layout->MinHeight() + _emptySectionAddedHeight);
    // An empty section shows its empty text in place of the sub-label, even though the base call
    // has just set that label.
    if (_subLabel)
        _subLabel->Owner().SetActive(false);
}

VORN_REFLECT(WorldTourCategoryWidget, Component) {
    FIELDS(_label, _subLabel);
}

VORN_REFLECT(WorldTourHeaderWidget, WorldTourCategoryWidget) {
    FIELDS(_infoButton, _cityNameText, _themeTimer, _ecContainer, _seasonTimerContainer);
    METHOD(HandleInfoClicked);
}

VORN_REFLECT(WorldTourSectionWidget, WorldTourCategoryWidget) {
    FIELDS(_emptySectionContainer, _emptySectionText, _layout, _emptySectionAddedHeight);
}

} // namespace VORN::Tarnox

/*
 * Shows the current tournament country and feeds the recycling list its rows. PrepareShow makes
 * the slice the list's provider; the list then asks for the count, parent and template, and has
 * BuildElement fill an element for an index. A tap comes back through HandleOnSelectCountry, which
 * hands the wish to the TopRun manager and refreshes the rows. No choice is kept in the slice:
 * rows read the country in use from the manager and the pending one from the profile.
 */
#include "meta/menus/settings/ChangeTopRunCountrySlice.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/menus/settings/TopRunCountryButtonWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunData.h"
#include "records/challenges/TopRunModel.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void ChangeTopRunCountrySlice::PrepareShow() {
    Slice::PrepareShow();
    const std::string current = AppManagers::TopRun().CurrentCountry();
    if (_currentCountryLabel)
        _currentCountryLabel->SetText(LocalizationHelper::GetCountryName(current));
    if (_selectedCountryIcon)
        _selectedCountryIcon->Request(TopRunManager::FlagSpriteId(current), nullptr);
    if (_recycleScrolling) {
        // The provider is set before the notice of new data, so that the list has a source to ask.
        _recycleScrolling->SetProvider(this);
        _recycleScrolling->NotifyNewData(true);
    }
}

// Without the game data the list is simply empty.
int ChangeTopRunCountrySlice::GetNumberOfChildren(UIRecycleScrolling&) {
    const Shared<TopRunData> data = TopRunManager::Data();
    return data ? static_cast<int>(data->Countries.size()) : 0;
}

Ref<Transform> ChangeTopRunCountrySlice::GetElementParent(UIRecycleScrolling&, int) {
    return _widgetRoot;
}

// The button reference serves only to find the list element on the same object, which is what the
// list takes as its template.
Ref<UIRecycleScrollingElement> ChangeTopRunCountrySlice::GetElementTemplate(UIRecycleScrolling&, int) {
    return _topRunCountryButtonWidget ? _topRunCountryButtonWidget->Owner().GetComponent<UIRecycleScrollingElement>()
                                      : nullptr;
}

void ChangeTopRunCountrySlice::BuildElement(UIRecycleScrollingElement& element, int index) {
    const Shared<TopRunData> data = TopRunManager::Data();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    const Ref<TopRunCountryButtonWidget> button = element.Owner().GetComponent<TopRunCountryButtonWidget>();
    // An element that can't be filled is left as it was; the index is checked against the
    // countries as they are now.
    if (!data || !profile || !button || index < 0 || index >= std::ssize(data->Countries))
        return;
    const std::string& country = data->Countries[static_cast<size_t>(index)];
    const std::string& pending = profile->TopRun->NextCountry;
    const std::string current = AppManagers::TopRun().CurrentCountry();
    // A pending country equal to the current one is no change. With DE current and FR pending, DE
    // is marked as the last selection, FR as pending, and no row as selected. With nothing
    // pending, DE alone is selected.
    const bool changePending = !pending.empty() && pending != current;
    button->SetName(Format("Country_{0}", country));
    // The country id becomes the button's Data, which is what a click passes to
    // HandleOnSelectCountry.
    button->InitializeButton(LocalizationHelper::GetCountryName(country), country);
    button->SetCountrySprite(country);
    button->SetLastSelection(changePending && country == current);
    button->SetSelected(!changePending && country == current);
    button->SetPending(country == pending);
    // An element that comes back from the pool is listened to once.
    button->OnClicked.RemoveAll(this);
    button->OnClicked.Add(this, &ChangeTopRunCountrySlice::HandleOnSelectCountry);
}

void ChangeTopRunCountrySlice::HandleOnSelectCountry(const std::string& country) {
    // The wish is set before the refresh, because BuildElement takes the pending country from the
    // profile.
    AppManagers::TopRun().SetWantedCountry(country);
    if (_warningAnimation)
        _warningAnimation->Play();
    if (_recycleScrolling)
        _recycleScrolling->RefreshElements();
}

VORN_REFLECT(ChangeTopRunCountrySlice, Slice) {
    FIELDS(_currentCountryLabel, _recycleScrolling, _topRunCountryButtonWidget, _widgetRoot, _warningAnimation,
           _selectedCountryIcon);
}

} // namespace VORN::Tarnox

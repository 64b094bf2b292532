/*
 * Builds a country picker from the game data and keeps its markers in step with the profile.
 * Showing the slice writes the current country's name and flag, creates the buttons from a
 * template if there are none yet, then refreshes them all. A tap hands the country to the manager
 * and refreshes again, so the markers come from the manager and the profile and no choice is
 * stored here. Buttons and the data's country list are matched by index.
 */
#include "meta/challenges/screens/ChangeTopRunCountrySlice.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/challenges/TopRunManager.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunData.h"
#include "records/challenges/TopRunModel.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/widgets/UIAnimation.h"

namespace VORN::Tarnox {

void TopRunCountryButtonWidget::SetCountrySprite(const std::string& country) {
    if (_countryIconLoader)
        _countryIconLoader->Request(TopRunManager::FlagSpriteId(country), nullptr);
}

void TopRunCountryButtonWidget::SetPending(bool pending) {
    if (_pendingImage)
        _pendingImage->SetActive(pending);
}

void TopRunCountryButtonWidget::SetLastSelection(bool value) {
    if (_lastSelectionImage)
        _lastSelectionImage->SetActive(value);
}

void ChangeTopRunCountrySlice::PrepareShow() {
    Slice::PrepareShow();
    const std::string current = AppManagers::TopRun().CurrentCountry();
    if (_currentCountryLabel)
        _currentCountryLabel->SetText(LocalizationHelper::GetCountryName(current));
    if (_selectedCountryIcon)
        _selectedCountryIcon->Request(TopRunManager::FlagSpriteId(current), nullptr);
    const Shared<TopRunData> data = TopRunManager::Data();
    // The buttons are made once and reused by later shows. If the data is missing now, the list
    // stays empty and the next show tries again.
    if (_buttons.empty() && data && _topRunCountryButtonWidget && _widgetRoot) {
        for (const std::string& country : data->Countries) {
            const auto button = _buttons.emplace_back(Instantiate(_topRunCountryButtonWidget, _widgetRoot));
            button->SetName(Format("Country {0}", country));
            button->Owner().SetActive(true);
            button->OnClicked.Add(this, &ChangeTopRunCountrySlice::HandleOnSelectCountry);
        }
    }
    RefreshElements();
}

void ChangeTopRunCountrySlice::RefreshElements() {
    const Shared<TopRunData> data = TopRunManager::Data();
    const Shared<ProfileModel>& profile = AppManagers::Profiles().Current;
    if (!data || !profile)
        return;
    const std::string& pending = profile->TopRun->NextCountry;
    const std::string current = AppManagers::TopRun().CurrentCountry();
    // With current "A" and pending "B", A gets the last-selection marker, B the pending one, and
    // no button is selected. With nothing pending, A is simply selected.
    const bool changePending = !pending.empty() && pending != current;
    // Stops at the shorter list, because the buttons date from an earlier show and the data is
    // fetched anew here.
    for (size_t index = 0; index < _buttons.size() && index < data->Countries.size(); ++index) {
        const std::string& country = data->Countries[index];
        TopRunCountryButtonWidget& button = *_buttons[index];
        button.InitializeButton(LocalizationHelper::GetCountryName(country), country);
        button.SetCountrySprite(country);
        button.SetLastSelection(changePending && country == current);
        button.SetSelected(!changePending && country == current);
        button.SetPending(country == pending);
    }
}

// The choice goes to the manager before the refresh, which takes no argument and reads the pending
// country from the profile.
void ChangeTopRunCountrySlice::HandleOnSelectCountry(const std::string& country) {
    AppManagers::TopRun().SetWantedCountry(country);
    if (_warningAnimation)
        _warningAnimation->Play();
    RefreshElements();
}

VORN_REFLECT(TopRunCountryButtonWidget, SettingsButtonWidget) {
    FIELDS(_pendingImage, _lastSelectionImage, _countryIconLoader);
}

VORN_REFLECT(ChangeTopRunCountrySlice, Slice) {
    FIELDS(_currentCountryLabel, _topRunCountryButtonWidget, _widgetRoot, _warningAnimation, _selectedCountryIcon);
}

} // namespace VORN::Tarnox

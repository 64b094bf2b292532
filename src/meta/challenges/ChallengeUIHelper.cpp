/*
 * Turns a challenge into the texts and image ids that screens show. Both title and icon lookups
 * try the challenge's UI data first and then its target city, and the public functions differ
 * mainly in which UI fields they prefer. Nothing is cached, so each call asks the managers again.
 */
#include "meta/challenges/ChallengeUIHelper.h"

#include "meta/challenges/ChallengeManager.h"
#include "meta/events/cities/CitiesManager.h"
#include "records/AppManagers.h"
#include "records/challenges/ChallengeData.h"
#include "records/challenges/ChallengeInstanceData.h"
#include "records/challenges/ChallengeUIData.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"

#include <fmt/format.h>

#include <initializer_list>

namespace VORN::Tarnox::ChallengeUIHelper {
namespace {

std::string Text(std::string_view key) {
    return AppManagers::Localization().GetString(key);
}

Shared<ChallengeUIData> UIOf(const ChallengeInstanceData& instance) {
    return AppManagers::Challenges().GetChallengeUIData(instance.ChallengeID);
}

/// The first sprite that is set, else the city's icon.
std::string FirstIcon(const ChallengeInstanceData& instance,
                      std::initializer_list<std::string ChallengeUIData::*> sprites) {
    // Sprites are tried in the caller's order and the first non-empty one wins; missing UI data
    // goes straight to the city icon.
    if (const Shared<ChallengeUIData> ui = UIOf(instance))
        for (const auto sprite : sprites)
            if (!((*ui).*sprite).empty())
                return (*ui).*sprite;
    return GetCityIconId(instance.TargetCity);
}

} // namespace

// A popup title without its own key does not try the header key: it goes on to the city's name,
// and from there to the daily title. With no UI data and the target "paris", the result is that
// city's name; with an empty target it is the daily title.
std::string GetChallengeTitle(const ChallengeUIData* ui, std::string_view targetCity, bool popup) {
    if (ui) {
        const std::string& key = popup ? ui->PopupTitleKey : ui->HeaderTitleKey;
        if (!key.empty())
            return Text(key);
    }
    if (!targetCity.empty() && targetCity != ChallengeInstanceData::DefaultCity)
        return LocalizationHelper::GetCityName(targetCity);
    return Text(ChallengeInstanceData::DailyChallengeDefaultTitle);
}

std::string GetChallengeTitle(const ChallengeInstanceData& challengeInstanceData) {
    // The raw pointer is good for this call only: the temporary that owns the UI data lives until
    // the full expression ends.
    return GetChallengeTitle(UIOf(challengeInstanceData).get(), challengeInstanceData.TargetCity, false);
}

std::string GetChallengeTitle(const ChallengeData& challengeData) {
    return GetChallengeTitle(challengeData.UI.get(), challengeData.TargetCity, false);
}

std::string GetChallengeTitlePopup(const ChallengeInstanceData& challengeInstanceData) {
    return GetChallengeTitle(UIOf(challengeInstanceData).get(), challengeInstanceData.TargetCity, true);
}

std::string GetChallengeTabTitle(const ChallengeInstanceData& challengeInstanceData) {
    const Shared<ChallengeUIData> ui = UIOf(challengeInstanceData);
    // A missing tab key falls back to the header title, with its own fallbacks to city and daily
    // title.
    return ui && !ui->TabTitleKey.empty() ? Text(ui->TabTitleKey) : GetChallengeTitle(challengeInstanceData);
}

std::string GetHeaderIconId(const ChallengeInstanceData& challengeInstanceData) {
    return FirstIcon(challengeInstanceData, {&ChallengeUIData::HeaderSprite});
}

std::string GetPopupIconId(const ChallengeInstanceData& challengeInstanceData) {
    // The header sprite stands in for a missing popup sprite before the city icon is considered.
    return FirstIcon(challengeInstanceData, {&ChallengeUIData::PopupSprite, &ChallengeUIData::HeaderSprite});
}

void LoadPopupIcon(const ChallengeInstanceData& challengeInstanceData, ImageLoader* loader) {
    if (loader)
        loader->Request(GetPopupIconId(challengeInstanceData), nullptr);
}

std::string GetEventWidgetIconId(const ChallengeInstanceData& challengeInstanceData) {
    return FirstIcon(challengeInstanceData, {&ChallengeUIData::EventWidgetSprite, &ChallengeUIData::HeaderSprite});
}

std::string GetLoadingScreenIconId(const ChallengeInstanceData& challengeInstanceData) {
    return FirstIcon(challengeInstanceData, {&ChallengeUIData::LoadingScreenSprite, &ChallengeUIData::HeaderSprite});
}

std::string GetCityIconId(std::string_view targetCity) {
    // The default city gets a real city's icon here, whereas the title lookup words it as the
    // daily challenge.
    const std::string city = targetCity.empty() || targetCity == ChallengeInstanceData::DefaultCity
                                 ? AppManagers::Cities().GetFeaturedOrBuiltIn()
                                 : std::string(targetCity);
    return fmt::format("icon_city_{}_01", city);
}

} // namespace VORN::Tarnox::ChallengeUIHelper

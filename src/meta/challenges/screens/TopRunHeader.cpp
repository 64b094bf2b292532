/*
 * Shows a country, the week number and a countdown that is checked on every Update. SetHeaderInfo
 * stores the group and forces a first countdown text; after that UpdateTimeLeft rewrites the label
 * only when the displayed value changes. _previousTimeLeft holds the value last shown, and
 * TimeSpan::MinValue() in it means that the text must be built anew.
 */
#include "meta/challenges/screens/TopRunHeader.h"

#include "content/device/AppNetwork.h"
#include "core/Format.h"
#include "core/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/TextLabel.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "meta/base/tooltips/GenericDoubleTooltip.h"
#include "meta/base/tooltips/TooltipManager.h"
#include "meta/challenges/TopRunManager.h"
#include "meta/challenges/screens/TopRunBracketConfig.h"
#include "meta/challenges/screens/TopRunBracketVisuals.h"
#include "meta/challenges/screens/TopRunBracketWidget.h"
#include "meta/challenges/screens/TopRunScoreWidget.h"
#include "meta/social/ConnectSocialProviderWidget.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/challenges/TopRunModel.h"
#include "services/accounts/AuthManager.h"
#include "ui/ThinkingOverlay.h"
#include "ui/UIHelper.h"
#include "ui/UIManager.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/localization/LocalizationManager.h"
#include "ui/navigation/NavigationManager.h"
#include "ui/scrolling/ScrollListSnapping.h"
#include "ui/widgets/UIElementSpawner.h"

namespace VORN::Tarnox {
namespace {

TopRunManager& Manager() {
    return AppManagers::TopRun();
}

void SetActive(const Ref<SceneObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
} // namespace

// The header.

void TopRunHeader::OnCreate() {
    // A language change leaves the time as it was, so the remembered value is reset to make the
    // next Update build the text in the new language.
    AppManagers::Localization().OnLocalizationLoaded.Add(this, [this] { _previousTimeLeft = TimeSpan::MinValue(); });
}

void TopRunHeader::OnDestroy() {
    AppManagers::Localization().OnLocalizationLoaded.RemoveAll(this);
}

void TopRunHeader::ShowCountry(const std::string& country) {
    if (_loader)
        _loader->Request(TopRunManager::FlagSpriteId(country), nullptr);
    if (_countryNameLabel)
        _countryNameLabel->SetText(LocalizationHelper::GetCountryName(country));
}

void TopRunHeader::SetHeaderInfo(const Shared<TopRunGroup>& group) {
    if (!group) {
        ShowCountry(Manager().CurrentCountry());
        return;
    }
    _topRunGroup = group;
    // The tournament id doubles as a country code when it is a listed country. Otherwise the
    // current country is shown.
    ShowCountry(TopRunManager::IsListedCountry(group->tournamentId) ? group->tournamentId : Manager().CurrentCountry());
    SetActive(_weekBannerGroup, true);
    if (_weekLabel)
        _weekLabel->SetText(AppManagers::Localization().FormatString(WeekKey, group->week));
    // Without the reset, a new group with the same number of days left would count as unchanged,
    // and its text would not be rebuilt.
    _previousTimeLeft = TimeSpan::MinValue();
    UpdateTimeLeft();
}

void TopRunHeader::HideTimeInfo() {
    SetActive(_weekBannerGroup, false);
}

void TopRunHeader::Update() {
    UpdateTimeLeft();
}

// From one day up the text counts whole days; below that it shows a time rounded to minutes.
// `text` stays empty while the label can keep what it has.
void TopRunHeader::UpdateTimeLeft() {
    if (!_topRunGroup)
        return;
    const TimeSpan left = _topRunGroup->TimeLeft();
    std::optional<std::string> text;
    if (left.TotalDays() >= 1) {
        const int days = left.Days();
        // With 3 days and 7 hours left it shows 3 and stores exactly 3 days. Nothing is rebuilt
        // until Days() drops to 2.
        if (_previousTimeLeft == TimeSpan::MinValue() || _previousTimeLeft.Days() != days ||
            _previousTimeLeft.TotalDays() < 1) {
            // The colour tag takes only the first six hex digits.
            const std::string color = _daysLeftColor.ToHex().substr(0, 6);
            text = Format("<color=#{0}>{1}</color> {2}", color, days,
                          AppManagers::Localization().GetPluralForm(DaysKey, days));
            _previousTimeLeft = TimeSpan::FromDays(days);
        }
    } else {
        const int64_t minute = TimeSpan::TicksPerMinute;
        const int64_t ticks = std::max<int64_t>(0, left.Ticks());
        // Rounds up to the full minute, so time still left never shows as zero: 1 second gives 1
        // minute, 60 seconds give 1 and 61 give 2. Time already past was clamped to 0 above and
        // stays 0.
        const TimeSpan rounded((ticks + minute - 1) / minute * minute);
        text = UIHelper::TryFormatTime(_previousTimeLeft, rounded, 2);
        _previousTimeLeft = rounded;
    }
    if (!_weekEndTime)
        return;
    if (text)
        _weekEndTime->SetText(AppManagers::Localization().FormatString(TimeLeftKey, *text));
    // A week that is over has no time left to tell, and its label would end in nothing; the week's number stays.
    const bool over = left.Ticks() <= 0;
    // Switches the label only when its state differs from the wanted one, since this runs on every
    // Update.
    if (_weekEndTime->Owner().ActiveSelf() == over)
        _weekEndTime->Owner().SetActive(!over);
}

VORN_REFLECT(TopRunHeader, Component) {
    FIELDS(_countryNameLabel, _weekBannerGroup, _weekLabel, _weekEndTime, _daysLeftColor, _loader);
}

} // namespace VORN::Tarnox

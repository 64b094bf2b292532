/*
 * Runs the interstitial as one step of a feedback queue. `Execute` either shows the ad and waits
 * for an ad to close, or ends the step at once; `Dismiss` drops the wait.
 */
#include "meta/ads/controls/InterstitialUIFeedback.h"

#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GeneralData.h"
#include "core/Reflect.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/ads/AdPlacementsModel.h"
#include "records/time/AppTime.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

void InterstitialUIFeedback::Execute() {
    const auto general = GameDataManager::Instance().General();
    // The attempt comes last, so no ad is tried for another run group or without a control.
    if (general && general->EndRunGroup == GeneralData::EndRunGroupPreInterstitial && _control &&
        _control->AttemptShowInterstitial()) {
        Ads::AdManager::Instance().OnAnyAdClosed.Add(this, &InterstitialUIFeedback::Terminate);
        return;
    }
    Terminate();
}

void InterstitialUIFeedback::Dismiss() {
    // Without this, an ad closing later would still call `Terminate` on a dismissed step.
    Ads::AdManager::Instance().OnAnyAdClosed.RemoveAll(this);
}

} // namespace VORN::Tarnox

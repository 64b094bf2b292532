/*
 * Picks the home screen's interstitial location from the view stored by `AssignStateInfo`, which
 * therefore has to run before the attempt to show.
 */
#include "meta/ads/controls/MainMenuInterstitialsControl.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/ads/AdPlacementsModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

InterstitialLocation MainMenuInterstitialsControl::GetInterstitialLocation() const {
    if (EqualsIgnoreCase(_previousView, "ui_loading_view"))
        return InterstitialLocation::AppOpen;
    if (EqualsIgnoreCase(_previousView, "ui_end_run_view"))
        return InterstitialLocation::ReturnFromRun;
    // The fallback for any other view, and for the empty name held before one is assigned.
    return InterstitialLocation::ReturnToMain;
}
VORN_REFLECT(MainMenuInterstitialsControl, InterstitialsControl) {}

} // namespace VORN::Tarnox

/*
 * Registers the end screen's control for reflection with no fields of its own; its behaviour
 * beyond the choice of location comes from InterstitialsControl.
 */
#include "meta/ads/controls/EndRunInterstitialsControl.h"

#include "core/Reflect.h"
#include "meta/ads/controls/DailyVideoAdWatchingControl.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/ads/AdPlacementsModel.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/UIManager.h"

namespace VORN::Tarnox {

VORN_REFLECT(EndRunInterstitialsControl, InterstitialsControl) {}

} // namespace VORN::Tarnox

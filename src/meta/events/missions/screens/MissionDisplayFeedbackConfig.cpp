#include "meta/events/missions/screens/MissionDisplayFeedbackConfig.h"

#include <algorithm>

#include "core/Reflect.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/missions/MissionsManager.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/images/ImageLoader.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UIAnimatedCounting.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

VORN_REFLECT(MissionDisplayFeedbackConfig) {
    FIELDS(IntroSequenceDelay, ProgressBarDuration, CountingUpDelay, CountTimePerThousand, MinCountTime, MaxCountTime,
           ProgressFormat, CompletedTextDelay, CompletedMinScale, CompletedMaxScale, CompletedDuration, CheckmarkDelay,
           ScaleDownDelay, ScaleDownDuration, DisplayMinScale, RestoreDelay, RestoreDuration, ScaleAnimationCurve);
}

} // namespace VORN::Tarnox

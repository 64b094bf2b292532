/*
 * Plays the swap of a mission row as one tween sequence in unscaled time, which Execute builds and
 * keeps in a member so that Dismiss can kill it. The row's content changes between the shrinking
 * and the growing half. When the row is back at full size the callback runs, and then Terminate
 * ends this feedback.
 */
#include "meta/events/missions/screens/MissionSwapUIFeedback.h"

#include <algorithm>

#include "content/gamedata/GameDataManager.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/ads/AdPlacementsManager.h"
#include "meta/ads/controls/AdsButtonWidget.h"
#include "meta/economy/ShopManager.h"
#include "meta/economy/purchase/PriceDisplay.h"
#include "meta/events/missions/MissionsManager.h"
#include "meta/events/missions/screens/MissionDisplayFeedbackConfig.h"
#include "records/channels/LegacyEventLibrary.h"
#include "ui/images/ImageLoader.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/text/BaseLocalized.h"
#include "ui/text/UIAnimatedCounting.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {

// The swap.

void MissionSwapUIFeedback::Execute() {
    // The widget is used without a check, so the row must exist when this runs. Negative delays
    // count as none: a RestoreDelay of -0.5 becomes 0.
    const MissionDisplayFeedbackConfig& config = _widget->Config();
    Transform& row = _widget->GetTransform();
    _swapSequence = Tween::Sequence(*this)
                        .AppendDelay(std::max(0.0f, config.ScaleDownDelay))
                        .Append(Tween::Scale(row, Vec3(config.DisplayMinScale), config.ScaleDownDuration)
                                    .SetEase(config.ScaleAnimationCurve))
                        .AppendCallback([this] {
                            // The old display is ended before the new mission is set up on the
                            // same widget, and both happen while the row is at its smallest.
                            _widget->TerminateDisplay();
                            _widget->InitDisplay(_data);
                        })
                        .AppendDelay(std::max(0.0f, config.RestoreDelay))
                        .Append(Tween::Scale(row, Vec3(1), config.RestoreDuration).SetEase(config.ScaleAnimationCurve))
                        .AppendCallback([this] {
                            // Moved into a local first, so the function stays alive during the
                            // call even if that call leads to Dismiss, which clears the member. An
                            // empty callback is skipped, and Terminate still follows.
                            if (const auto callback = std::move(_callback))
                                callback();
                            Terminate();
                        })
                        .SetUnscaled();
}

void MissionSwapUIFeedback::Dismiss() {
    // Cleared before the kill, so a dismissed swap does not report itself as done.
    _callback = nullptr;
    _swapSequence.Kill();
}

} // namespace VORN::Tarnox

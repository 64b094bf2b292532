#include "meta/events/missions/screens/MissionProgressUIFeedback.h"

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
#include "ui/text/BaseLocalized.h"
#include "ui/text/UIAnimatedCounting.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/VORNButton.h"

namespace VORN::Tarnox {
namespace {

/// Progress over goal, and 1 for a goal of 0 or less, which a mission reached as soon as it began.
float Ratio(int progress, int goal) {
    return goal <= 0 ? 1.0f : std::clamp(static_cast<float>(progress) / static_cast<float>(goal), 0.0f, 1.0f);
}
} // namespace

// The progress step.

void MissionProgressUIFeedback::Execute() {
    _introSequence = Tween::Sequence(*this)
                         .AppendDelay(std::max(0.0f, _widget->Config().IntroSequenceDelay))
                         .AppendCallback([this] { StartProgress(); })
                         .SetUnscaled();
}

void MissionProgressUIFeedback::StartProgress() {
    const MissionDisplayFeedbackConfig& config = _widget->Config();
    ProgressBar& bar = _widget->Bar();
    const float target = Ratio(_data->Progress, _data->Goal);
    // A hidden bar does not animate, and would never say that it is done.
    if (bar.ValueNormalized() == target || !bar.Owner().ActiveInHierarchy()) {
        bar.SetValueNormalized(target, true);
        _isBarDone = true;
    } else {
        bar.OnDoneAnimating.Add(this, &MissionProgressUIFeedback::OnBarDone);
        bar.SetValueNormalized(Ratio(_data->ClaimedProgress, _data->Goal), true);
        bar.ForceAnimationTime(config.ProgressBarDuration);
        bar.SetValueNormalized(target);
    }
    // The label stops at the goal, as "10/10" for 15 of 10, while the count still takes the time of the whole
    // distance from the claimed progress.
    const float goal = static_cast<float>(std::max(_data->Goal, 0));
    const float from = static_cast<float>(_data->ClaimedProgress);
    const float to = static_cast<float>(_data->Progress);
    const float seconds = std::max(
        0.0f, std::min(config.MinCountTime + (to - from) / 1000 * config.CountTimePerThousand, config.MaxCountTime));
    _progressCountTween = TweenExtensions::DOValueCountUp(
        _widget->ProgressText(), std::min(from, goal), std::min(to, goal), goal, config.CountTimePerThousand,
        config.MinCountTime, config.MaxCountTime, seconds, config.CountingUpDelay, config.ProgressFormat,
        Delegate<>(this, &MissionProgressUIFeedback::OnNumberDone));
}

void MissionProgressUIFeedback::OnBarDone() {
    _isBarDone = true;
    if (_isNumberDone)
        Terminate();
}

void MissionProgressUIFeedback::OnNumberDone() {
    _isNumberDone = true;
    if (_isBarDone)
        Terminate();
}

void MissionProgressUIFeedback::Dismiss() {
    if (_widget)
        _widget->Bar().OnDoneAnimating.RemoveAll(this);
    _introSequence.Kill();
    _progressCountTween.Kill();
}

} // namespace VORN::Tarnox

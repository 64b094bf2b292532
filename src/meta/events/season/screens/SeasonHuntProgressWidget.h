#pragma once

#include <vector>

#include "ui/schemas/UIElementColorReceiver.h"
#include "ui/widgets/BaseProgressWidget.h"

namespace VORN {
class TextLabel;
} // namespace VORN

namespace VORN::Tarnox {

class SeasonHuntTokenImageLoader;
class UITimeIndicator;
class UITimeUpdater;

/// The season's progress: the next tier, the bar from the last tier to the next, today's time gate, the time left
/// in the season, and its claim and expired looks. After a run it animates from the snapshot taken at its start.
/// Shown on the season tab's banner and on the home screen's hunts entry. Main thread only.
class SeasonHuntProgressWidget final : public BaseProgressWidget {
public:
    /// Where the screen's tooltips point: the next tier's label.
    Transform& TierLabelAnchor() const;

protected:
    ProgressData GetCurrentProgress() override;
    ProgressData GetLastProgressSnapshot() override;
    bool HasAnyProgress(const ProgressData& progress) override;
    void LoadAddressableItems() override;
    void UpdateProgressState(const ProgressData& progress) override;
    void UpdateVisibleElements(const ProgressData& progress) override;
    /// Tokens past today's cap wait for the next day: the bar stops full.
    std::pair<int64_t, int64_t> GetProgressAndTarget(const IRewardProgress& progress, bool forceFill) override;

private:
    VORN_REFLECTED;

    Ref<TextLabel> _nextTierLabel;                ///< May be unset.
    Ref<UITimeIndicator> _timeGateTimeIndicator;  ///< May be unset.
    Ref<UITimeUpdater> _seasonTimeIndicator;      ///< May be unset.
    Ref<SeasonHuntTokenImageLoader> _tokenLoader; ///< May be unset.
    bool _showClaimReward = true;                 ///< Whether a waiting reward shows the claim look.
    bool _showExpired = true;                     ///< Whether an ended season shows the expired look.
    bool _switchTierIndicatorBackgroundForRepeated = false;
    Ref<SceneObject> _regularTierIndicatorBackground;   ///< May be unset.
    Ref<SceneObject> _repeatingTierIndicatorBackground; ///< May be unset.
};

} // namespace VORN::Tarnox

#pragma once

#include "engine/scene/Component.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class AdsButtonWidget;
class ModularRewardWidget;
struct RewardItemData;

/// One step of the daily-video popup: a fixed prize, claimed, current (with its button) or still to come.
class DailyVideoWidget final : public Component {
public:
    /// `index` is the step, `fixedCount` the number of steps, `watchedToday` the day's videos so far.
    void Initialize(Shared<RewardItemData> reward, int index, int fixedCount, int watchedToday,
                    std::function<void(int)> videoWatchedAction);
    void ShowWatchButton();

private:
    VORN_REFLECTED;

    void OnDestroy() override;
    void HandleWatched();

    Ref<AdsButtonWidget> _adsButton;
    Ref<SceneObject> _adsButtonRoot;
    Ref<ModularRewardWidget> _rewards;
    Ref<SceneObject> _claimableSpinEffect;
    Ref<SceneObject> _finalGlowEffect;
    Ref<SceneObject> _claimedCheckmark;
    Ref<SceneObject> _currentRewardFrame;
    Ref<SceneObject> _claimedContainer;
    Ref<SceneObject> _finalMessageText;
    Ref<SceneObject> _stepNextUnclaimed;
    Ref<SceneObject> _stepNextUnclaimedNotFinal;
    int _index = 0;
    std::function<void(int)> _videoWatchedAction;
};

} // namespace VORN::Tarnox

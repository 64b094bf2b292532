#pragma once

#include "meta/economy/currency/FlyingSpriteListener.h"
#include "ui/navigation/Slice.h"

namespace VORN::Tarnox {

class EventCoinsMiniBar;
class RichTextLocalized;
class UITimeUpdater;
class VORNButton;

/// Where rewarded event coins fly: the top bar's mini bar, shown and dropped down while any are on their way, and
/// slid up `_hideDelayTs` real seconds after the last has landed.
class FlyingEventCoinsListener final : public FlyingSpriteListener {
public:
    void HandleOperationAdded(FlyingSpriteOperation& operation) override;

protected:
    void HandleOperationCompleted(Ref<FlyingSpriteOperation> operation) override;

private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;
    void CancelHide();
    Routine HideAfterDelay();

    float _hideDelayTs = 0.8f; ///< Real seconds; 0 or more.
    Ref<EventCoinsMiniBar> _eventCoinsMiniBar;
    bool _initMiniBar = false; ///< Sets the bar up, hidden, whenever the listener is enabled.
    RoutineId _hideRoutine = 0;
    int _numOperations = 0;
};

} // namespace VORN::Tarnox

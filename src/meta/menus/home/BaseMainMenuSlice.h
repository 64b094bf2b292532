#pragma once

#include "ui/navigation/Slice.h"

namespace VORN {
class BoolVariable;
} // namespace VORN

namespace VORN::Tarnox {

/// Calls `then` once the runner's model has loaded or failed to: at once, or after a wait behind the busy overlay.
/// Nothing happens if `waiter` is gone by then.
void WhenRunnerIsLoaded(const Trackable& waiter, Delegate<> then);

/// Base of the home screens; owns the play button.
class BaseMainMenuSlice : public Slice {
public:
    void PrepareShow() override;
    void ViewFullyShown() override;
    void PrepareHide() override;
    virtual void StartRun();

private:
    VORN_REFLECTED;
    Ref<BoolVariable> _muteSpraycanAudio; ///< False only while a home screen shows.
};

/// Warns once in each spell without a connection, after it has lasted a while.
class MainMenuConnectionHelper final : public Component {
    VORN_REFLECTED;
    static constexpr const char* ConnectionError = "connectionError";
    static constexpr const char* CheckSettings = "checkSettings";

    void Update() override;

    float _offlineTimeThreshold = 6; ///< Real seconds.
    float _offlineTime = 0;
    bool _hasNotifiedOffline = false;
};

} // namespace VORN::Tarnox

#pragma once

#include "engine/ui/Graphic.h"

namespace VORN::Tarnox {

/// On a full-screen object of the UI root that swallows every touch while it is active. There is one.
class InteractionBlocker : public Component {
public:
    static bool IsBlocking() { return _instance && _instance->ActiveState(); }
    static void SetIsBlocking(bool blocking);

    bool ActiveState() const { return Owner().ActiveSelf(); }
    void SetActiveState(bool active);

private:
    void OnCreate() override;

    static inline Ref<InteractionBlocker> _instance;
    bool _wasRequested = false; ///< Then it does not switch itself off when it is created.
};

} // namespace VORN::Tarnox

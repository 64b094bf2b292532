#pragma once

#include "core/Event.h"
#include "foundation/common/CacheBehavior.h"

namespace VORN {
class EventChannel;
}

namespace VORN::Tarnox {

/// An effect of a city that lives round the runner. The runner's effects controller makes one of each template in
/// `ThemeConfig::ThemeEffects`, initialises it, updates it every frame and destroys it when the city changes.
class ThemeEffect : public CacheBehavior {
public:
    virtual void Initialize(Transform& root) = 0;
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual void UpdateEffect() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    VORN_REFLECTED;

    bool _runOnly = true;     ///< Plays when a run starts and stops when it ends.
    bool _toggleable = false; ///< Plays and stops on the two channels.
    Ref<EventChannel> _disableEvent;
    Ref<EventChannel> _enableEvent;
};

} // namespace VORN::Tarnox

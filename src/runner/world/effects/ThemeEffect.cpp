/*
 * Connects an effect to the signals that play and stop it: the run's start and end, and two event
 * channels. OnEnable subscribes and OnDisable takes the listeners away again, so enabling an
 * effect a second time doesn't make it answer twice.
 */
#include "runner/world/effects/ThemeEffect.h"

#include "core/Reflect.h"
#include "foundation/signals/EventChannel.h"
#include "records/AppManagers.h"
#include "runner/session/CoreRunnerManager.h"

namespace VORN::Tarnox {

void ThemeEffect::OnEnable() {
    if (_runOnly) {
        AppManagers::CoreRunner().OnRunStarted.Add(this, &ThemeEffect::Play);
        AppManagers::CoreRunner().OnRunEnded.Add(this, &ThemeEffect::Stop);
    }
    if (_toggleable && _enableEvent) {
        _enableEvent->AddListener(this, &ThemeEffect::Play);
    }
    if (_toggleable && _disableEvent) {
        _disableEvent->AddListener(this, &ThemeEffect::Stop);
    }
}

void ThemeEffect::OnDisable() {
    if (_runOnly) {
        AppManagers::CoreRunner().OnRunStarted.RemoveAll(this);
        AppManagers::CoreRunner().OnRunEnded.RemoveAll(this);
    }
    // Both channels are cleared whether or not the effect is toggleable; a null one is skipped.
    for (const Ref<EventChannel>& channel : {_enableEvent, _disableEvent}) {
        if (channel) {
            channel->RemoveListeners(this);
        }
    }
}

VORN_REFLECT(ThemeEffect, CacheBehavior) {
    FIELDS(_runOnly, _toggleable, _disableEvent, _enableEvent);
}

} // namespace VORN::Tarnox

#pragma once

#include "foundation/signals/EventChannelBase.h"

namespace VORN {

/// A channel without a value. Listeners are given as to `Event::Add`: `channel->AddListener(this, &Hud::Hide)`.
class EventChannel : public EventChannelBase {
public:
    void Raise();

    template <class... Listener>
    void AddListener(Listener... listener) {
        _onTriggered.Add(std::move(listener)...);
    }
    template <class... Listener>
    void RemoveListener(Listener... listener) {
        _onTriggered.Remove(listener...);
    }
    /// Removes all that were added with `target`, lambdas included.
    void RemoveListeners(const Trackable* target) { _onTriggered.RemoveAll(target); }

private:
    VORN_REFLECTED;

    EngineEvent<> _onTriggered;
};

} // namespace VORN

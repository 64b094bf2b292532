#pragma once

#include "foundation/signals/EventChannel.h"

namespace VORN {

/// A field that is a local event, which data may also connect to a channel.
class EventChannelReference {
public:
    /// The local responses, then the channel.
    void Raise() const;
    /// On the channel when there is one, else on the local event.
    void AddListener(const Delegate<>& listener);
    void RemoveListener(const Delegate<>& listener);
    template <class T, class F>
    void AddListener(T* target, F function) {
        AddListener({target, function});
    }
    template <class T, class F>
    void RemoveListener(T* target, F function) {
        RemoveListener({target, function});
    }

private:
    VORN_REFLECTED;

    EngineEvent<> _constant;
    Ref<EventChannel> _channel;
};

} // namespace VORN

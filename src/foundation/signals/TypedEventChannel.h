#pragma once

#include "foundation/signals/EventChannelBase.h"

namespace VORN {

/// A channel that carries one value. A kind of asset is made by deriving:
///
///     class EventChannelHat : public TypedEventChannel<Ref<Hat>> {};
///     VORN_REFLECT(EventChannelHat, TypedEventChannel<Ref<Hat>>) {}
template <class T>
class TypedEventChannel : public EventChannelBase {
public:
    void Raise(const T& args) {
        OnTriggered.Raise(args);
        LogRaise();
    }

    template <class... Listener>
    void AddListener(Listener... listener) {
        OnTriggered.Add(std::move(listener)...);
    }
    template <class... Listener>
    void RemoveListener(Listener... listener) {
        OnTriggered.Remove(listener...);
    }
    void RemoveAllListeners() { OnTriggered.Clear(); }

    static void Describe(TypeBuilder<TypedEventChannel>& type) {
        type.template Base<EventChannelBase>().Abstract();
        METHOD(Raise);
    }

    Event<T> OnTriggered;
};

} // namespace VORN

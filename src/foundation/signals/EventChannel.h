#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EngineEvent.h"

namespace VORN {

/// A channel is an asset that some raise and others listen to, without knowing each other. It outlives scenes, so add
/// listeners in `OnEnable` and remove them in `OnDisable`.
class EventChannelBase : public DataAsset {
protected:
    void LogRaise() const;

private:
    VORN_REFLECTED;

    bool _outputEventRaised = false;
};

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

/// A notice for the player; all three are keys.
struct UserWarning {
    std::string Header;
    std::string Description;
    std::string ImageKey;
};

class EventChannelBool : public TypedEventChannel<bool> {};
class EventChannelInt : public TypedEventChannel<int> {};
class EventChannelFloat : public TypedEventChannel<float> {};
class EventChannelString : public TypedEventChannel<std::string> {};
class EventChannelStringArray : public TypedEventChannel<std::vector<std::string>> {};
class EventChannelUserWarning : public TypedEventChannel<UserWarning> {};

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

struct EventChannelWrapper {
    Ref<EventChannel> Channel;
    EngineEvent<> Event;
};

/// While enabled, answers channels with responses wired in data.
class EventChannelHandler final : public Component {
private:
    VORN_REFLECTED;

    void OnEnable() override;
    void OnDisable() override;

    std::vector<EventChannelWrapper> _events;
};

} // namespace VORN

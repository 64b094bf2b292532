#include "foundation/signals/EventChannel.h"

#include "core/EngineLog.h"

namespace VORN {

void EventChannelBase::LogRaise() const {
    if (_outputEventRaised) {
        EngineLog::Info("Event raised: " + Name());
    }
}

void EventChannel::Raise() {
    LogRaise();
    _onTriggered.Raise();
}

void EventChannelReference::Raise() const {
    _constant.Raise();
    if (_channel) {
        _channel->Raise();
    }
}

void EventChannelReference::AddListener(const Delegate<>& listener) {
    _channel ? _channel->AddListener(listener) : _constant.Add(listener);
}

void EventChannelReference::RemoveListener(const Delegate<>& listener) {
    _channel ? _channel->RemoveListener(listener) : _constant.Remove(listener);
}

void EventChannelHandler::OnEnable() {
    for (const EventChannelWrapper& wrapper : _events) {
        if (wrapper.Channel) {
            wrapper.Channel->AddListener(this, [&wrapper] { wrapper.Event.Raise(); });
        }
    }
}

void EventChannelHandler::OnDisable() {
    for (const EventChannelWrapper& wrapper : _events) {
        if (wrapper.Channel) {
            wrapper.Channel->RemoveListeners(this);
        }
    }
}

VORN_REFLECT(EventChannelBase, DataAsset) {
    type.Abstract();
    FIELD(_outputEventRaised);
}

VORN_REFLECT(EventChannel, EventChannelBase) {
    FIELD(_onTriggered);
    METHOD(Raise);
}

VORN_REFLECT(UserWarning) {
    FIELDS(Header, Description, ImageKey);
}

VORN_REFLECT(EventChannelBool, TypedEventChannel<bool>) {}
VORN_REFLECT(EventChannelInt, TypedEventChannel<int>) {}
VORN_REFLECT(EventChannelFloat, TypedEventChannel<float>) {}
VORN_REFLECT(EventChannelString, TypedEventChannel<std::string>) {}
VORN_REFLECT(EventChannelStringArray, TypedEventChannel<std::vector<std::string>>) {}
VORN_REFLECT(EventChannelUserWarning, TypedEventChannel<UserWarning>) {}

VORN_REFLECT(EventChannelReference) {
    FIELDS(_constant, _channel);
}

VORN_REFLECT(EventChannelWrapper) {
    FIELDS(Channel, Event);
}

VORN_REFLECT(EventChannelHandler, Component) {
    FIELD(_events);
}

} // namespace VORN

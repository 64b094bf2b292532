#include "core/Event.h"

#include <algorithm>

namespace VORN::Detail {

std::vector<Listener>& ListenerList::Edit() {
    if (!_listeners)
        _listeners = std::make_shared<std::vector<Listener>>();
    else if (_listeners.use_count() > 1)
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    std::erase_if(*_listeners, [](const Listener& listener) { return listener.Lapsed(); });
    return *_listeners;
}

void ListenerList::Append(const Listener& listener) {
    if (listener.Thunk)
        Edit().push_back(listener);
}

void ListenerList::RemoveLast(const Listener& listener) {
    if (!_listeners)
        return;
    std::vector<Listener>& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend())
        listeners.erase(std::next(found).base());
}

void ListenerList::RemoveAll(const Trackable* target) {
    if (_listeners && target)
        std::erase_if(Edit(), [target](const Listener& listener) { return listener.Target.Identity() == target; });
}

size_t ListenerList::Count() const {
    return _listeners ? std::ranges::count(*_listeners, false, &Listener::Lapsed) : 0;
}

} // namespace VORN::Detail

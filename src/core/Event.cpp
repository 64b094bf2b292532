#include "core/Event.h"

#include "core/Threads.h"

#include <algorithm>
#include <mutex>

namespace VORN::Detail {
namespace {

/// One for all lists: changes are rare and short, and one lock keeps every list's changes from losing each other.
std::mutex editMutex;

} // namespace

// A raise, on the main thread, holds its own copy of the pointer. So the main thread may change a list that no raise
// holds in place, and any other thread swaps in a changed copy whole; a change from either is never lost.
std::vector<Listener>& ListenerList::Edit() {
    if (!_listeners)
        _listeners = std::make_shared<std::vector<Listener>>();
    else if (_listeners.use_count() > 1 || !MainThread::IsCurrent())
        _listeners = std::make_shared<std::vector<Listener>>(*_listeners);
    std::erase_if(*_listeners, [](const Listener& listener) { return listener.Lapsed(); });
    return *_listeners;
}

void ListenerList::Append(const Listener& listener) {
    if (!listener.Thunk)
        return;
    const std::scoped_lock lock(editMutex);
    Edit().push_back(listener);
}

void ListenerList::RemoveLast(const Listener& listener) {
    const std::scoped_lock lock(editMutex);
    if (!_listeners || std::ranges::find(*_listeners, listener) == _listeners->end())
        return;
    std::vector<Listener>& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend())
        listeners.erase(std::next(found).base());
}

void ListenerList::RemoveAll(const Trackable* target) {
    const std::scoped_lock lock(editMutex);
    if (_listeners && target)
        std::erase_if(Edit(), [target](const Listener& listener) { return listener.Target.Identity() == target; });
}

size_t ListenerList::Count() const {
    return _listeners ? std::ranges::count(*_listeners, false, &Listener::Lapsed) : 0;
}

} // namespace VORN::Detail

#include "core/Event.h"

#include "core/Threads.h"

#include <algorithm>
#include <mutex>

namespace VORN::Detail {
namespace {

/// One for all lists: changes are rare and short, and one lock keeps every list's changes from losing each other.
/// A raise never waits for it.
std::mutex editMutex;

} // namespace

ListenerList::ListenerList(const ListenerList& other) {
    const std::scoped_lock lock(editMutex);
    _listeners = other.Latest();
}

ListenerList& ListenerList::operator=(const ListenerList& other) {
    if (this == &other)
        return *this;
    const std::scoped_lock lock(editMutex);
    std::shared_ptr<List> copied = other.Latest();
    if (MainThread::IsCurrent()) {
        _listeners = std::move(copied);
        _newer = nullptr;
        _hasNewer.store(false, std::memory_order_relaxed);
    } else {
        _newer = std::move(copied);
        _hasNewer.store(true, std::memory_order_release);
    }
    return *this;
}

void ListenerList::TakeUpNewer() const {
    const std::unique_lock lock(editMutex, std::try_to_lock);
    if (!lock.owns_lock() || !_hasNewer.load(std::memory_order_relaxed))
        return;
    _listeners = std::move(_newer);
    _newer = nullptr;
    _hasNewer.store(false, std::memory_order_relaxed);
}

// A raise runs on the main thread and holds its own copy of the pointer, so the main thread may change in place a list
// that nothing else holds, without allocating. Another thread builds a changed copy of the latest list and leaves it
// for the main thread, which alone replaces the list that raises read.
ListenerList::List& ListenerList::Edit() {
    std::shared_ptr<List>* edited = &_listeners;
    if (!MainThread::IsCurrent()) {
        // A newer list is reached only under the lock, so one that no copied event shares may change in place.
        const bool ownNewer = _hasNewer.load(std::memory_order_relaxed) && _newer && _newer.use_count() == 1;
        if (!ownNewer) {
            const std::shared_ptr<List>& latest = Latest();
            _newer = latest ? std::make_shared<List>(*latest) : std::make_shared<List>();
            _hasNewer.store(true, std::memory_order_release);
        }
        edited = &_newer;
    } else {
        if (_hasNewer.load(std::memory_order_relaxed)) {
            _listeners = std::move(_newer);
            _newer = nullptr;
            _hasNewer.store(false, std::memory_order_relaxed);
        }
        if (!_listeners)
            _listeners = std::make_shared<List>();
        else if (_listeners.use_count() > 1)
            _listeners = std::make_shared<List>(*_listeners);
    }
    std::erase_if(**edited, [](const Listener& listener) { return listener.Lapsed(); });
    return **edited;
}

void ListenerList::Append(const Listener& listener) {
    if (!listener.Thunk)
        return;
    const std::scoped_lock lock(editMutex);
    Edit().push_back(listener);
}

void ListenerList::RemoveLast(const Listener& listener) {
    const std::scoped_lock lock(editMutex);
    const std::shared_ptr<List>& latest = Latest();
    if (!latest || std::ranges::find(*latest, listener) == latest->end())
        return;
    List& listeners = Edit();
    const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
    if (found != listeners.rend())
        listeners.erase(std::next(found).base());
}

void ListenerList::RemoveAll(const Trackable* target) {
    const std::scoped_lock lock(editMutex);
    if (Latest() && target)
        std::erase_if(Edit(), [target](const Listener& listener) { return listener.Target.Identity() == target; });
}

void ListenerList::Clear() {
    const std::scoped_lock lock(editMutex);
    if (MainThread::IsCurrent()) {
        _listeners = nullptr;
        _newer = nullptr;
        _hasNewer.store(false, std::memory_order_relaxed);
    } else {
        _newer = nullptr;
        _hasNewer.store(true, std::memory_order_release);
    }
}

size_t ListenerList::Count() const {
    const auto count = [](const std::shared_ptr<const List>& list) {
        return list ? static_cast<size_t>(std::ranges::count(*list, false, &Listener::Lapsed)) : 0;
    };
    if (MainThread::IsCurrent())
        return count(Load());
    const std::scoped_lock lock(editMutex);
    return count(Latest());
}

} // namespace VORN::Detail

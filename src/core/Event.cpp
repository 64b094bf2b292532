#include "core/Event.h"

#include <algorithm>

namespace VORN::Detail {

template <class F>
void ListenerList::Update(F change) {
    std::shared_ptr<const Listeners> current = Snapshot();
    for (;;) {
        auto edited = current ? std::make_shared<Listeners>(*current) : std::make_shared<Listeners>();
        std::erase_if(*edited, [](const Listener& listener) { return listener.Lapsed(); });
        if (!change(*edited)) {
            return;
        }
        if (_listeners.compare_exchange_weak(current, std::move(edited), std::memory_order_acq_rel)) {
            return;
        }
    }
}

void ListenerList::Append(const Listener& listener) {
    if (!listener.Thunk) {
        return;
    }
    Update([&](Listeners& listeners) {
        listeners.push_back(listener);
        return true;
    });
}

void ListenerList::RemoveLast(const Listener& listener) {
    if (const auto snapshot = Snapshot(); !snapshot || std::ranges::find(*snapshot, listener) == snapshot->end()) {
        return; // Costs no copy.
    }
    Update([&](Listeners& listeners) {
        const auto found = std::find(listeners.rbegin(), listeners.rend(), listener);
        if (found == listeners.rend()) {
            return false;
        }
        listeners.erase(std::next(found).base());
        return true;
    });
}

void ListenerList::RemoveAll(const Trackable* target) {
    const auto addedWith = [target](const Listener& listener) { return listener.Target.Identity() == target; };
    if (const auto snapshot = Snapshot(); !target || !snapshot || std::ranges::none_of(*snapshot, addedWith)) {
        return;
    }
    Update([&](Listeners& listeners) { return std::erase_if(listeners, addedWith) > 0; });
}

size_t ListenerList::Count() const {
    const auto snapshot = Snapshot();
    return snapshot ? std::ranges::count(*snapshot, false, &Listener::Lapsed) : 0;
}

} // namespace VORN::Detail

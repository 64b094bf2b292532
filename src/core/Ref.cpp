#include "core/Ref.h"

#include "core/Exception.h"

#include <deque>
#include <mutex>

namespace VORN {
namespace {

using Detail::LifetimeSlot;

/// Locked, because a worker may drop the last owner of a record that the main thread once listened with.
class SlotPool {
public:
    LifetimeSlot* Take() {
        const std::scoped_lock lock(_mutex);
        if (!_free)
            return &_slots.emplace_back();
        return std::exchange(_free, _free->NextFree);
    }

    void Release(LifetimeSlot* slot) {
        const std::scoped_lock lock(_mutex);
        ++slot->Generation;
        slot->NextFree = std::exchange(_free, slot);
    }

private:
    std::mutex _mutex;
    std::deque<LifetimeSlot> _slots;
    LifetimeSlot* _free = nullptr;
};

SlotPool& Pool() {
    static SlotPool& pool = *new SlotPool; // Never destroyed: statics hold handles.
    return pool;
}

/// Marks an object whose life has ended, so that handles made afterwards are null too.
constinit LifetimeSlot ended;

} // namespace

void Detail::ThrowNullReference() {
    throw NullReferenceException("An empty or destroyed reference was used.");
}

bool Trackable::IsAlive() const {
    return _slot != &ended;
}

void Trackable::EndLifetime() {
    if (_slot && _slot != &ended)
        Pool().Release(_slot);
    _slot = &ended;
}

RefBase::RefBase(const void* address, const Trackable* owner) {
    if (!address)
        return;
    if (!owner)
        throw ArgumentException("A Ref can only point at a Trackable.");
    if (!owner->IsAlive())
        return;
    if (!owner->_slot)
        owner->_slot = Pool().Take();
    _address = const_cast<void*>(address);
    _slot = owner->_slot;
    _generation = _slot->Generation;
}

} // namespace VORN

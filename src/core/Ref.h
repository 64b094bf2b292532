#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace VORN {

namespace Detail {
/// Slots are recycled and never freed, so a handle may always look at its own.
struct LifetimeSlot {
    uint64_t Generation = 0;
    LifetimeSlot* NextFree = nullptr;
};
[[noreturn]] void ThrowNullReference();
} // namespace Detail

/// Base of everything that a `Ref` can point at or that listens to an `Event`. Costs one pointer. A copy is a new
/// object: handles keep following the one they were made from.
class Trackable {
public:
    /// False once the object was destroyed, even if a task still keeps its memory.
    bool IsAlive() const;

protected:
    Trackable() = default;
    Trackable(const Trackable&) {}
    Trackable& operator=(const Trackable&) { return *this; }
    ~Trackable() { EndLifetime(); }

    /// From now on every handle to this object reads as null.
    void EndLifetime();

private:
    friend class RefBase;
    mutable Detail::LifetimeSlot* _slot = nullptr;
};

/// What all `Ref`s share, so that the type registry can read and write them without knowing their target type.
class RefBase {
public:
    RefBase() = default;
    /// `address` is the part of `owner` that the handle points at.
    RefBase(const void* address, const Trackable* owner);

    /// Null when empty or destroyed.
    void* Address() const { return _slot && _slot->Generation == _generation ? _address : nullptr; }
    /// The address that the handle was made from, alive or not. Only for hashing and comparing.
    const void* Identity() const { return _address; }

protected:
    void* _address = nullptr;
    const Detail::LifetimeSlot* _slot = nullptr;
    uint64_t _generation = 0;
};

/// A weak handle to a scene object, component, asset or other `Trackable`. It owns nothing, is trivially copyable
/// and reads as null once its object is destroyed; `->` on a null handle throws `NullReferenceException`.
/// It converts to and from `T*`. `T` may be only forward-declared, and may be an interface of a `Trackable`.
/// Main thread only.
template <class T>
class Ref : public RefBase {
public:
    using Target = T;

    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* object) : RefBase(static_cast<T*>(object), OwnerOf(object)) {}
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : RefBase(other) {
        _address = const_cast<std::remove_const_t<T>*>(static_cast<T*>(other.Get()));
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const std::shared_ptr<U>& object) : Ref(object.get()) {}

    T* Get() const { return static_cast<T*>(Address()); }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object)
            Detail::ThrowNullReference();
        return object;
    }

    /// Null unless the object is a `U`.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    template <class U>
    static const Trackable* OwnerOf(U* object) {
        if constexpr (std::is_base_of_v<Trackable, U>)
            return object;
        else
            return dynamic_cast<const Trackable*>(object);
    }
};

template <class T>
Ref(T*) -> Ref<T>;

/// A record with identity, or one that may be absent: a `std::shared_ptr` whose `->` throws when it is empty.
template <class T>
class Shared : public std::shared_ptr<T> {
public:
    using std::shared_ptr<T>::shared_ptr;
    Shared(std::shared_ptr<T> other) : std::shared_ptr<T>(std::move(other)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!this->get())
            Detail::ThrowNullReference();
        return this->get();
    }

    /// Empty unless the record is a `U`.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(*this);
    }
};

template <class T, class... Args>
Shared<T> New(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

} // namespace VORN

template <class T>
struct std::hash<VORN::Ref<T>> {
    size_t operator()(const VORN::Ref<T>& ref) const { return std::hash<const void*>()(ref.Identity()); }
};

template <class T>
struct std::hash<VORN::Shared<T>> : std::hash<std::shared_ptr<T>> {};

#pragma once

#include "core/Ref.h"

#include <array>
#include <atomic>
#include <cstring>
#include <vector>

namespace VORN {

namespace Detail {

/// A listener without its argument types; all that a list needs to store, compare and drop it.
struct Listener {
    RefBase Target;                  ///< Empty for a listener that never lapses.
    void* Self = nullptr;            ///< `this` of a method, or the stored lambda.
    std::array<void*, 2> Function{}; ///< The bytes of a function or method pointer.
    std::shared_ptr<void> Lambda;
    void (*Thunk)() = nullptr;

    bool Lapsed() const { return Target.Identity() && !Target.Address(); }
    bool operator==(const Listener& other) const { return Self == other.Self && Function == other.Function; }
};

/// Copy-on-write, so that a raise holds its snapshot without allocating. The main thread raises and owns the current
/// list; another thread's change goes into a newer list that the main thread takes up at its next raise or change, so
/// that no change from any thread is lost and a raise never waits for a lock.
class ListenerList {
public:
    ListenerList() = default;
    ListenerList(const ListenerList& other);
    ListenerList& operator=(const ListenerList& other);
    ~ListenerList() = default;

    /// Removes every listener that was added with `target`, lambdas included.
    void RemoveAll(const Trackable* target);
    void Clear();
    bool HasListeners() const { return Count() > 0; }
    size_t Count() const;

protected:
    using List = std::vector<Listener>;
    using Snapshot = std::shared_ptr<const List>;

    void Append(const Listener& listener);
    void RemoveLast(const Listener& listener);
    /// The current list, or null when it is empty; it stays as it is while it is held. Main thread only.
    Snapshot Load() const {
        if (_hasNewer.load(std::memory_order_acquire))
            TakeUpNewer();
        return _listeners;
    }

private:
    /// The list that the latest change made; under the lock.
    const std::shared_ptr<List>& Latest() const {
        return _hasNewer.load(std::memory_order_relaxed) ? _newer : _listeners;
    }
    /// The list to change, under the lock: the current one itself when only the main thread can see it.
    List& Edit();
    /// Makes another thread's newer list the current one, unless that thread is changing it at this very moment.
    void TakeUpNewer() const;

    mutable std::shared_ptr<List> _listeners; ///< Written by the main thread only, under the lock.
    mutable std::shared_ptr<List> _newer;     ///< Another thread's change, not yet taken up; under the lock.
    mutable std::atomic<bool> _hasNewer = false;
};

} // namespace Detail

/// One listener: a method of a target, a free function, or a lambda with or without a target. It does nothing once
/// its target is gone. Two are equal when target and function are; a lambda equals only its own copies.
/// The function takes either all the arguments or none, and its result is dropped.
template <class... Args>
class Delegate : public Detail::Listener {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class C, class M>
        requires std::is_function_v<M>
    Delegate(T* target, M C::* method) {
        static_assert(std::is_base_of_v<Trackable, T>, "A listener's target must derive from Trackable.");
        Track(target);
        Self = const_cast<C*>(static_cast<const C*>(target));
        std::memcpy(Function.data(), &method, sizeof method);
        SetThunk([](const Listener& listener, const Args&... args) {
            M C::* stored;
            std::memcpy(&stored, listener.Function.data(), sizeof stored);
            if constexpr (std::is_invocable_v<M C::*, C*, const Args&...>)
                (static_cast<C*>(listener.Self)->*stored)(args...);
            else
                (static_cast<C*>(listener.Self)->*stored)();
        });
    }

    template <class F>
        requires(!std::is_base_of_v<Listener, F> &&
                 (std::is_invocable_v<F&, const Args&...> || std::is_invocable_v<F&>))
    Delegate(F function) {
        if constexpr (std::is_pointer_v<F>) {
            Function[0] = reinterpret_cast<void*>(function);
            SetThunk([](const Listener& listener, const Args&... args) {
                Call(*reinterpret_cast<F>(listener.Function[0]), args...);
            });
        } else {
            Lambda = std::make_shared<F>(std::move(function));
            Self = Lambda.get();
            SetThunk(
                [](const Listener& listener, const Args&... args) { Call(*static_cast<F*>(listener.Self), args...); });
        }
    }

    template <class F>
        requires(!std::is_member_pointer_v<F>)
    Delegate(const Trackable* target, F function) : Delegate(std::move(function)) {
        Track(target);
    }

    explicit operator bool() const { return Thunk && !Lapsed(); }
    /// Does nothing when empty or lapsed.
    void operator()(const Args&... args) const { Invoke(*this, args...); }

    static void Invoke(const Listener& listener, const Args&... args) {
        if (listener.Thunk && !listener.Lapsed())
            reinterpret_cast<TypedThunk>(listener.Thunk)(listener, args...);
    }

private:
    using TypedThunk = void (*)(const Listener&, const Args&...);

    template <class F>
    static void Call(F& function, const Args&... args) {
        if constexpr (std::is_invocable_v<F&, const Args&...>)
            function(args...);
        else
            function();
    }

    void SetThunk(TypedThunk thunk) {
        if (!_bornDead)
            Thunk = reinterpret_cast<void (*)()>(thunk);
    }

    void Track(const Trackable* target) {
        Target = RefBase(target, target);
        _bornDead = !Target.Address();
        if (_bornDead)
            Thunk = nullptr;
    }

    bool _bornDead = false;
};

/// Calls its listeners in the order added, over a snapshot: one added during a raise waits for the next, one removed
/// during a raise is still called. The same listener may be added twice. Copying an event copies its listeners.
/// Raised on the main thread; listeners may be added and removed on any thread, and no change is lost.
///
///     wallet.OnChanged.Add(this, &TopBar::Refresh);     // lapses with `this`
///     wallet.OnChanged.Remove(this, &TopBar::Refresh);
///     wallet.OnChanged.Add(this, [this](int coins) { ... });
///     wallet.OnChanged.RemoveAll(this);
template <class... Args>
class Event : public Detail::ListenerList {
public:
    using Listener = Delegate<Args...>;

    void Add(const Listener& listener) { Append(listener); }
    template <class T, class F>
    void Add(T* target, F function) {
        Append(Listener(target, std::move(function)));
    }

    /// Removes the last equal listener; an absent one is harmless.
    void Remove(const Listener& listener) { RemoveLast(listener); }
    template <class T, class C, class M>
    void Remove(T* target, M C::* method) {
        RemoveLast(Listener(target, method));
    }

    /// An error thrown by a listener leaves the raise; later listeners are not called.
    void Raise(const Args&... args) const {
        const Snapshot snapshot = Load();
        if (!snapshot)
            return;
        for (const Detail::Listener& listener : *snapshot)
            Listener::Invoke(listener, args...);
    }
};

} // namespace VORN

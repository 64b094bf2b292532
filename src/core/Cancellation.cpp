/*
 * Carries a cancellation from a source to the callbacks registered with its tokens, through one
 * state that they share. The flag is atomic, for reading on any thread, while the callback list
 * has no lock and belongs to the main thread. The state holds callbacks weakly: whoever keeps the
 * registration keeps the callback alive.
 */
#include "core/Cancellation.h"

#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Threads.h"

#include <atomic>
#include <utility>
#include <vector>

namespace VORN {

struct CancellationToken::State {
    std::atomic<bool> cancelled = false;
    std::vector<std::weak_ptr<std::function<void()>>> callbacks;
    std::vector<std::shared_ptr<void>> links; ///< Registrations with the tokens that this one follows.

    static void Cancel(const std::weak_ptr<State>& weak) {
        const auto state = weak.lock();
        // The exchange lets only the first call through, so no callback runs twice.
        if (!state || state->cancelled.exchange(true))
            return;
        for (const auto& registered : std::exchange(state->callbacks, {})) {
            // Locked only at its turn, so a callback can still stop a later one by dropping its
            // registration.
            if (const auto callback = registered.lock())
                Guarded(*callback);
        }
    }
};

bool CancellationToken::IsCancellationRequested() const {
    return _state && _state->cancelled;
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested())
        throw OperationCanceledException();
}

std::shared_ptr<void> CancellationToken::Register(std::function<void()> callback) const {
    if (!_state)
        return nullptr;
    if (_state->cancelled) {
        callback();
        return nullptr;
    }
    // Sweeps out dropped registrations, which would otherwise pile up on a long-lived token.
    std::erase_if(_state->callbacks, [](const auto& registered) { return registered.expired(); });
    auto registration = std::make_shared<std::function<void()>>(std::move(callback));
    _state->callbacks.push_back(registration);
    return registration;
}

CancellationSource::CancellationSource() {
    _token._state = std::make_shared<CancellationToken::State>();
}

CancellationSource CancellationSource::Linked(std::initializer_list<CancellationToken> tokens) {
    CancellationSource source;
    const auto& state = source._token._state;
    // The new state owns the registrations and the callbacks hold it weakly, so there is no cycle
    // and the links end with the state. A token that is already cancelled cancels the new source
    // right here.
    for (const CancellationToken& token : tokens)
        state->links.push_back(
            token.Register([weak = std::weak_ptr(state)] { CancellationToken::State::Cancel(weak); }));
    return source;
}

void CancellationSource::Cancel() const {
    CancellationToken::State::Cancel(_token._state);
}

void CancellationSource::CancelAfter(double seconds) const {
    // Held weakly, so a pending timer does not keep the state alive.
    MainThread::PostAfter(seconds, [weak = std::weak_ptr(_token._state)] { CancellationToken::State::Cancel(weak); });
}

} // namespace VORN

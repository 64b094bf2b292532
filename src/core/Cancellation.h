#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

namespace VORN {

/// The listening end of a cancellation. A default token is never cancelled. Cheap to copy.
class CancellationToken {
public:
    /// Safe on any thread, as is `ThrowIfCancellationRequested`.
    bool IsCancellationRequested() const;
    /// Throws `OperationCanceledException`.
    void ThrowIfCancellationRequested() const;
    /// Calls `callback` on cancellation, at once if that has happened, unless the result was dropped before.
    /// Main thread only.
    [[nodiscard]] std::shared_ptr<void> Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;
    std::shared_ptr<State> _state;
};

/// The deciding end of a cancellation; copies share it. Dropping it does not cancel. Main thread only.
class CancellationSource {
public:
    CancellationSource();
    /// A source that is also cancelled by any of `tokens`.
    static CancellationSource Linked(std::initializer_list<CancellationToken> tokens);

    const CancellationToken& Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel() const;
    /// Cancels after `seconds` of real time.
    void CancelAfter(double seconds) const;

private:
    CancellationToken _token;
};

} // namespace VORN

#pragma once

#include "foundation/async/Deferred.h"
#include "foundation/async/IRoutineHandler.h"
#include "foundation/async/Promise.h"

/// Repeats an operation that fails.
namespace VORN::Retriable {

inline constexpr int DefaultMaxRetries = 3;

template <class T, class E>
using PromiseMaker = std::function<std::shared_ptr<Promise<T, E>>(IRoutineHandler&)>;
template <class T, class E>
using PromiseMakerWithoutHandler = std::function<std::shared_ptr<Promise<T, E>>()>;
/// Whether the error may be retried.
template <class E>
using RetryErrorChecker = std::function<bool(const E&)>;
template <class E>
using RetryErrorLogger = std::function<void(const E&)>;

template <class T, class E>
struct Config {
    /// Compared with the retries already made, so there can be one more than this: 3 means five attempts.
    int maxRetries = DefaultMaxRetries;
    PromiseMaker<T, E> makePromise;
    RetryErrorChecker<E> retryErrorChecker;
    /// Told of each error that is retried; may be empty.
    RetryErrorLogger<E> retryErrorLogger;

    std::shared_ptr<Promise<T, E>> HandleAndReturn(IRoutineHandler& handler) const { return Execute(handler, *this); }
};

template <class T, class E>
Config<T, E> Make(PromiseMaker<T, E> makePromise, RetryErrorChecker<E> retryErrorChecker,
                  int maxRetries = DefaultMaxRetries, RetryErrorLogger<E> retryErrorLogger = {}) {
    return {maxRetries, std::move(makePromise), std::move(retryErrorChecker), std::move(retryErrorLogger)};
}

template <class T, class E>
Config<T, E> Make(PromiseMakerWithoutHandler<T, E> makePromise, RetryErrorChecker<E> retryErrorChecker,
                  int maxRetries = DefaultMaxRetries, RetryErrorLogger<E> retryErrorLogger = {}) {
    return {maxRetries, [make = std::move(makePromise)](IRoutineHandler&) { return make(); },
            std::move(retryErrorChecker), std::move(retryErrorLogger)};
}

/// Runs the attempts in a routine on `handler`. The result is that of the last attempt.
template <class T, class E>
std::shared_ptr<Promise<T, E>> Execute(IRoutineHandler& handler, Config<T, E> config) {
    const auto attempts = [](IRoutineHandler* handler, Config<T, E> config,
                             std::shared_ptr<Deferred<T, E>> result) -> Routine {
        for (int retries = 0; result->Pending(); ++retries) {
            const auto attempt = config.makePromise(*handler);
            co_await WaitForPromise({attempt});
            if (attempt->Resolved()) {
                result->Resolve(attempt->Value());
            } else if (retries > config.maxRetries || !config.retryErrorChecker(attempt->Error())) {
                result->Reject(attempt->Error());
            } else if (config.retryErrorLogger) {
                config.retryErrorLogger(attempt->Error());
            }
        }
    };
    const auto result = std::make_shared<Deferred<T, E>>();
    handler.StartRoutine(attempts(&handler, std::move(config), result));
    return result;
}

} // namespace VORN::Retriable

/*
 * Carries one question through its life, together with its callback, cancellation source and
 * clock. `BaseService` calls `OnSent` when it starts an attempt, then `OnResponse` to finish, or
 * `Retry` to put the request back to `Inactive` for another attempt.
 */
#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "core/Time.h"

namespace VORN::Ads {

// `BaseService` starts the request at the head of its queue only while it is `Inactive`, which
// keeps a pending one from being sent twice.
enum class RequestStatus { Inactive, Pending, Finished };

/// Measures real time as the frames tell it. Runs from construction.
class FrameStopwatch {
public:
    void Restart() { _start = Time::RealTime(); }
    double ElapsedSeconds() const { return Time::RealTime() - _start; }
    // Truncates: 1.2349 seconds gives 1234.
    int64_t ElapsedMilliseconds() const { return static_cast<int64_t>(ElapsedSeconds() * 1000); }

private:
    double _start = Time::RealTime();
};

/// A question with a time limit and retries. Once cancelled it is never answered.
template <class TResponse>
class BaseServiceRequest {
public:
    static constexpr double MinTimeout = 0.5;

    // The timeout comes in whole seconds and is raised to at least `MinTimeout`: 0 becomes 0.5, 3
    // stays 3.
    BaseServiceRequest(const Delegate<TResponse>& response, CancellationSource tokenSource, int retries = 0,
                       int timeout = 0)
        : Retries(retries), Timeout(std::max<double>(timeout, MinTimeout)), _tokenSource(std::move(tokenSource)) {
        ResponseCallback.Add(response);
    }
    virtual ~BaseServiceRequest() = default;

    bool CheckCancel() const { return _tokenSource.IsCancellationRequested(); }
    void CancelRequest() const {
        // Has no effect on a request that is still waiting to be sent or is already finished.
        if (Status == RequestStatus::Pending)
            _tokenSource.Cancel();
    }
    double ElapsedSeconds() const { return _watch.ElapsedSeconds(); }
    bool CanRetry() const { return Retries > 0; }

    void Retry() {
        if (!CanRetry())
            return;
        Status = RequestStatus::Inactive;
        // Counts repeats, not attempts: starting from 2, a request can be sent three times before
        // a time-out is reported to the callback.
        --Retries;
    }
    void OnSent() {
        Status = RequestStatus::Pending;
        // Restarted for each attempt, so time spent waiting in the queue does not count towards
        // the timeout.
        _watch.Restart();
    }
    void OnResponse(TResponse response) {
        Status = RequestStatus::Finished;
        // The response is taken by value, so the time is filled in on this copy before the
        // callback sees it.
        response.ElapsedTimeMS = _watch.ElapsedMilliseconds();
        ResponseCallback.Raise(response);
    }

    int Id = 0;
    int Retries;    ///< Attempts left after a time-out.
    double Timeout; ///< Seconds for each attempt.
    RequestStatus Status = RequestStatus::Inactive;
    Event<TResponse> ResponseCallback;

private:
    CancellationSource _tokenSource;
    FrameStopwatch _watch;
};

} // namespace VORN::Ads

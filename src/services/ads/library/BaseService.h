#pragma once

#include "core/Event.h"
#include "core/Task.h"
#include "core/Time.h"
#include "foundation/logging/Log.h"
#include "services/ads/library/BaseServiceRequest.h"
#include "services/ads/library/BaseServiceResponse.h"
#include "services/ads/library/ConcurrentRingBuffer.h"
#include "services/ads/library/ConcurrentRingBufferException.h"

#include <typeinfo>

namespace VORN::Ads {

/// Serves requests one at a time: starts one, polls it until it completes, times out or is cancelled, and answers from
/// `Update`. Must be owned by a shared pointer. Main thread only.
template <class TRequest, class TResponse>
class BaseService : public std::enable_shared_from_this<BaseService<TRequest, TResponse>> {
public:
    static constexpr double PollSeconds = 0.5;

    virtual ~BaseService() = default;

    void EnqueueRequest(Shared<TRequest> request) {
        request->Id = ++_idCounter;
        _requestQueue.push_back(std::move(request));
    }

    /// Throws `ConcurrentRingBufferException`, naming the service's own class, when the answers are not being taken.
    void EnqueueResponse(const TResponse& response) {
        if (_responseQueue.IsFull())
            throw ConcurrentRingBufferException(ClassName());
        _responseQueue.Enqueue(response);
    }

    /// Call it every frame; it works on every second.
    void Update() {
        if (std::exchange(_skip, !_skip))
            return;
        const std::optional<TResponse> response = _responseQueue.TryDequeue();
        if (response && !_requestQueue.empty() && _requestQueue.front()->Id == response->Id)
            Answer(*response);
        if (!_requestQueue.empty() && _requestQueue.front()->Status == RequestStatus::Inactive)
            SendAsync(_requestQueue.front());
    }

    Log Logger;

protected:
    virtual TResponse GenerateNewResponse(ResponseStatus status, int id) {
        TResponse response;
        response.Status = status;
        response.Id = id;
        return response;
    }
    virtual void OnStartRequest(TRequest& request) = 0;
    virtual bool IsRequestCompleted(TRequest& request) = 0;

private:
    void Answer(const TResponse& response) {
        const Shared<TRequest> request = _requestQueue.front();
        _requestQueue.pop_front();
        if (request->CheckCancel() || response.Status == ResponseStatus::Cancel)
            return;
        if (response.Status == ResponseStatus::Timeout && request->CanRetry()) {
            request->Retry();
            return _requestQueue.push_back(request);
        }
        try {
            request->OnResponse(response);
        } catch (const std::exception& error) {
            Logger.ErrorFormat("Exception in BaseService.Update function {0}, {1}", error.what(),
                               DescribeException(std::current_exception()));
        }
    }

    Task<> SendAsync(Shared<TRequest> request) {
        const auto self = this->shared_from_this();
        request->OnSent();
        ResponseStatus status = ResponseStatus::Cancel;
        try {
            status = co_await Poll(request);
        } catch (const std::exception&) {
            // A request that cannot be served ends like a cancelled one, and the queue moves on.
        }
        EnqueueResponse(GenerateNewResponse(status, request->Id));
    }

    /// The concrete service's name without its namespace, as a log reader knows it.
    std::string ClassName() const {
        const std::string name = Demangle(typeid(*this).name());
        const size_t scope = name.rfind("::", name.find('<'));
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    Task<ResponseStatus> Poll(Shared<TRequest> request) {
        co_await Yield();
        OnStartRequest(*request);
        while (!IsRequestCompleted(*request)) {
            co_await Delay(PollSeconds);
            if (request->CheckCancel())
                co_return ResponseStatus::Cancel;
            if (request->ElapsedSeconds() > request->Timeout)
                co_return ResponseStatus::Timeout;
        }
        co_return ResponseStatus::Success;
    }

    std::deque<Shared<TRequest>> _requestQueue; ///< The head is being served.
    ConcurrentRingBuffer<TResponse> _responseQueue{2};
    int _idCounter = 0;
    bool _skip = false;
};

} // namespace VORN::Ads

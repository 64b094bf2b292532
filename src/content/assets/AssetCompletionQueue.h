#pragma once

#include "content/assets/AssetRequest.h"

namespace VORN::Tarnox {

class AssetRequest;

/// Holds back what requests have to tell and to unload until the manager's pass of the frame.
class AssetCompletionQueue {
public:
    void RegisterDelayed(AssetRequest& request) { _delayedCompletion.Add(request); }
    void RegisterCompletion(AssetRequest& request) { _regularCompletion.Add(request); }
    void RegisterUnload(AssetRequest& request) { _regularUnload.Add(request); }
    /// What is registered during the pass waits for the next.
    void Process();
    /// Whether a client has an outcome still to hear.
    bool HasCompletions() const { return !_delayedCompletion.Pending.empty() || !_regularCompletion.Pending.empty(); }

private:
    struct Step {
        void Add(AssetRequest& request);

        void (AssetRequest::*Action)();
        std::vector<AssetRequest*> Pending;
        std::vector<AssetRequest*> Working;
    };

    Step _delayedCompletion{&AssetRequest::NotifyDelayedCompletions};
    Step _regularCompletion{&AssetRequest::NotifyCallers};
    Step _regularUnload{&AssetRequest::TryToUnload};
};

} // namespace VORN::Tarnox

#pragma once

#include "content/assets/AssetRequest.h"
#include "core/Event.h"
#include "ui/navigation/ViewConfig.h"

namespace VORN::Tarnox {

/// Turns a view's id into its asset, one request at a time.
class ViewConfigProvider : public Trackable {
public:
    /// Gets null when the view cannot be loaded.
    using OnDone = Delegate<Ref<ViewConfig>>;

    virtual ~ViewConfigProvider() = default;

    /// A later call drops the answer to an earlier one.
    virtual void LoadView(const std::string& id, OnDone onDone) = 0;
    virtual void UnloadView(const std::string& id) = 0;
    bool IsLoading() const { return Status == RequestStatus::Loading; }

    RequestStatus Status = RequestStatus::Idle;
};

} // namespace VORN::Tarnox

#pragma once

#include "core/OrderedMap.h"
#include "core/Ref.h"
#include "services/analytics/AnalyticsDataEvent.h"

namespace VORN::Tarnox {

class ViewConfig;

/// Counts the completed navigations to each view.
class SessionViewWatcher : public Trackable {
public:
    void StartSession();
    void Destroy();
    /// 0 for a view never seen, or for an empty id.
    int GetViewSeen(std::string_view viewId) const { return ViewSeen.ValueOr(viewId); }
    int GetViewSeen(const ViewConfig& config) const;

    OrderedMap<std::string, int> ViewSeen; ///< By view id.
};

} // namespace VORN::Tarnox

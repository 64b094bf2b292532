#pragma once

#include "core/Event.h"
#include "core/Ref.h"
#include "core/Task.h"

namespace VORN::Tarnox {

/// Fetches mail and hands out its rewards. Owned by `AppManagers`.
// TODO(mail): the manager itself; until then it answers as if the feature had nothing on.
class MailBoxManager : public Trackable {
public:
    Task<> FetchMail() { co_return; }
    void Initialize() {}
    int GetUnreadCount() const { return 0; }

    Event<> OnMailUpdated;
};

} // namespace VORN::Tarnox

// The conditions on the player's mail.

#include "meta/mail/MailBoxManager.h"
#include "records/AppManagers.h"
#include "records/requirements/RequirementsFactory.h"

namespace VORN::Tarnox {
namespace {

/// Holds while there is unread mail.
class RequirementHasAnyMail final : public AbstractRequirementInstance {
public:
    bool Validate() override { return AppManagers::MailBox().GetUnreadCount() > 0; }
};

VORN_REQUIREMENT(HasAnyMail, RequirementHasAnyMail);

} // namespace
} // namespace VORN::Tarnox

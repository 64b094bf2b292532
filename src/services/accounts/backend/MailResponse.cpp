#include "services/accounts/backend/MailResponse.h"

#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailResponse, RestResponse) {
    FIELD(Mailbox, SerializedAs("mail"));
}

} // namespace VORN::Tarnox

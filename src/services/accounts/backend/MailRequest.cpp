#include "services/accounts/backend/MailRequest.h"

#include "records/challenges/TopRunGroup.h"
#include "records/economy/RewardItemData.h"
#include "records/menus/Mail.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailRequest) {
    FIELD(ID, SerializedAs("id"));
}

} // namespace VORN::Tarnox

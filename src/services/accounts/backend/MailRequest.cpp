#include "services/accounts/backend/MailRequest.h"

#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailRequest) {
    FIELD(ID, SerializedAs("id"));
}

} // namespace VORN::Tarnox

/*
 * Builds a request from a mail by copying just its ID, and serializes that as "id".
 */
#include "services/accounts/backend/MailRequest.h"

#include "core/Reflect.h"
#include "records/menus/Mail.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

MailRequest MailRequest::From(const Mail& mail) {
    return {.ID = mail.ID};
}

VORN_REFLECT(MailRequest) {
    FIELD(ID, SerializedAs("id"));
}

} // namespace VORN::Tarnox

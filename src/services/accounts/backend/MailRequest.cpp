#include "services/accounts/backend/MailRequest.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(MailRequest) {
    FIELD(ID, SerializedAs("id"));
}

} // namespace VORN::Tarnox

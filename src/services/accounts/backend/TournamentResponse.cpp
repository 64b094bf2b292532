#include "services/accounts/backend/TournamentResponse.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(TournamentResponse, BaseResponse) {
    FIELD(group);
}

} // namespace VORN::Tarnox

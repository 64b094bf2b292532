#include "services/accounts/backend/SubmitChallengeScoresRequest.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

VORN_REFLECT(SubmitChallengeScoresRequest) {
    FIELD(Scores, SerializedAs("scores"));
}

} // namespace VORN::Tarnox

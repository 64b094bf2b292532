/*
 * Describes the unsent score to reflection, together with its date and metadata.
 */
#include "records/challenges/UnsubmittedScore.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

VORN_REFLECT(UnsubmittedScore) {
    FIELD(Score);
    FIELD(ScoreDate);
    FIELD(Metadata);
}

} // namespace VORN::Tarnox

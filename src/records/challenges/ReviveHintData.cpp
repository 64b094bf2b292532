/*
 * Defines the shared default instance, whose text keys come from the member initialisers.
 */
#include "records/challenges/ReviveHintData.h"

namespace VORN::Tarnox {

const ReviveHintData ReviveHintData::Default;

} // namespace VORN::Tarnox

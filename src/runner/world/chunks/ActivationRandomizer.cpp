/*
 * Draws once per call, whatever the outcome, and shows the object when the draw is below the
 * probability: at 0.5, a draw of 0.3 shows it and 0.7 hides it.
 */
#include "runner/world/chunks/ActivationRandomizer.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"

namespace VORN::Tarnox {

void ActivationRandomizer::ApplyRandomizer(VornRandom& random) {
    Owner().SetActive(random.Value() < _activationProbability);
}

VORN_REFLECT(ActivationRandomizer, ChunkRandomizer) {
    FIELD(_activationProbability);
}

} // namespace VORN::Tarnox

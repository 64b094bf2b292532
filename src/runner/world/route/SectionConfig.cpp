/*
 * Holds what sections share: starting a use, drawing its constraints, and measuring length from
 * the chunk templates. `MakeInstance` starts a use and clears the drawn constraint, and the first
 * `GetConstraints` call after it draws anew. Null templates count as length 0.
 */
#include "runner/world/route/SectionConfig.h"

#include "core/Reflect.h"
#include "foundation/random/VornRandom.h"
#include "runner/world/chunks/Chunk.h"
#include "runner/world/route/SectionInstance.h"

#include <algorithm>

namespace VORN::Tarnox {

SectionInstance SectionConfig::MakeInstance(VornRandom& random) {
    SectionInstance instance{GetIterator(), this};
    instance.Iterator->PrepareSection(random);
    _chosenBoundary = nullptr;
    return instance;
}

const ConstraintPair* SectionConfig::GetConstraints(VornRandom& random) {
    if (!_chosenBoundary && !_constraints.empty()) {
        // Points into `_constraints`, so that list must not change while the choice is held.
        _chosenBoundary = &random.RandomElement(_constraints);
    }
    return _chosenBoundary;
}

float SectionConfig::GetEstimatedLength() const {
    float length = 0;
    for (const Ref<Chunk>& chunk : GetChunkTemplates()) {
        length += chunk ? chunk->ExitAnchorWorldPosition().z : 0;
    }
    return length;
}

float SectionConfig::MaxSize() const {
    float longest = 0;
    for (const Ref<Chunk>& chunk : GetChunkTemplates()) {
        longest = std::max(longest, chunk ? chunk->Depth() : 0);
    }
    return longest;
}

VORN_REFLECT(SectionConfig, DataAsset) {
    FIELD(_constraints);
}

} // namespace VORN::Tarnox

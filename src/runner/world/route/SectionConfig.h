#pragma once

#include "runner/world/chunks/ConstraintPair.h"
#include "runner/world/route/IConstraintProvider.h"
#include "runner/world/route/ISectionIterator.h"
#include "runner/world/route/SectionInstance.h"
#include <memory>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class SectionConfig;

using ChunkTemplates = std::vector<Ref<Chunk>>;

/// Says which chunks make up one stretch of route, and what scenery stands beside it.
class SectionConfig : public DataAsset, public IConstraintProvider {
public:
    /// Begins a use.
    SectionInstance MakeInstance(VornRandom& random);
    /// Drawn once for each use; null when the section lists none.
    const ConstraintPair* GetConstraints(VornRandom& random) override;

    /// Forgets what it keeps between uses.
    virtual void Reset() {}
    /// Every chunk that it can place.
    virtual ChunkTemplates GetChunkTemplates() const = 0;
    virtual float GetEstimatedLength() const;
    /// The length that the scheduler books for it: that of its longest chunk.
    virtual float MaxSize() const;

protected:
    virtual std::unique_ptr<ISectionIterator> GetIterator() = 0;

private:
    VORN_REFLECTED;

    std::vector<ConstraintPair> _constraints;
    const ConstraintPair* _chosenBoundary = nullptr;
};

} // namespace VORN::Tarnox

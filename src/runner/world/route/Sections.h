#pragma once

#include "runner/world/chunks/Boundaries.h"

#include <memory>

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

class Chunk;
class SectionConfig;

using ChunkTemplates = std::vector<Ref<Chunk>>;

/// Hands out the chunks of one use of a section. The first is taken without asking `HasNextChunk`.
class ISectionIterator {
public:
    virtual ~ISectionIterator() = default;

    virtual Ref<Chunk> GetNextChunkTemplate(VornRandom& random) = 0;
    virtual bool HasNextChunk() const = 0;
    virtual void PrepareSection(VornRandom& random) {}
};

struct SectionInstance {
    std::unique_ptr<ISectionIterator> Iterator;
    Ref<SectionConfig> Config;

    bool IsValid() const { return Iterator != nullptr; }
};

/// Says what scenery may stand beside the chunks that it places.
class IConstraintProvider {
public:
    virtual const ConstraintPair* GetConstraints(VornRandom& random) = 0;

protected:
    ~IConstraintProvider() = default;
};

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

/// One of its chunks.
class SectionRandomOneConfig : public SectionConfig {
public:
    ChunkTemplates GetChunkTemplates() const override { return Chunks; }
    float GetEstimatedLength() const override { return MaxSize(); }
    virtual int GetNextIndex(VornRandom& random);

    ChunkTemplates Chunks;

protected:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

/// One of its two chunks, in turn from use to use.
class SectionAlternatingOneConfig final : public SectionRandomOneConfig {
public:
    void Reset() override { _nextIndex = -1; }
    int GetNextIndex(VornRandom& random) override;

private:
    int _nextIndex = -1;
};

/// All its chunks, in order.
class SectionSequentialConfig final : public SectionConfig {
public:
    ChunkTemplates GetChunkTemplates() const override { return Chunks; }

    ChunkTemplates Chunks;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

/// The prelude, if it has one, then all of the deck in a shuffled order.
class SectionDeckConfig final : public SectionConfig {
public:
    ChunkTemplates GetChunkTemplates() const override;

    Ref<Chunk> PreludeChunk;
    ChunkTemplates DeckChunks;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

/// Other sections, in order, under its own constraints.
class SectionCompositeConfig final : public SectionConfig {
public:
    void Reset() override;
    ChunkTemplates GetChunkTemplates() const override;
    float GetEstimatedLength() const override;
    float MaxSize() const override;

    std::vector<Ref<SectionConfig>> Sections;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

} // namespace VORN::Tarnox

/*
 * Declares a section built from other sections, which answers length and template queries by
 * asking each of them and combining the results.
 */
#pragma once

#include "engine/scene/Component.h"
#include "runner/world/route/ISectionIterator.h"
#include "runner/world/route/SectionConfig.h"

#include <memory>

namespace VORN::Tarnox {

/// Other sections, in order, under its own constraints.
class SectionCompositeConfig final : public SectionConfig {
public:
    void Reset() override;
    ChunkTemplates GetChunkTemplates() const override;
    float GetEstimatedLength() const override;
    // The sum over the sub sections, not the longest.
    float MaxSize() const override;

    std::vector<Ref<SectionConfig>> Sections;

private:
    std::unique_ptr<ISectionIterator> GetIterator() override;
};

} // namespace VORN::Tarnox

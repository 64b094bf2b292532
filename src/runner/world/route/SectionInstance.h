/*
 * Pairs a running iterator with the config it belongs to; a default-made instance has no iterator
 * and is invalid.
 */
#pragma once

#include "runner/world/route/ISectionIterator.h"

#include <memory>

namespace VORN::Tarnox {

class SectionConfig;

struct SectionInstance {
    std::unique_ptr<ISectionIterator> Iterator;
    Ref<SectionConfig> Config;

    bool IsValid() const { return Iterator != nullptr; }
};

} // namespace VORN::Tarnox

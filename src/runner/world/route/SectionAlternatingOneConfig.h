#pragma once

#include "runner/world/route/SectionRandomOneConfig.h"

namespace VORN {
class VornRandom;
}

namespace VORN::Tarnox {

/// One of its two chunks, in turn from use to use.
class SectionAlternatingOneConfig final : public SectionRandomOneConfig {
public:
    void Reset() override { _nextIndex = -1; }
    int GetNextIndex(VornRandom& random) override;

private:
    int _nextIndex = -1;
};

} // namespace VORN::Tarnox

#pragma once

#include <cstdint>
#include <memory>

#include "foundation/random/IMTRandomGen.h"

namespace VORN {

/// Logs every value of another source, to find where two runs part.
class LoggingRandomGen final : public IMTRandomGen {
public:
    explicit LoggingRandomGen(std::shared_ptr<IMTRandomGen> gen) : _gen(std::move(gen)) {}

    std::uint32_t NextUint() override;
    std::uint32_t Seed() const override { return _gen->Seed(); }
    int SeedIncrement() const override { return _gen->SeedIncrement(); }

private:
    std::shared_ptr<IMTRandomGen> _gen;
};

} // namespace VORN

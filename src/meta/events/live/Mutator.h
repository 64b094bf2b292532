#pragma once

#include <map>

#include "records/powers/MutatorData.h"

namespace VORN::Tarnox {

/// A change to the run that holds while its live event does.
class Mutator {
public:
    Mutator(MutatorKind kind, std::string id) : Kind(kind), ID(std::move(id)) {}
    virtual ~Mutator() = default;

    virtual void Enable() {}
    virtual void Disable() {}

    const MutatorKind Kind;
    const std::string ID;
};

} // namespace VORN::Tarnox

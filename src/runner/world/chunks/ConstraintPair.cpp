/*
 * Turns a pair into text, where a null side prints as an empty name, and reflects both sides.
 */
#include "runner/world/chunks/ConstraintPair.h"

#include "core/Reflect.h"

namespace VORN::Tarnox {

std::string ConstraintPair::ToString() const {
    return fmt::format("ConstraintPair: L: {} - R: {}", Left ? Left->Name() : "", Right ? Right->Name() : "");
}
VORN_REFLECT(ConstraintPair) {
    FIELDS(Left, Right);
}

} // namespace VORN::Tarnox

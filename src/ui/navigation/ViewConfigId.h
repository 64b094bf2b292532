#pragma once

#include <string>

namespace VORN::Tarnox {

/// The id of a view, in data that must not load the view. An id that no asset has fails the load.
struct ViewConfigId {
    std::string value;

    bool IsEmpty() const { return value.empty(); }
    bool operator==(const ViewConfigId&) const = default;
};

} // namespace VORN::Tarnox

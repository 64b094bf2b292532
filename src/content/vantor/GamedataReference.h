#pragma once

#include "core/DateTime.h"

namespace VORN::Vantor {

/// A symbolic reference with what it stands for.
struct GamedataReference {
    std::string ToString() const {
        return Reference + " " + Branch + "/" + Version + " (" + LastModified.ToString() + ")";
    }
    bool operator==(const GamedataReference&) const = default;

    std::string Reference;
    std::string Version;
    std::string Branch;
    DateTime LastModified;
};

} // namespace VORN::Vantor

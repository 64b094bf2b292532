#pragma once

#include "core/Attributed.h"

#include <vector>

// Marks on fields that shape a property panel. The game only stores them.

namespace VORN {

/// Shows the field only while another property has the reference value, or one of them.
struct VisibleIfAttribute : Attribute {
    explicit VisibleIfAttribute(std::string path, bool reference = true)
        : ConditionPropertyPath(std::move(path)), ReferenceBool(reference) {}
    VisibleIfAttribute(std::string path, int reference) : VisibleIfAttribute(std::move(path), std::vector{reference}) {}
    VisibleIfAttribute(std::string path, std::vector<int> references)
        : ConditionPropertyPath(std::move(path)), ReferenceInt(std::move(references)) {}

    std::string ConditionPropertyPath;
    bool ReferenceBool = false;
    std::vector<int> ReferenceInt;
};

} // namespace VORN

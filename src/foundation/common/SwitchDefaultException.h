#pragma once

#include "core/Exception.h"
#include "core/Format.h"

namespace VORN {

/// A `switch` met a value that it has no case for.
struct SwitchDefaultException : Exception {
    explicit SwitchDefaultException(const FormatArgument& missingValue)
        : Exception(Format("Add case for '{0}'.", missingValue)) {}

    [[noreturn]] static void Throw(const FormatArgument& missingValue) { throw SwitchDefaultException(missingValue); }
};

} // namespace VORN

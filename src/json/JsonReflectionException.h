#pragma once

#include "core/Exception.h"

namespace VORN {

/// A record that does not fit its description.
class JsonReflectionException : public Exception {
public:
    explicit JsonReflectionException(const std::string& message = "An error occurred in JSON reflection.")
        : Exception(message) {}
};

} // namespace VORN

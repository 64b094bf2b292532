#pragma once

#include "core/Exception.h"

namespace VORN {

/// A value that JSON cannot hold, or a misused batch.
class JsonSerializationException : public Exception {
public:
    explicit JsonSerializationException(const std::string& message = "Failed to serialize to JSON.")
        : Exception(message) {}
};

} // namespace VORN

#pragma once

#include "core/Exception.h"

namespace VORN {

/// A value that JSON cannot hold, or a misused batch.
class JsonSerializationException : public Exception {
public:
    explicit JsonSerializationException(const std::string& message = "Failed to serialize to JSON.")
        : Exception(message) {}
};

/// A record that does not fit its description.
class JsonReflectionException : public Exception {
public:
    explicit JsonReflectionException(const std::string& message = "An error occurred in JSON reflection.")
        : Exception(message) {}
};

/// A key that names no record, or more than one.
class JsonReferenceException : public Exception {
public:
    using Exception::Exception;
};

/// A text longer than its field's SerializedSizeLimit allows.
class SizeLimitException : public Exception {
public:
    using Exception::Exception;
};

} // namespace VORN

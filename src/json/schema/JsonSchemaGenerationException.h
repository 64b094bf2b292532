/*
 * The error for a schema that cannot be built, with a default message and, optionally, the
 * exception that caused it.
 */
#pragma once

#include "core/Exception.h"

namespace VORN {

class JsonSchemaGenerationException : public Exception {
public:
    explicit JsonSchemaGenerationException(std::string message = "Failed to generate JSON Schema.",
                                           std::exception_ptr inner = nullptr)
        : Exception(std::move(message), std::move(inner)) {}
};

} // namespace VORN

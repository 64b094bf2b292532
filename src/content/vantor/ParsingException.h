#pragma once

#include "content/vantor/VantorException.h"
#include "core/Exception.h"

namespace VORN::Vantor {

/// A document is not JSON for its record.
struct ParsingException : VantorException {
    explicit ParsingException(const std::exception_ptr& inner) : VantorException(ExceptionMessage(inner), inner) {}
};

} // namespace VORN::Vantor

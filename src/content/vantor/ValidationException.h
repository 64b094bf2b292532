#pragma once

#include "content/vantor/UnavailableException.h"

namespace VORN::Vantor {

/// A document was read, but is incomplete or does not have its hash.
struct ValidationException : UnavailableException {
    using UnavailableException::UnavailableException;
};

} // namespace VORN::Vantor

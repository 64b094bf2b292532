#pragma once

#include "content/vantor/VantorException.h"

namespace VORN::Vantor {

/// The document cannot be had from this source now.
struct UnavailableException : VantorException {
    using VantorException::VantorException;
};

} // namespace VORN::Vantor

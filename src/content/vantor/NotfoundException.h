/*
 * Tells a missing document from other failures, yet handlers of `UnavailableException` catch it
 * too.
 */
#pragma once

#include "content/vantor/UnavailableException.h"

namespace VORN::Vantor {

struct NotfoundException : UnavailableException {
    using UnavailableException::UnavailableException;
};

} // namespace VORN::Vantor

#pragma once

#include "core/Exception.h"

namespace VORN {

/// An operation that the object on hand does not provide at all, where `InvalidOperationException` says that it
/// cannot run in the object's present state.
struct NotImplementedException : Exception {
    using Exception::Exception;
};

} // namespace VORN

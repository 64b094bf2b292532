#pragma once

#include "core/Exception.h"

namespace VORN {

/// A key that names no record, or more than one.
class JsonReferenceException : public Exception {
public:
    using Exception::Exception;
};

} // namespace VORN

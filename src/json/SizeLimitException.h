#pragma once

#include "core/Exception.h"

namespace VORN {

/// A text longer than its field's SerializedSizeLimit allows.
class SizeLimitException : public Exception {
public:
    using Exception::Exception;
};

} // namespace VORN

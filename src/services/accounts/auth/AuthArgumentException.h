#pragma once

#include "core/Exception.h"

#include <string>

namespace VORN::Auth {

/// A setting of the account library's builders that cannot work, with the name of the argument at fault.
struct AuthArgumentException : ArgumentException {
    AuthArgumentException(std::string message, std::string paramName)
        : ArgumentException(std::move(message)), ParamName(std::move(paramName)) {}

    std::string ParamName; ///< As the builder names it, as "Endpoint".
};

} // namespace VORN::Auth

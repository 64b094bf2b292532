#pragma once

#include "core/Exception.h"

namespace VORN::Vantor {

/// Any failure of content delivery but those of the network itself (content/network/HttpRequester.h).
struct VantorException : Exception {
    using Exception::Exception;
};
/// The document cannot be had from this source now.
struct UnavailableException : VantorException {
    using VantorException::VantorException;
};
struct NotfoundException : UnavailableException {
    using UnavailableException::UnavailableException;
};
/// A document was read, but is incomplete or does not have its hash.
struct ValidationException : UnavailableException {
    using UnavailableException::UnavailableException;
};
/// A document is not JSON for its record.
struct ParsingException : VantorException {
    explicit ParsingException(const std::exception_ptr& inner) : VantorException(ExceptionMessage(inner), inner) {}
};

} // namespace VORN::Vantor

#pragma once

#include <string>

namespace VORN::Auth {

/// What the identity and refresh tokens share: how they show a token in a log.
namespace AuthTokenParts {

/// The two ends of a token, or nothing of one so short that they would give it away.
std::string Abbreviate(const std::string& token);

} // namespace AuthTokenParts
} // namespace VORN::Auth

#pragma once

#include "services/accounts/auth/AuthProviderCredentials.h"

namespace VORN::Auth {

struct RefreshRequest {
    std::string RefreshToken;
    std::string FBAccessToken;
};

/// The reply of every account endpoint, not yet checked.
struct StateResponse {
    std::string IdentityToken;
    int IdentityTokenTTL = 0; ///< Seconds.
    std::string RefreshToken;
    std::optional<AuthUser> User;
};

/// The account documents. Unlike the game's own JSON, reading is strict: a value of the wrong type, like a broken
/// text, throws `ParseException`. Unknown keys are skipped, and every key is written. Any thread may call.
namespace AuthJson {

std::string Serialize(const RefreshRequest& request);
std::string Serialize(const AuthProviderCredentials& credentials);
std::string Serialize(const AuthStoredIdentity& identity);
/// "null" reads as a reply without parts.
StateResponse DeserializeState(std::string_view text);
AuthStoredIdentity DeserializeIdentity(std::string_view text);

} // namespace AuthJson
} // namespace VORN::Auth

#pragma once

#include "services/accounts/auth/AuthProviderCredentials.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/RefreshRequest.h"
#include "services/accounts/auth/StateResponse.h"

namespace VORN::Auth {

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

#pragma once

#include "services/accounts/auth/AuthProviderCredentials.h"
#include "services/accounts/auth/AuthStoredIdentity.h"
#include "services/accounts/auth/RefreshRequest.h"
#include "services/accounts/auth/StateResponse.h"

namespace VORN::Auth {

/// The account documents. Unlike the game's own JSON, reading is strict: a value of the wrong type, like a broken
/// text, throws `ParseException`. Unknown keys are skipped. Every key is written, compact, with text outside ASCII as
/// UTF-8 rather than escaped. Any thread may call.
namespace AuthJson {

std::string Serialize(const RefreshRequest& request);
std::string Serialize(const AuthProviderCredentials& credentials);
std::string Serialize(const AuthStoredIdentity& identity);
/// "null" reads as a reply without parts, which the caller refuses for want of a user.
StateResponse DeserializeState(std::string_view text);
/// "null", for the whole or for any record in it, throws `InvalidOperationException`, not wrapped: a stored identity
/// is a record, and a record in it may be left out but is never null.
AuthStoredIdentity DeserializeIdentity(std::string_view text);

} // namespace AuthJson

/// The account documents in the dialect of the game's requester (`Network::WriteJson`, `Network::ReadJson`). Holds
/// nothing; any thread may use `Instance`.
struct AuthJsonHttpSerializer {
    static const AuthJsonHttpSerializer Instance;

    template <class T>
    std::string Serialize(const T& value) const {
        return AuthJson::Serialize(value);
    }
    template <class T>
    T Deserialize(const std::string& text) const;
};

inline const AuthJsonHttpSerializer AuthJsonHttpSerializer::Instance{};

template <>
inline StateResponse AuthJsonHttpSerializer::Deserialize<StateResponse>(const std::string& text) const {
    return AuthJson::DeserializeState(text);
}
template <>
inline AuthStoredIdentity AuthJsonHttpSerializer::Deserialize<AuthStoredIdentity>(const std::string& text) const {
    return AuthJson::DeserializeIdentity(text);
}

} // namespace VORN::Auth

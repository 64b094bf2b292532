#pragma once

#include "server/Routes.h"

#include <iosfwd>

namespace VORN::Server {

/// The id of the user whose bearer token the request carries. Answers 401 for any other request.
std::string Authenticate(const Request& request);
/// Whether `Authenticate` would find the request's bearer token good now.
bool IsSignedIn(const Request& request);

/// Ends the user's sessions, all but the one that signed `request`: their refresh and identity tokens stop working. An
/// erasure ends them, and keeps the one that asked, so that its install learns that the erasure is done.
void EndOtherSessions(const Request& request, const std::string& user);

/// An account at a sign-in provider, as the provider vouches for it.
struct ProviderAccount {
    std::string Provider; ///< "facebook" or "play".
    std::string Id;
    std::string Name;
    std::string Picture;
};

/// The account behind a credential that the provider issued: a Facebook access token, or a Play Games code, which is
/// good once and for ten minutes. Empty for any other.
std::optional<ProviderAccount> RedeemProviderCredential(Database& db, const std::string& provider,
                                                        const std::string& credential);
/// Deletes the provider accounts linked to a user, with their tokens and codes.
void ForgetProviderAccounts(Database& db, const std::string& user);

/// Counts an account about to be made for a client at `address`: each may keep a profile, so no address makes more
/// than 100 within ten minutes. Gives the seconds until it may make another, 0 when it may make this one. Kept in
/// memory: a restart forgets the counts. Thread-safe.
int64_t StartRegistration(const std::string& address);
/// Uncounts the last that `StartRegistration` counted for `address`, when its account was not made after all.
void WithdrawRegistration(const std::string& address);

/// 429, with the seconds to wait in `Retry-After`.
Response TooManyTries(std::string message, int64_t wait);

/// A new secret for a client. Keep only its `TokenHash`.
std::string NewToken();
std::string TokenHash(std::string_view token);

/// Declares, beside a family's routes, what the family keeps about a user, so that the user can have it exported and
/// erased.
class PersonalData {
public:
    using Exporter = nlohmann::json (*)(Database& db, const std::string& user);
    using Eraser = void (*)(Database& db, const std::string& user);

    /// `name` is the member of the export.
    PersonalData(std::string name, Exporter exporter, Eraser eraser);

    static nlohmann::json ExportAll(Database& db, const std::string& user);
    /// The same document as `ExportAll`'s, written a family at a time, so that only one family's part is held at once.
    static void WriteAll(Database& db, const std::string& user, std::ostream& out);
    static void EraseAll(Database& db, const std::string& user);

private:
    std::string _name;
    Exporter _export;
    Eraser _erase;
};

} // namespace VORN::Server

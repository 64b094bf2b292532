#include "services/accounts/auth/AuthProvider.h"

#include "core/Text.h"

namespace VORN::Auth {

const AuthProvider AuthProvider::Facebook = "facebook";
const AuthProvider AuthProvider::Gamecenter = "gamecenter";
const AuthProvider AuthProvider::Play = "play";
const AuthProvider AuthProvider::Apple = "apple";
const AuthProvider AuthProvider::Amazon = "amazon";

AuthProvider::AuthProvider(std::string_view id) : ID(ToLower(id)) {}

} // namespace VORN::Auth

#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace VORN::Server {

/// A promo code as the operator adds it. A player redeems each code once.
struct PromoCode {
    std::string Code;                 ///< 1 to 64 printable characters, without spaces.
    std::vector<std::string> Rewards; ///< Each "TYPE:ID:VALUE"; at least one.
    std::string Expires;              ///< ISO 8601 with its zone; empty for never.
    std::string Platform;             ///< "google" or "ios" for only that one; empty for all.
};

/// A code that the operator may not add, or one that is not there to remove. Nothing is changed.
struct PromoRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// For a server that runs on this data folder now or later. A code added again replaces the earlier one, and keeps
/// who has redeemed it.
void AddPromoCode(const std::filesystem::path& dataFolder, const PromoCode& code);
/// One JSON line for each code, in the order added, with the users who redeemed it.
std::vector<std::string> ListPromoCodes(const std::filesystem::path& dataFolder);
/// Also forgets who redeemed it.
void RemovePromoCode(const std::filesystem::path& dataFolder, const std::string& code);

} // namespace VORN::Server

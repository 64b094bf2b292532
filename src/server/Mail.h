#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace VORN::Server {

/// What the operator sends. Everything that the player sees is text, for the game to localize if it is a key.
struct OutgoingMail {
    std::string To; ///< A user's id, or "all" for every account, also those made later.
    std::string Header;
    std::string Body;
    std::string Link;                     ///< An http or https address; empty for none.
    std::string LinkLabel;                ///< Required with a link.
    std::vector<std::string> Attachments; ///< Each "TYPE:ID:VALUE", TYPE a reward type's name and VALUE at least 1.
    std::string Expires;                  ///< ISO 8601 with its zone; empty for never.
    std::string Keep;                     ///< "", "after-read" or "until-expired": what reading does.
    std::string Icon;                     ///< An image asset id for the inbox.
    std::string ImageUrl;                 ///< An https or http address.
    std::string ImageSize;                ///< "WxH" in pixels, with an image.
};

/// A mail that the operator may not send. Nothing is stored.
struct MailRefused : std::runtime_error {
    using std::runtime_error::runtime_error;
};
/// The mail names a user that the server does not know. Nothing is stored.
struct UnknownUser : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Stores the mail for a server that runs on this data folder now or later, and gives its id.
std::string SendMail(const std::filesystem::path& dataFolder, const OutgoingMail& mail);
/// One JSON line for each mail, oldest first, with each player's state; only those that reach `to` when given.
std::vector<std::string> ListMail(const std::filesystem::path& dataFolder, const std::optional<std::string>& to);

} // namespace VORN::Server

#pragma once

#include <filesystem>
#include <string>

namespace VORN::Server {

/// What the operator publishes: a client manifest together with the game-data set that it names.
struct Release {
    /// Holds client/manifest.json and gamedata/, as `tarnox-pack` writes them to builtin/vantor/.
    std::filesystem::path Folder;
    std::string Variant = "default";  ///< Only clients in this variant of an experiment get the manifest.
    std::string Reference = "master"; ///< The symbolic name that stands for the set from now on.
};

/// Stores the release, for a server that runs on this data folder now or later, and gives the set's key. Throws,
/// having changed nothing, when a file is missing or does not match its hash.
std::string Publish(const std::filesystem::path& dataFolder, const Release& release);

} // namespace VORN::Server

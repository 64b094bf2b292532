#pragma once

#include <filesystem>

namespace VORN::Server {

/// Copies the promotion media of `folder` (one folder a game) into the server's "cdn/promo/", where the "cdn"
/// family serves them: only files that are missing there or differ. Gives how many were copied. Throws when
/// `folder` is no folder.
int PublishMedia(const std::filesystem::path& dataFolder, const std::filesystem::path& folder);

} // namespace VORN::Server

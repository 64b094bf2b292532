#pragma once

#include "content/vantor/ClientManifest.h"
#include "core/Ref.h"

/// Reads the client manifest's free-form settings. Without a manifest, or without the key, each gives the fallback.
namespace VORN::Tarnox::ManifestExtensions {

std::string GetMetadata(const Shared<Vantor::ClientManifest>& manifest, const std::string& key, std::string fallback);

/// For `int`, `float` and `bool`. A text that is no such value is logged, and gives the fallback too.
template <class T>
    requires std::is_arithmetic_v<T>
T GetMetadata(const Shared<Vantor::ClientManifest>& manifest, const std::string& key, T fallback);

} // namespace VORN::Tarnox::ManifestExtensions

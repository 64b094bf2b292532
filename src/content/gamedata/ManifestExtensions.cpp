/*
 * Looks settings up in the manifest's metadata, which is all text, and converts them to the type
 * of the fallback.
 */
#include "content/gamedata/ManifestExtensions.h"

#include "core/EngineLog.h"
#include "core/Text.h"

namespace VORN::Tarnox::ManifestExtensions {
namespace {

// Chooses the parser at compile time. The last branch takes every type other than `bool` and
// `int`, so a `double` would go through the float parser.
template <class T>
std::optional<T> TryParse(std::string_view text) {
    if constexpr (std::is_same_v<T, bool>)
        return TryParseBool(text);
    else if constexpr (std::is_same_v<T, int>)
        return TryParseInt(text);
    else
        return TryParseFloat(text);
}

} // namespace

std::string GetMetadata(const Shared<Vantor::ClientManifest>& manifest, const std::string& key, std::string fallback) {
    return manifest && manifest->Metadata.contains(key) ? manifest->Metadata.at(key) : std::move(fallback);
}

template <class T>
    requires std::is_arithmetic_v<T>
T GetMetadata(const Shared<Vantor::ClientManifest>& manifest, const std::string& key, T fallback) {
    if (!manifest || !manifest->Metadata.contains(key))
        return fallback;
    const std::string& text = manifest->Metadata.at(key);
    const std::optional<T> value = TryParse<T>(text);
    // A value such as "abc" read as an `int` is logged; a missing key has already returned without
    // a log line.
    if (!value)
        EngineLog::Info("Failed to parse metadata: " + key + " with value: " + text);
    return value.value_or(fallback);
}

// The template's body is in this file, so other files can link only to the types listed here.
template int GetMetadata(const Shared<Vantor::ClientManifest>&, const std::string&, int);
template float GetMetadata(const Shared<Vantor::ClientManifest>&, const std::string&, float);
template bool GetMetadata(const Shared<Vantor::ClientManifest>&, const std::string&, bool);

} // namespace VORN::Tarnox::ManifestExtensions

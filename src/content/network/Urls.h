#pragma once

#include <string>
#include <string_view>

namespace VORN::Network {

/// Whether it starts with "http://" or "https://", in any case. Ask before following an address that a server gave.
bool IsWebAddress(std::string_view url);

/// Percent-encodes text as one segment of a path. Throws `ArgumentException` for "." and "..".
std::string EscapeSegment(std::string_view segment);
/// The same for each part between slashes.
std::string EscapePath(std::string_view path);

/// Resolves a reference against an absolute address: "x" replaces the last segment of its path, and "/x" all of it.
std::string RelativeFromPath(std::string_view baseUri, std::string_view path);

} // namespace VORN::Network

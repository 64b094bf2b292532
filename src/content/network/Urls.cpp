#include "content/network/Urls.h"

#include "core/Exception.h"
#include "core/Text.h"

namespace VORN::Network {
namespace {

bool HasScheme(std::string_view reference) {
    const size_t delimiter = reference.find_first_of(":/?#");
    return delimiter != reference.npos && reference[delimiter] == ':';
}

std::string RemoveDotSegments(std::string_view absolutePath) {
    const std::vector<std::string> segments = Split(absolutePath.substr(1), '/');
    std::vector<std::string> kept;
    for (const std::string& segment : segments) {
        if (segment == ".." && !kept.empty())
            kept.pop_back();
        if (segment != "." && segment != "..")
            kept.push_back(segment);
        else if (&segment == &segments.back())
            kept.emplace_back();
    }
    return "/" + Join(kept, "/");
}

} // namespace

bool IsWebAddress(std::string_view url) {
    return EqualsIgnoreCase(url.substr(0, 7), "http://") || EqualsIgnoreCase(url.substr(0, 8), "https://");
}

std::string EscapeSegment(std::string_view segment) {
    if (segment == "." || segment == "..")
        throw ArgumentException("\"" + std::string(segment) + "\" cannot be part of an address.");
    return PercentEncode(segment);
}

std::string EscapePath(std::string_view path) {
    return Join(Split(path, '/'), "/", &EscapeSegment);
}

std::string RelativeFromPath(std::string_view baseUri, std::string_view path) {
    if (HasScheme(path))
        return std::string(path);
    const size_t authority = baseUri.find("://");
    if (authority == baseUri.npos)
        throw ArgumentException("The base address is not absolute.");
    if (path.starts_with("//"))
        return std::string(baseUri.substr(0, authority + 1)).append(path);

    const std::string_view base = baseUri.substr(0, baseUri.find_first_of("?#"));
    const std::string_view origin = base.substr(0, base.find('/', authority + 3));
    const std::string_view relative = path.substr(0, path.find_first_of("?#"));
    std::string merged(origin.size() < base.size() ? base.substr(origin.size()) : "/");
    if (relative.starts_with('/'))
        merged = relative;
    else if (!relative.empty())
        merged.replace(merged.rfind('/') + 1, merged.npos, relative);
    return std::string(origin).append(RemoveDotSegments(merged)).append(path.substr(relative.size()));
}

} // namespace VORN::Network

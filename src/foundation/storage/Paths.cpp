/*
 * Joins path parts with "/" and cleans names, putting "_" in place of characters that are not
 * allowed.
 */
#include "foundation/storage/Paths.h"

#include "core/Text.h"

namespace VORN::Paths {
namespace {

std::string Sanitize(std::string_view text, std::string_view invalid) {
    return VORN::Join(SplitAny(text, invalid), "_");
}

} // namespace

std::string Join(const std::vector<std::string>& parts) {
    return VORN::Join(parts, "/", [&](const std::string& part) {
        const std::string clean = Replace(Sanitize(part, InvalidPathCharacters), "\\", "/");
        // The first part, known by its address, keeps its leading slash so that a rooted path
        // stays rooted: {"/r/", "/a/"} gives "/r/a".
        return &part == &parts.front() ? TrimEnd(clean, "/") : Trim(clean, "/");
    });
}

std::string Filename(std::string_view filename) {
    return Sanitize(filename, InvalidFileCharacters);
}

} // namespace VORN::Paths

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Paths {

inline constexpr std::string_view InvalidPathCharacters{"\0", 1};
/// The backslash is legal in a file name, but Join() would make a separator of it.
inline constexpr std::string_view InvalidFileCharacters{"\0/\\", 3};

/// Joins with one "/" at each joint. Backslashes become "/" and invalid characters "_".
std::string Join(const std::vector<std::string>& parts);
/// Replaces each invalid character by "_".
std::string Filename(std::string_view filename);

} // namespace VORN::Paths

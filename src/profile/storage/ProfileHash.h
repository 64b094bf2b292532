#pragma once

#include <string>
#include <string_view>

namespace VORN::Tarnox {

/// The tag of a cloud copy: the SHA-1 of its bytes as 40 lower-case hexadecimal digits.
class ProfileHash {
public:
    static std::string CalculateHash(std::string_view bytes);
};

} // namespace VORN::Tarnox

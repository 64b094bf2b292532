#pragma once

#include <string>

namespace VORN::Tarnox {

struct LocalizationSettings {
    std::string DefaultLanguage = "en";       ///< Part of the format only: the fallback is always English.
    std::string PluralizationDelimiter = ";"; ///< Its first character separates plural forms; "," when empty.
};

} // namespace VORN::Tarnox

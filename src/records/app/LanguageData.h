#pragma once

#include "core/Ref.h"

#include <string>
#include <vector>

namespace VORN::Tarnox {

/// One language that the game offers: a row of `assets/texts/languages.yaml`, as packing writes it.
struct LanguageData {
    std::string Code; ///< The culture's name in lower case, such as "pt-br"; its text table is named after it.
    /// A `FontAssetConfiguration` for the glyphs that the display face lacks; empty when it has them all. An id that
    /// is not there keeps the language from loading, and the game goes on in English.
    std::string Font;
    /// The number of its plural rule, 0 to 19 but not 14: packing rejects another, and sizes its plural texts by it.
    int Plural = 1;
};

/// The packed table "languages": every language the game offers, in the order of the language screen.
struct LanguageTable {
    std::vector<Shared<LanguageData>> Languages;
};

} // namespace VORN::Tarnox

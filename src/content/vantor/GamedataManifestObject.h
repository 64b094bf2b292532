/*
 * Pairs a file name with a key; equality compares both, and the text form joins them, as in
 * "a.json/k1".
 */
#pragma once

#include <string>

namespace VORN::Vantor {

struct GamedataManifestObject {
    std::string ToString() const { return Filename + "/" + Key; }
    bool operator==(const GamedataManifestObject&) const = default;

    std::string Filename;
    std::string Key;
};

} // namespace VORN::Vantor

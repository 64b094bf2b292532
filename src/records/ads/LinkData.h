#pragma once

#include <string>

namespace VORN::Tarnox {

/// Where a promoted game is found.
struct LinkData {
    std::string Singular;        ///< The preferred link, an address; empty gives the Android one.
    std::string ViewAttribution; ///< An address told about each impression.
    std::string Android;         ///< The store address on Android.
    std::string IOS;             ///< The store address on iOS.
    std::string Amazon;          ///< The store address on Amazon devices.
    std::string SchemaId;        ///< The promoted game's link scheme, and its id in analytics.

    const std::string& GetLink() const { return Singular.empty() ? Android : Singular; }
};

} // namespace VORN::Tarnox

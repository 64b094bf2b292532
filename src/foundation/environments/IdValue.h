#pragma once

#include "core/Text.h"

#include <algorithm>
#include <array>
#include <string>

// The choices that an environment records for the build tools.

namespace VORN::Build {

/// A choice that files name by a text id, as {"id": "upload"}. `Kind` lists its members in All() and has a Default().
template <class Kind>
struct IdValue {
    /// The member of that id in any case, else the default.
    static Kind FromText(std::string_view text) {
        const auto all = Kind::All();
        const auto found = std::ranges::find_if(all, [&](const Kind& kind) { return EqualsIgnoreCase(kind.ID, text); });
        return found != all.end() ? *found : Kind::Default();
    }

    /// The member at that place in All(), else the default.
    static Kind FromIndex(int index) {
        const auto all = Kind::All();
        return index >= 0 && index < std::ssize(all) ? all[static_cast<size_t>(index)] : Kind::Default();
    }

    /// -1 when this is not a member.
    int Index() const {
        const auto all = Kind::All();
        const auto found = std::ranges::find(all, ID, &IdValue::ID);
        return found != all.end() ? static_cast<int>(found - all.begin()) : -1;
    }

    std::string ToString() const { return ID; }
    bool operator==(const IdValue&) const = default;

    std::string ID;
};

enum class iOSArchitectureEnum { None, ARM64, Universal };

} // namespace VORN::Build

#pragma once

#include "core/Task.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace VORN::CrossPromo {

/// Where promotion media may come from. Addresses come from downloaded game data, so a local file is read only inside
/// the built-in or the player's data folder, any other address only over http or https, and no more than
/// `MaxContentBytes` of it.
class ContentSource {
public:
    static constexpr std::size_t MaxContentBytes = 8 * 1024 * 1024; ///< Larger media fail as a content error.

    enum class Kind { Refused, LocalFile, Web };
    static Kind Classify(std::string_view address);

    /// The bytes, or an `IOException` whose message says why not. Web requests go through the promotion manager's
    /// requester.
    static Task<std::string> Fetch(std::string address);
};

} // namespace VORN::CrossPromo

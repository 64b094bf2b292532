#pragma once

#include <nlohmann/json_fwd.hpp>

#include <stdexcept>
#include <string>
#include <vector>

namespace VORN::Server {

/// A reward that the operator wrote wrongly; the message says which and why.
struct BadReward : std::invalid_argument {
    using std::invalid_argument::invalid_argument;
};

/// Rewards written "TYPE:ID:VALUE" (TYPE a reward type's name, VALUE a whole number of at least 1), as the list of
/// `{type, id, value}` that the game reads.
nlohmann::json ParseRewards(const std::vector<std::string>& rewards);

} // namespace VORN::Server

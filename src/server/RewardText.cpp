/*
 * Turns reward texts of the form TYPE:ID:VALUE into a JSON array of objects, and throws
 * `BadReward` at the first text that does not fit, so a caller never gets part of a list.
 */
#include "server/RewardText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include <nlohmann/json.hpp>

namespace VORN::Server {
namespace {

// Names must match exactly, including upper and lower case.
constexpr std::array RewardTypes = {"LootBox", "Currency", "Character", "Trophy",          "Hoverboard",
                                    "City",    "Upgrade",  "Powerup",   "SeasonHuntToken", "ScoreMultiplier"};

// Empty for text with anything around the digits, or a number beyond 64 bits.
std::optional<int64_t> WholeNumber(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

nlohmann::json ParseRewards(const std::vector<std::string>& rewards) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& reward : rewards) {
        // Splitting at the first and the last colon lets the id contain colons: "Currency:a:b:5"
        // gives the id "a:b" and the value 5. With a single colon both searches find the same
        // place, and the text is refused.
        const size_t first = reward.find(':');
        const size_t last = reward.rfind(':');
        if (first == std::string::npos || first == last)
            throw BadReward("a reward is TYPE:ID:VALUE, not " + reward);
        const std::string type = reward.substr(0, first);
        const std::string id = reward.substr(first + 1, last - first - 1);
        const auto value = WholeNumber(std::string_view(reward).substr(last + 1));
        if (std::ranges::find(RewardTypes, type) == RewardTypes.end())
            throw BadReward("there is no reward type " + type);
        if (id.empty())
            throw BadReward("a reward needs an id: " + reward);
        if (!value || *value < 1)
            throw BadReward("a reward's value is a whole number of at least 1: " + reward);
        list.push_back({{"type", type}, {"id", id}, {"value", *value}});
    }
    return list;
}

} // namespace VORN::Server

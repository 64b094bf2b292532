#pragma once

#include "records/profile/ModelBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The trophies that the player has earned. A set is a list of trophy ids.
class TrophiesModel : public ModelBase {
public:
    static constexpr std::string_view FilePath = "trophies.json";

    std::string_view Identifier() const override { return "trophies"; }
    std::string_view FileName() const override { return FilePath; }

    void AddTrophy(std::string_view id);
    void RemoveTrophy(std::string_view id);
    void RemoveTrophySet(const std::vector<std::string>& set);

    bool IsSetComplete(const std::vector<std::string>& set) const {
        return CountEarnedTrophies(set) == std::ssize(set);
    }
    /// For each id, whether it is earned.
    std::vector<bool> CheckTrophySet(const std::vector<std::string>& set) const;
    int CountEarnedTrophies(const std::vector<std::string>& set) const;
    std::vector<std::string> GetMissingTrophies(std::vector<std::string> set) const;

    std::vector<std::string> TrophiesEarned; ///< Trophy ids, each once; a merge keeps the union.

private:
    bool IsEarned(std::string_view id) const;
};

} // namespace VORN::Tarnox

/*
 * Keeps the list of earned trophy ids and answers questions about sets of them, each answer
 * resting on the exact, linear search in IsEarned().
 */
#include "records/events/TrophiesModel.h"

#include "core/Reflect.h"
#include "json/SerializedAs.h"

#include <algorithm>

namespace VORN::Tarnox {

bool TrophiesModel::IsEarned(std::string_view id) const {
    return std::ranges::find(TrophiesEarned, id) != TrophiesEarned.end();
}

// A known id is not added again, which keeps each id in the list once; NotifyChanges() runs either
// way.
void TrophiesModel::AddTrophy(std::string_view id) {
    if (!IsEarned(id))
        TrophiesEarned.emplace_back(id);
    NotifyChanges();
}

void TrophiesModel::RemoveTrophy(std::string_view id) {
    if (const auto found = std::ranges::find(TrophiesEarned, id); found != TrophiesEarned.end())
        TrophiesEarned.erase(found);
    NotifyChanges();
}

void TrophiesModel::RemoveTrophySet(const std::vector<std::string>& set) {
    for (const std::string& id : set)
        std::erase(TrophiesEarned, id);
    NotifyChanges();
}

std::vector<bool> TrophiesModel::CheckTrophySet(const std::vector<std::string>& set) const {
    std::vector<bool> earned;
    for (const std::string& id : set)
        earned.push_back(IsEarned(id));
    return earned;
}

// An id listed twice in the set counts twice, so IsSetComplete() can compare with the set's size:
// {a, a} with a earned gives 2 of 2. An empty set counts as complete.
int TrophiesModel::CountEarnedTrophies(const std::vector<std::string>& set) const {
    return static_cast<int>(std::ranges::count_if(set, [this](const std::string& id) { return IsEarned(id); }));
}

std::vector<std::string> TrophiesModel::GetMissingTrophies(std::vector<std::string> set) const {
    std::erase_if(set, [this](const std::string& id) { return IsEarned(id); });
    return set;
}

VORN_REFLECT(TrophiesModel, ModelBase) {
    FIELD(TrophiesEarned, SerializedAs("trophiesEarned"));
}

} // namespace VORN::Tarnox

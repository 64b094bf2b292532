#pragma once

#include "profile/storage/ProfileProvider.h"

namespace VORN::Tarnox {

class IProfileEventsState;
class ModelMigrators;
struct ProfileLegacy;
struct ProfileLegacyState;

class ProfileLegacyModelMigrator {
public:
    static constexpr const char* LastUnlockedTierSeen = "SeasonHunt.LastUnlockedTierSeen";

    /// The old file held several models in their first stored shape, which `migrators` knows. Its word hunt counted
    /// words, which `events` turns into days, and its character hunt occurrences, which it turns into their start.
    /// The last tier seen was kept apart from the old file, so it is read once, as the profile is set up.
    ProfileLegacyModelMigrator(const ModelMigrators& migrators, const IProfileEventsState& events);

    Shared<ProfileModel> From(const ProfileLegacy& legacyProfile) const;
    /// Of an old cloud document. Its consent model is a blank one, which no merge takes anything from.
    Shared<ProfileModel> From(const ProfileLegacyState& legacyState) const;

private:
    template <class Model, class Stored>
    Shared<Model> Migrate(const Shared<Stored>& stored) const;
    void ApplyPossessions(const ProfileLegacyState& state, ProfileModel& profile) const;
    void ApplyEvents(const ProfileLegacyState& state, ProfileModel& profile) const;

    const ModelMigrators& _migrators;
    const IProfileEventsState& _events;
    int _lastSeasonTokenTierSeen;
};

} // namespace VORN::Tarnox

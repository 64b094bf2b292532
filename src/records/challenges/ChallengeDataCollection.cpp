#include "records/challenges/ChallengeDataCollection.h"

#include "core/Reflect.h"
#include "core/Text.h"
#include "foundation/collections/FindRecord.h"
#include "records/content/KeyReference.h"
#include "json/SerializedAs.h"
#include "json/schema/RequiredAttribute.h"
#include "json/schema/ValidatableDataAttribute.h"

namespace VORN::Tarnox {

void ChallengeDataCollection::RegisterReferences() const {
    TypedKeyReferences::CreateEntry<ChallengeSetEntry>().Register([entries = ChallengeDefinitions] { return entries; });
    TypedKeyReferences::CreateEntry<EliteChallenge>().Register(
        [elites = EliteChallenges]() -> const auto& { return elites; });
}

Shared<ChallengeData> ChallengeDataCollection::GetById(std::string_view challengeId) const {
    return FindRecord(Challenges, [&](const auto& challenge) { return EqualsIgnoreCase(challenge.Id, challengeId); });
}

VORN_REFLECT(ChallengeDataCollection) {
    type.Attribute(ValidatableDataAttribute());
    FIELD(Common, SerializedAs("common"), RequiredAttribute());
    FIELD(ChallengeUiCategories, SerializedAs("uiCategories"), RequiredAttribute());
    FIELD(EliteChallenges, SerializedAs("eliteChallenges"), RequiredAttribute());
    FIELD(Challenges, SerializedAs("challenges"), RequiredAttribute());
    FIELD(ChallengeDefinitions, SerializedAs("challengeDefinitions"));
}

} // namespace VORN::Tarnox

/*
 * Turns a hand-set test player into the user data that ad code takes.
 */
#include "services/ads/library/UserDataSet.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "core/Text.h"

namespace VORN::Ads {

const AdUserData& UserDataSet::Data() {
    // Later edits to the fields do not reach data already built, and its id and creation time stay
    // as they were first made.
    if (!_data)
        _data = {RandomUserId(), Level, Age, NumberOfIAPs, Consent, DateTime::Now(), GenerateCustomPropertiesDict()};
    return *_data;
}

AdUserData::Parameters UserDataSet::GenerateCustomPropertiesDict() const {
    AdUserData::Parameters parameters;
    // A key listed twice keeps its later value: level=1 followed by level=2 gives 2.
    for (const auto& [key, value] : CustomProperties)
        parameters[key] = value;
    return parameters;
}

std::string UserDataSet::RandomUserId() {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(8, ' ');
    for (char& letter : id)
        letter = Alphabet[EngineRandom::Range(0, static_cast<int>(Alphabet.size()))];
    return id;
}

VORN_REFLECT(UserDataSet) {
    FIELDS(Name, Level, Age, Consent, NumberOfIAPs, CustomProperties);
}

} // namespace VORN::Ads

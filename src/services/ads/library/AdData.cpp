/*
 * Turns the records about the player and an impression into parameters, log text and test data.
 * ConsentGiven feeds both the parameters and the text, so the age limit applies in each. A
 * UserDataSet builds its player on first use and hands out the same one afterwards.
 */
#include "services/ads/library/AdData.h"

#include "core/EngineRandom.h"
#include "core/Reflect.h"
#include "core/Text.h"

namespace VORN::Ads {

AdUserData::Parameters AdUserData::AllCustomParameters() const {
    Parameters all = ClientCustomParameters;
    // Written after the copy, so consent replaces any game parameter under the same key. It is
    // stored as text, not as a bool: a player aged 12 who agreed gets "false", since ConsentGiven
    // needs 13.
    all[CustomParamKeyConsent] = ParameterText(ConsentGiven());
    return all;
}

std::string AdUserData::ParameterText(const Parameter& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return std::visit([](const auto& held) { return Format("{0}", held); }, value);
}

bool AdUserData::Validate(const Log& logger) const {
    bool isValid = true;
    const auto require = [&](bool holds, const char* message) {
        if (!holds)
            logger.Error(message);
        // There is no short circuit, so later checks still run and log after a failure.
        isValid &= holds;
    };
    require(!UserId.empty(), "UserId cannot be empty or null");
    require(Level >= 0, "Level cannot be less than 0");
    require(Age >= 0 && Age <= 200, "Age must be between 0 and 200");
    require(NumberOfIAPs >= 0, "NumberOfIAPs cannot be less than 0");
    return isValid;
}

std::string AdUserData::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : AllCustomParameters())
        entries.push_back(Format("{0} : {1}", key, ParameterText(value)));
    return Format("[ Ad User Id (Profile Id): {0}, Level: {1}, ConsentGiven: {2}, Age: {3}, NumberofIAPS: {4}, "
                  "UserCreationDate: {5}, CustomParameters: [{6}] ]",
                  UserId, Level, ConsentGiven(), Age, NumberOfIAPs, UserCreationDate.ToString(), Join(entries, ","));
}

const AdUserData& UserDataSet::Data() {
    // The values go in by position and must follow the member order of AdUserData; Level, Age and
    // NumberOfIAPs are all int, so a swap would still compile. Later edits to the set don't reach
    // the built data.
    if (!_data)
        _data = {RandomUserId(), Level, Age, NumberOfIAPs, Consent, DateTime::Now(), GenerateCustomPropertiesDict()};
    return *_data;
}

AdUserData::Parameters UserDataSet::GenerateCustomPropertiesDict() const {
    AdUserData::Parameters parameters;
    // A repeated key keeps its last value.
    for (const auto& [key, value] : CustomProperties)
        parameters[key] = value;
    return parameters;
}

std::string UserDataSet::RandomUserId() {
    constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id(8, ' ');
    // The 62 characters have indices 0 to 61, so this relies on Range leaving out its upper bound.
    for (char& letter : id)
        letter = Alphabet[EngineRandom::Range(0, static_cast<int>(Alphabet.size()))];
    return id;
}

std::string ImpressionData::ToString() const {
    // An absent number prints as nothing, which sets it apart from a reported 0.
    const auto text = [](const auto& number) { return number ? Format("{0}", *number) : std::string(); };
    return "ImpressionData{" +
           Format("auctionId='{0}', adUnit='{1}', country='{2}', ab='{3}', segmentName='{4}', placement='{5}', "
                  "adNetwork='{6}', instanceName='{7}', instanceId='{8}', revenue={9}, precision='{10}', "
                  "lifetimeRevenue={11}, encryptedCPM='{12}', conversionValue={13}, adDisplayTimeMS={14}",
                  AuctionId, AdUnit, Country, Ab, SegmentName, Placement, AdNetwork, InstanceName, InstanceId,
                  text(Revenue), Precision, text(LifetimeRevenue), EncryptedCPM, text(ConversionValue),
                  AdDisplayTimeMS) +
           "}";
}

VORN_REFLECT(CustomUserDataProperty) {
    FIELDS(Key, Value);
}

// The built _data is left out, so the random id is not part of the reflected set.
VORN_REFLECT(UserDataSet) {
    FIELDS(Name, Level, Age, Consent, NumberOfIAPs, CustomProperties);
}

} // namespace VORN::Ads

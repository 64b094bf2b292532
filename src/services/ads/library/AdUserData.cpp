/*
 * Validates the player's data and turns it into parameters and log text. Whatever needs the full
 * parameter set goes through `AllCustomParameters`, which adds the effective consent to the game's
 * own entries.
 */
#include "services/ads/library/AdUserData.h"

#include "core/Reflect.h"
#include "core/Text.h"

namespace VORN::Ads {

AdUserData AdUserData::CopyOf(const AdUserData& other, Parameters customParams) {
    // The consent is stored as `ConsentGiven()` evaluates it: an age of 12 with a yes is copied as
    // a no, and raising the copy's age later does not bring the yes back.
    return {.UserId = other.UserId,
            .Level = other.Level,
            .Age = other.Age,
            .NumberOfIAPs = other.NumberOfIAPs,
            .ExplicitConsent = other.ConsentGiven(),
            .UserCreationDate = other.UserCreationDate,
            .ClientCustomParameters = std::move(customParams),
            .ForceCOPPAOnlyConfiguration = other.ForceCOPPAOnlyConfiguration};
}

AdUserData::Parameters AdUserData::AllCustomParameters() const {
    Parameters all = ClientCustomParameters;
    // Written after the copy, so a game parameter under the same key is replaced. The value is
    // held as text, not as a bool.
    all[CustomParamKeyConsent] = ParameterText(ConsentGiven());
    return all;
}

std::string AdUserData::ParameterText(const Parameter& value) {
    // Bools are handled apart to fix their text as `true` or `false`, whatever `Format` would
    // print.
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    return std::visit([](const auto& held) { return Format("{0}", held); }, value);
}

bool AdUserData::Validate(const Log& logger) const {
    bool isValid = true;
    // Does not stop at the first fault, so one call logs each failed check.
    const auto require = [&](bool holds, const char* message) {
        if (!holds)
            logger.Error(message);
        isValid &= holds;
    };
    require(!UserId.empty(), "UserId cannot be empty or null");
    require(Level >= 0, "Level cannot be less than 0");
    // Both ends are allowed: 0 and 200 pass, -1 and 201 fail.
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

} // namespace VORN::Ads

/*
 * Gathers facts about the build, device, account and player in two forms: a readable report and a
 * query for the support page. Build joins titled blocks, each made by its own helper through
 * Section, and GetQueryParameters picks a shorter set as encoded pairs. Both read the current
 * values afresh at each call and keep nothing. Besides the profile, both dereference the content
 * manifest, so it must have been loaded before either is called.
 */
#include "meta/menus/settings/CustomerSupportUserInfo.h"
#include "core/Culture.h"

#include "content/device/AppNetwork.h"
#include "content/gamedata/VantorHelperAsync.h"
#include "content/network/NetworkConnectionListener.h"
#include "content/vantor/ClientManifest.h"
#include "core/Format.h"
#include "core/Instance.h"
#include "core/Text.h"
#include "core/Type.h"
#include "meta/menus/notifications/DeviceNotificationsManager.h"
#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "profile/ProfileManager.h"
#include "records/AppCore.h"
#include "records/AppManagers.h"
#include "records/analytics/DataConsentModel.h"
#include "records/profile/IdentityModel.h"
#include "records/time/AppTime.h"
#include "services/accounts/AuthManager.h"

namespace VORN::Tarnox::CustomerSupportUserInfo {
namespace {

using Platform::Device;

/// The title, and below it the lines indented; an empty line stays empty.
std::string Section(std::string title, const std::vector<std::string>& lines) {
    // Each line brings its own leading break, and one more closes the block. Title A with the
    // lines b, an empty one and c gives "A\n\tb\n\n\tc\n".
    for (const std::string& line : lines)
        title += line.empty() ? "\n" : "\n\t" + line;
    return title + "\n";
}

// A language code that gives no culture becomes "Unknown", in the report as well as in the query.
std::string SystemLanguage() {
    const auto language = Culture::TryCreate(Device::Locale().Language);
    return language ? language->EnglishName() : "Unknown";
}

std::string SystemSection() {
    // The platform, the empty installer name and the install mode are fixed text; the version,
    // network and notification lines are read at the call.
    return Section("System Information",
                   {"VORN Version: " + AppCore::Version(), "Native Platform: Linux", "", "Installer Name: ",
                    "Install Mode: Unknown", "", "Network Status: " + ToText(AppCore::Network().IsAvailable()),
                    "Network Reachability: " + EnumName(AppCore::Network().CurrentNetworkStatus()), "",
                    "Device Notifications Status: " + EnumName(AppManagers::DeviceNotifications().GetState())});
}

std::string GameSection() {
    const VantorHelperAsync& content = VantorHelperAsync::Instance();
    const Vantor::ClientManifest& manifest = *content.Manifest;
    return Section("Game Information",
                   {"Native Client Version: " + AppCore::Version(), "Manifest Client Version: " + manifest.Version,
                    "Manifest GameData: " + manifest.Gamedata, "Manifest Platform: " + manifest.Platform,
                    "Experiment: " + content.Experiment.ToString()});
}

std::string DeviceSection() {
    return Section("Device Information",
                   {"Device Model: " + Device::Model(), "Device Name: " + Device::Name(), "Device Type: Desktop", "",
                    "Device OS Family: Linux", "Device OS: " + Device::OperatingSystem(), "",
                    "Graphics Device Name: " + Device::Graphics.Name, "Graphics Device Type: " + Device::Graphics.Api,
                    "", "Device Locale: " + Device::Locale().LanguageId(), "Device Language: " + SystemLanguage()});
}

std::string TimeSection() {
    const auto [zone, offset] = Device::StandardTimeZone();
    // The offset is in minutes. The sign is printed on its own, so the division works on the
    // absolute value: -210 becomes 210 and prints as -3:30, where dividing the signed number would
    // put a minus on both parts.
    const int minutes = std::abs(offset);
    return Section("Time Information", {fmt::format("Device TimeZone: {}, GMT {}{}:{}", zone, offset < 0 ? '-' : '+',
                                                    minutes / 60, minutes % 60),
                                        "Device Time: " + AppCore::Time().ClientTime().ToString(),
                                        "Server Time: " + AppCore::Time().ServerTime().ToString()});
}

std::string AuthSection() {
    const AuthManager& auth = AppManagers::Auth();
    // An empty user id is taken as offline, and the links are not looked at.
    if (auth.GetUserId().empty())
        return Section("Auth Information", {"No Information Available - User is offline"});
    std::vector<std::string> lines = {"User ID: " + auth.GetUserId()};
    if (auth.GetLinks().empty())
        lines.emplace_back("No Providers Connected");
    for (const Auth::AuthUserLink& link : auth.GetLinks())
        lines.insert(lines.end(), {Format("{0}: {1}", link.Provider, link.ID), ""});
    return Section("Auth Information", lines);
}

std::string UserSection(const IdentityModel& identity, const DataConsentModel& consent) {
    return Section("User Information",
                   {"Install Date: " + Platform::Preferences::GetString("dateOfInstall"),
                    "Account Creation Date: " + identity.CreationDate.ToString(),
                    "Migrated: " + ToText(identity.HasBeenMigratedFromMorve), "Profile ID: " + identity.ProfileID,
                    "Region: " + consent.Region, "Consent: " + EnumName(consent.Consent),
                    "Att: " + EnumName(consent.ATTAuthorizationStatus), "Age: " + ToText(consent.GetAge()), ""});
}

} // namespace

std::string Build() {
    const ProfileManager& profiles = AppManagers::Profiles();
    const ProfileModel& profile = *profiles.Current;
    // Each section already ends in a line break, so joining with one more leaves a blank line
    // between blocks. The order here is the order in the report.
    return Join(std::array{SystemSection(), GameSection(), DeviceSection(), TimeSection(), AuthSection(),
                           UserSection(*profile.Identity, *profile.DataConsent),
                           Section("Content Hash", {ToBase64(profiles.GenerateRemoteData(profile))})},
                "\n");
}

std::vector<std::string> GetQueryParameters() {
    std::vector<std::string> list;
    // Takes the value by copy, so replacing its spaces does not touch the profile or device
    // strings. "Some OS 1" becomes "Some_OS_1" before the encoding, which then has no spaces left
    // to escape. The id is not encoded and must therefore be plain text.
    const auto AddParameter = [&](const std::string& id, std::string value) {
        std::ranges::replace(value, ' ', '_');
        list.push_back(id + "=" + PercentEncode(value));
    };
    const ProfileModel& profile = *AppManagers::Profiles().Current;
    AddParameter("c", profile.DataConsent->IsConsentGiven() ? "true" : "false");
    AddParameter("p", AppCore::Platform);
    AddParameter("v", VantorHelperAsync::Instance().Manifest->Version);
    AddParameter("os", Device::OperatingSystem());
    AddParameter("m", Device::Model());
    AddParameter("l", SystemLanguage());
    AddParameter("r", profile.DataConsent->Region);
    AddParameter("pId", profile.Identity->ProfileID);
    // Offline the id is empty, and the entry is still sent, as "uId=".
    AddParameter("uId", AppManagers::Auth().GetUserId());
    AddParameter("a", ""); // The support page needs no sign-in, so the token stays out of the browser.
    return list;
}

// Has no leading '?' or '&'; the caller adds the one that fits its address.
std::string GetQueryParametersString() {
    return Join(GetQueryParameters(), "&");
}

} // namespace VORN::Tarnox::CustomerSupportUserInfo

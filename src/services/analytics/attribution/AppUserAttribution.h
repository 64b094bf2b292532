#pragma once

#include "core/Format.h"
#include "core/Text.h"
#include "foundation/logging/LogChannels.h"
#include "services/analytics/attribution/UserAttributionManager.h"

#include <concepts>

namespace VORN::Tarnox {

/// The game's side of attribution, as `AppCore::Instance().UserAttribution`: starts it with the profile's id and
/// consent, and keeps what deep links asked for until the feature concerned has cleared its key. Main thread only.
class AppUserAttribution : public Trackable {
public:
    using Data = UserAttribution::AttributionData;

    /// Needs an active profile. A failure is logged, and tried again whenever the connection comes back.
    void Initialize();
    void SetUserConsent(bool consent);

    /// Also calls it at once when data has already arrived.
    void RegisterToAttributionReceived(const Delegate<>& callback);
    bool HasAttribution(std::string_view key) const { return _hasReceivedData && _attributionData.contains(key); }
    /// The value under `key` as text, a number or a bool, read as the device's culture writes it. `value` is the
    /// type's default unless this answers true; a value that does not convert is logged.
    template <class T>
        requires std::same_as<T, std::string> || std::same_as<T, bool> || std::is_arithmetic_v<T>
    bool TryGetAttribution(std::string_view key, T& value) const;
    void ClearAttribution(std::string_view key) { _attributionData.erase(key); }
    /// Data stays present, only empty: a callback registered later is still called at once.
    void ClearAttributionData() {
        _attributionData.clear();
        _hasReceivedData = true;
    }
    /// For developers: as if a link had brought just this.
    void FakeTrigger(const Data& data);

    static bool CanOpenUrl(const std::string& schema) { return UserAttribution::Utils::ApplicationCanOpenUrl(schema); }
    static bool OpenUrl(const std::string& schema) { return UserAttribution::Utils::ApplicationOpenUrl(schema); }

    Event<> OnAttributionReceived;

private:
    static constexpr const char* PlayerPrefsDidRegister = "did_register";
    static constexpr const char* FirebaseStatusDisabledEventName = "firebase_disabled";
    static constexpr const char* FirebaseStatusParamName = "status";
    /// Holds a percent-encoded JSON object of further keys.
    static constexpr const char* SingularPassThroughKey = "_p";

    void TryToInitialize();
    void OnNetworkChanged(bool isAvailable);
    /// May come on another thread.
    static void OnTokenReceived(std::string token);
    void OnUserAttributionDataReceived(const Data& data);
    void UnpackPassThrough();
    void LogParseFailure(std::string_view key, const FormatArgument& value) const;
    static std::optional<int64_t> ParseInteger(std::string_view text);
    static std::optional<double> ParseNumber(std::string_view text);

    Log _logger = LogChannels::Engine("UserAttribution", LogLevel::All);
    Data _attributionData;
    bool _hasReceivedData = false;
};

/// For developers: strings that a debug build may fake as attribution. Nothing in the game reads it.
struct AppUserAttributionDebugSettings {
    OrderedMap<std::string, std::string> DebugStrings;
};

template <class T>
    requires std::same_as<T, std::string> || std::same_as<T, bool> || std::is_arithmetic_v<T>
bool AppUserAttribution::TryGetAttribution(std::string_view key, T& value) const {
    value = T();
    if (!HasAttribution(key))
        return false;
    const std::string& text = *_attributionData.Find(key);
    if constexpr (std::same_as<T, std::string>) {
        value = text;
        return true;
    } else {
        std::optional<T> converted;
        if constexpr (std::same_as<T, bool>) {
            converted = TryParseBool(text);
        } else if constexpr (std::integral<T>) {
            const std::optional<int64_t> number = ParseInteger(text);
            if (number && std::in_range<T>(*number))
                converted = static_cast<T>(*number);
        } else {
            if (const std::optional<double> number = ParseNumber(text))
                converted = static_cast<T>(*number);
        }
        if (!converted) {
            LogParseFailure(key, value);
            return false;
        }
        value = *converted;
        return true;
    }
}

} // namespace VORN::Tarnox

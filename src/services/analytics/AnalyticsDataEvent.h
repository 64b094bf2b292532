#pragma once

#include "core/Type.h"
#include "platform/AnalyticsSdk.h"

namespace VORN::Tarnox {

struct ProductData;

/// The kinds of product that analytics tells apart.
enum class AnalyticsProductType {
    None,
    Consumable,
    LootBox,
    Character,
    Outfit,
    Board,
    BoardAbility,
    City,
    Upgrade,
    Bundle
};
/// The kinds of spending that are no shop product.
enum class AnalyticsProgressActionType { Default, MissionSkip, Run, SeasonHuntSkip, CooldownSkip };

/// An event's name and its parameters in order. Each event of the catalogue (events/) derives from it and has a
/// `Configure` that fills it anew and returns it, so a send is one expression:
///
///     AppManagers::Analytics().LogEvent(MailReadEvent().Configure(id, header, hasAttachment));
class AnalyticsDataEvent {
public:
    /// Keys that several events share. Apart from the event's members, so that none hides a type of the same name.
    struct Keys {
        static constexpr const char* EventID = "event_id";
        static constexpr const char* Source = "source";
        static constexpr const char* Placement = "placement";
        static constexpr const char* Screen = "screen";
        static constexpr const char* Available = "available";
        static constexpr const char* Goal = "goal";
        static constexpr const char* GameNumber = "game_no";
        static constexpr const char* RunNumber = "run_no";
        static constexpr const char* SelectedCity = "selected_city";
        static constexpr const char* SeasonId = "season_id";
        static constexpr const char* PopupId = "popup_id";
        static constexpr const char* ScreenNumber = "screen_no";
        static constexpr const char* CurrencyType = "currency_type";
        static constexpr const char* CurrentyReceived = "currency_received";
        static constexpr const char* CurrencyBalanceAfter = "currency_balance_after";
        static constexpr const char* CurrencyBalanceAfterInRun = "currency_balance_after_in_run";
        static constexpr const char* SeasonHuntId = "season_hunt_id";
        static constexpr const char* SeasonHuntTokensRequired = "tokens_required";
        static constexpr const char* SeasonHuntRewardNumber = "reward_no";
        static constexpr const char* SeasonHuntTotalTokens = "total_tokens_required";
        static constexpr const char* SeasonHuntIsNextRewardTimegated = "next_reward_is_timegated";
        static constexpr const char* SeasonHuntIsPremium = "is_premium_track";
    };
    /// The id of a default outfit or board upgrade.
    static constexpr const char* DefaultProduct = "default";

    explicit AnalyticsDataEvent(std::string name) : Name(std::move(name)) {}

    AnalyticsDataEvent& Clear() {
        _parameters.clear();
        return *this;
    }

    /// Integers and booleans (1 or 0) are sent as integers, an enumeration by name, an empty optional as 0.
    template <class T>
    AnalyticsDataEvent& AddParameter(std::string key, const T& value) {
        if constexpr (std::is_integral_v<T>)
            _parameters.push_back({std::move(key), static_cast<int64_t>(value)});
        else if constexpr (std::is_floating_point_v<T>)
            _parameters.push_back({std::move(key), static_cast<double>(value)});
        else if constexpr (std::is_enum_v<T>)
            _parameters.push_back({std::move(key), EnumName(value)});
        else if constexpr (requires { value.has_value(); })
            AddParameter(std::move(key), value.value_or(typename T::value_type()));
        else
            _parameters.push_back({std::move(key), std::string(value)});
        return *this;
    }

    /// As they are sent: with a new "event_id" at the end.
    std::vector<Platform::AnalyticsParameter> GetParameters() const;
    /// 22 characters: the 16 bytes of a new GUID, in the GUID's native byte order, in Base64 without its padding.
    static std::string GenerateEventId();

    /// Whether a character product's main item is a character in its default outfit.
    static bool CheckIfCharacterIsDefault(const ProductData& product);
    /// Whether a board product's main item is the plain board: no upgrade part, or "default". "board." is an upgrade.
    static bool CheckIfHoverboardIsDefault(const ProductData& product);

    const std::string Name;

private:
    std::vector<Platform::AnalyticsParameter> _parameters;
};

} // namespace VORN::Tarnox

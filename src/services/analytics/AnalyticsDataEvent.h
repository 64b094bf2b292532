#pragma once

#include "core/Type.h"
#include "platform/AnalyticsSdk.h"

namespace VORN::Tarnox {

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
    /// 22 characters: 16 random bytes in Base64.
    static std::string GenerateEventId();

    const std::string Name;

private:
    std::vector<Platform::AnalyticsParameter> _parameters;
};

} // namespace VORN::Tarnox

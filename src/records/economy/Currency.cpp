#include "records/economy/Currency.h"

#include "core/EngineLog.h"
#include "core/Format.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "json/EnumAsString.h"
#include "json/IgnoreIfDefault.h"
#include "json/SerializedAs.h"
#include "json/schema/MinimumValueAttribute.h"
#include "json/schema/RequiredAttribute.h"

#include <map>
#include <mutex>

namespace VORN::Tarnox {

bool Currency::IsNormalCurrencyOrScoreBooster(Tarnox::CurrencyType type) {
    using enum Tarnox::CurrencyType;
    return type == Coins || type == Keys || type == ScoreBoosters || type == EventCoins;
}

CurrencyType Currency::ToCurrency(std::string_view text) {
    // Condition and patch texts name the same few currencies over and over; only a parse that worked is kept, so a
    // bad name is logged each time it is asked for.
    // Game data is read on workers, so the cache is shared between threads.
    static std::mutex lock;
    static std::map<std::string, Tarnox::CurrencyType, std::less<>> parsed;
    const std::scoped_lock guard(lock);
    if (const auto cached = parsed.find(text); cached != parsed.end())
        return cached->second;
    if (const auto type = TryParseEnum<Tarnox::CurrencyType>(text))
        return parsed.emplace(std::string(text), *type).first->second;
    EngineLog::Info(Format("Failed to parse currency {0}", text));
    return CurrencyType::None;
}

Shared<Currency> Currency::Parse(const JsonDict& json) {
    const std::string name = json.GetString("currencyType");
    if (const auto type = TryParseEnum<Tarnox::CurrencyType>(name))
        return New<Currency>(*type, json.GetInt("amount"), json.GetString("adPlacement"));
    FirebaseCrashlyticsWrapper::LogException(
        std::make_exception_ptr(ArgumentException(Format("'{0}' is no currency type.", name))));
    return nullptr;
}

std::string Currency::ToString() const {
    return Format("[Type: {0}, Amount: {1}]", CurrencyType, Value);
}

VORN_ENUM(CurrencyType, None, Coins, Keys, Hoverboards, HeadStarts, ScoreBoosters, EventCoins, Tickets, SprayCan,
          Boombox, Hat, Guitar, UFO);

VORN_REFLECT(Currency) {
    FIELD(CurrencyType, SerializedAs("currencyType"), EnumAsString(), RequiredAttribute(), IgnoreIfDefault());
    FIELD(Value, SerializedAs("value"), MinimumValueAttribute(0), IgnoreIfDefault());
    FIELD(AdPlacement, SerializedAs("adPlacement"));
}

} // namespace VORN::Tarnox

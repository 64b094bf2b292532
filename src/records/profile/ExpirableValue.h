#pragma once

#include "core/Format.h"
#include "core/OrderedMap.h"
#include "core/Reflect.h"
#include "json/IgnoreIfDefault.h"
#include "json/JsonFieldInfoModifierAttribute.h"
#include "json/SerializedAs.h"

namespace VORN::Tarnox {

enum class ExpirationType { None, Time, Runs };

/// Leaves out an enumeration's member 0, which `IgnoreIfDefault` does only for those written by name.
struct IgnoreIfNone : JsonFieldInfoModifierAttribute {
    void ModifyFieldInfo(JsonFieldInfo& fieldInfo) const override;
};

/// Something owned for good, until an instant or for some runs. Its model counts the runs and removes it.
template <class T>
struct ExpirableValue {
    T Value{}; ///< What is owned.
    /// Unix milliseconds for `Time`; runs left for `Runs`, where 0 or less has expired. Unread for `None`.
    int64_t ExpirationValue = 0;
    /// None for good; an unknown name reads as None. A time in the past has expired.
    Tarnox::ExpirationType ExpirationType = ExpirationType::None;

    bool IsPermanent() const { return ExpirationType == ExpirationType::None; }
    bool IsExpired(int64_t clientUnixTime) const {
        return (ExpirationType == ExpirationType::Time && clientUnixTime >= ExpirationValue) ||
               (ExpirationType == ExpirationType::Runs && ExpirationValue <= 0);
    }
    /// Milliseconds; -1 when permanent.
    int64_t RemainingTime(int64_t clientUnixTime) const {
        return IsPermanent() ? -1 : ExpirationValue - clientUnixTime;
    }

    void MakePermanent() {
        ExpirationType = ExpirationType::None;
        ExpirationValue = 0;
    }
    /// Uses up one run; false when the value does not count runs.
    bool ConsumeRun() {
        if (ExpirationType != ExpirationType::Runs)
            return false;
        --ExpirationValue;
        return true;
    }

    std::string ToString() const { return Format("{0} - {1} - {2}", Value, ExpirationType, ExpirationValue); }
    bool operator==(const ExpirableValue&) const = default;

    static void Describe(TypeBuilder<ExpirableValue>& type) {
        FIELD(Value, SerializedAs("value"));
        FIELD(ExpirationValue, SerializedAs("expirationValue"), IgnoreIfDefault());
        FIELD(ExpirationType, SerializedAs("expirationType"), IgnoreIfNone());
    }
};

namespace ExpirableFactory {

template <class T>
ExpirableValue<T> From(T value, ExpirationType expType, int64_t expValue) {
    return {std::move(value), expValue, expType};
}
template <class T>
ExpirableValue<T> Permanent(T data) {
    return From(std::move(data), ExpirationType::None, 0);
}
template <class T>
ExpirableValue<T> Runs(T data, int64_t runCount) {
    return From(std::move(data), ExpirationType::Runs, runCount);
}
template <class T>
ExpirableValue<T> Time(T data, int64_t endTimeUTC) {
    return From(std::move(data), ExpirationType::Time, endTimeUTC);
}

} // namespace ExpirableFactory

/// For converting models from before anything could expire: every value becomes a permanent one.
namespace ExpirableMigratorUtils {

template <class K, class T>
OrderedMap<K, ExpirableValue<T>> ToGenericExpirableDictionary(const OrderedMap<K, T>& dict) {
    OrderedMap<K, ExpirableValue<T>> wrapped;
    for (const auto& [key, value] : dict)
        wrapped[key].Value = value;
    return wrapped;
}

template <class T>
std::vector<ExpirableValue<T>> ToGenericExpirableList(const std::vector<T>& list) {
    std::vector<ExpirableValue<T>> wrapped;
    for (const T& value : list)
        wrapped.push_back(ExpirableFactory::Permanent(value));
    return wrapped;
}

} // namespace ExpirableMigratorUtils

} // namespace VORN::Tarnox

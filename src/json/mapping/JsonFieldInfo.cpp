/*
 * Finds a field's member in a JSON object, asks a referred record for its key, and enforces the
 * size limit on text.
 */
#include "json/mapping/JsonFieldInfo.h"

#include "core/Format.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "json/SizeLimitException.h"
#include "json/mapping/JsonClassInfo.h"

namespace VORN {

const JsonValue* JsonFieldInfo::ReadValue(const JsonDict& json) const {
    const JsonValue* value = json.Find(SerializedName);
    // An absent member and an explicit null look the same to the caller, so neither changes the
    // field.
    return value && !value->IsNull() ? value : nullptr;
}

std::optional<std::string> JsonFieldInfo::GetKey(Instance record) const {
    return JsonClassInfo::GetJsonTypeReflection(*ValueType).GetKey(record);
}

std::string JsonFieldInfo::ToLimitedString(std::string text) const {
    // A limit of 0 is a real limit; a negative one turns the check off.
    if (SizeLimit < 0 || std::cmp_less_equal(Utf16Length(text), SizeLimit)) {
        return text;
    }
    if (FailOnSizeLimit) {
        throw SizeLimitException(Format("JsonField {0} Failed on Size Limit\nSize: {1}\nLimit: {2}\nFull string: {3}",
                                        SerializedName, Utf16Length(text), SizeLimit, text));
    }
    AppLegacyLoggers::Instance().Json.ErrorFormat("Json - Truncating field value due to limit ({0})\n{1}", SizeLimit,
                                                  text);
    // Counted in UTF-16 units, not bytes: with a limit of 3, "äöüß" becomes "äöü".
    return ToUtf8(ToUtf16(text).substr(0, static_cast<std::size_t>(SizeLimit)));
}

} // namespace VORN

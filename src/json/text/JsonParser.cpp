/*
 * Connects JsonReader and JsonWriter to the text functions and remembers, for each thread, how its
 * last read ended. DeserializeDom either clears that record or has ReportFailure fill and log it,
 * and the getters only read it, so ask them before the thread reads again.
 */
#include "json/text/JsonParser.h"

#include "core/Exception.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/utilities/StringUtility.h"
#include "json/mapping/JsonContext.h"
#include "json/text/JsonReader.h"
#include "json/text/JsonWriter.h"
#include "json/text/StringCache.h"

#include <algorithm>

namespace VORN {

namespace {

using StringUtility::SafeSubString;

struct ReadFailure {
    // -1 stands for success, and is also the state before a thread's first read.
    int Index = -1;
    std::string Snippet;
};

thread_local ReadFailure lastFailure;
thread_local StringCache stringCache;

void ReportFailure(std::string_view json, const JsonReader& reader) {
    constexpr int Context = JsonParser::ParseErrorContextSize;
    // The reader's position counts bytes, so the text before it is measured again in UTF-16 units.
    const auto index = static_cast<int>(Utf16Length(json.substr(0, reader.Position())));
    // Five characters before the failure, the one at it and fifteen after: index 12 gives 21
    // characters from 7.
    lastFailure = {index, SafeSubString(json, index - 5, 21)};

    const Log& log = AppLegacyLoggers::Instance().Json;
    if (!reader.ConversionError().empty()) {
        log.Exception(std::make_exception_ptr(FormatException(reader.ConversionError())));
    }
    log.ErrorFormat("Failed to parse Json at index {0} / {1} \n\"{2}\" --> \"{3}\" <-- \"{4}\"", index,
                    Utf16Length(json), SafeSubString(json, index - Context, Context), SafeSubString(json, index, 1),
                    SafeSubString(json, index + 1, Context));
}

} // namespace

JsonValue JsonParser::DeserializeDom(std::string_view json) {
    if (json.empty()) {
        return {};
    }
    JsonReader reader(json);
    std::optional<JsonValue> value = reader.Read();
    // The text "null" gives an optional that holds a null value, so it does not end up here.
    if (!value) {
        ReportFailure(json, reader);
        return {};
    }
    lastFailure = {};
    return std::move(*value);
}

std::string JsonParser::SerializeDom(const JsonValue& json, const JsonContext& context) {
    using enum JsonWriter::Layout;
    return JsonWriter::Write(json, context.RemoveWhitespace ? Compact : Indented);
}

bool JsonParser::LastDecodeSuccessful() {
    return lastFailure.Index == -1;
}

int JsonParser::GetLastErrorIndex() {
    return lastFailure.Index;
}

std::string JsonParser::GetLastErrorSnippet() {
    return lastFailure.Snippet;
}

void JsonParser::RegisterCommonString(std::string_view value) {
    stringCache.Add(value);
}

const StringCache& JsonParser::CommonStrings() {
    return stringCache;
}

} // namespace VORN

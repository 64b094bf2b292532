#pragma once

#include "json/JsonValue.h"

namespace VORN {

class JsonContext;
class StringCache;

/// The text layer: JSON text to a tree and back. Any thread may use it; the outcome of the last read and the common
/// strings belong to the calling thread. Outside this library, go through JsonApi.
class JsonParser {
public:
    /// Characters shown on each side of a parse error.
    static constexpr int ParseErrorContextSize = 40;
    /// Bytes reserved at the start of each write. Not guarded: set it before other threads start.
    static inline std::size_t BuilderCapacity = 2000;

    /// Never throws: a broken text is logged and gives null. An empty text gives null and does not count as a read.
    static JsonValue DeserializeDom(std::string_view json);
    /// Throws JsonSerializationException on a number that is infinite or NaN.
    static std::string SerializeDom(const JsonValue& json, const JsonContext& context);

    /// Tells a broken text from the text "null".
    static bool LastDecodeSuccessful();
    /// Where the last read failed, in UTF-16 units; -1 when it did not.
    static int GetLastErrorIndex();
    /// A few characters around that place.
    static std::string GetLastErrorSnippet();

    static void RegisterCommonString(std::string_view value);
    static const StringCache& CommonStrings();
};

} // namespace VORN

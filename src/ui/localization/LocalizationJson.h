#pragma once

#include "content/vantor/ParsingException.h"
#include "content/vantor/VantorException.h"
#include "core/Exception.h"
#include "core/Format.h"
#include "json/JsonApi.h"

#include <cstddef>
#include <istream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace VORN::Tarnox {

/// The JSON of texts and text tables, over the game's JSON library. A table reads and writes as one flat object.
class LocalizationJson {
public:
    /// Null for "null". A broken text throws `ParsingException` with the reader's error inside.
    template <class T>
    static Shared<T> Deserialize(std::string_view json) {
        const JsonValue document = JsonApi::DeserializeDom(json);
        if (!JsonApi::LastDecodeSuccessful()) {
            throw Vantor::ParsingException(std::make_exception_ptr(FormatException(
                Format("Broken JSON at {0}: {1}", JsonApi::GetLastErrorIndex(), JsonApi::GetLastErrorSnippet()))));
        }
        return JsonApi::ReflectionDeserializeDom<T>(document);
    }
    template <class T>
    static Shared<T> Deserialize(std::span<const std::byte> bytes) {
        return Deserialize<T>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    /// Reads the stream to its end.
    template <class T>
    static Shared<T> Deserialize(std::istream& stream) {
        const std::string json{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
        return Deserialize<T>(std::string_view(json));
    }

    template <class T>
    static std::string Serialize(const T& value) {
        return JsonApi::Serialize(value);
    }
    /// Writes the text into `stream`, and gives that stream back.
    template <class T>
    static std::ostream& Serialize(const T& value, std::ostream& stream) {
        return stream << Serialize(value);
    }
    /// The same text, indented.
    template <class T>
    static std::string SerializePretty(const T& value) {
        return JsonApi::BeautifyJson(Serialize(value));
    }
    /// UTF-8.
    template <class T>
    static std::vector<std::byte> SerializeToBytes(const T& value) {
        const std::string text = Serialize(value);
        const auto* bytes = reinterpret_cast<const std::byte*>(text.data());
        return {bytes, bytes + text.size()};
    }
};

} // namespace VORN::Tarnox

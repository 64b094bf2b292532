#pragma once

#include "json/JsonDict.h"
#include "json/JsonValue.h"
#include "json/mapping/JsonReflectionParser.h"

namespace VORN {

/// The front of the JSON library; any thread may use it. Pass a JsonContext (json/mapping/JsonContext.h) for indented
/// text, custom serializers or keys shared between calls; without one each call is a job of its own.
///
///     Shared<WalletModel> wallet = JsonApi::Deserialize<WalletModel>(text);   // null when the text is broken
///     std::string text = JsonApi::Serialize(wallet);                          // a value or a Shared
///
/// A broken text is logged, never thrown. A text that does not fit the record throws FormatException, two records with
/// one key JsonReferenceException, and a value that JSON cannot hold JsonSerializationException.
class JsonApi {
public:
    static constexpr std::string_view INDENT_STRING = "\t";

    /// `T` is a described record, a list or map, or a part of a tree. Null for a broken or empty text, and for "null".
    template <class T>
    static Shared<T> Deserialize(std::string_view json, JsonContext* context = nullptr) {
        return ReflectionDeserializeDom<T>(DeserializeDom(json), context);
    }
    /// Never null: a text that is broken, or holds no object, gives a record with its initial values.
    static std::shared_ptr<void> Deserialize(std::string_view json, const Type& type, JsonContext* context = nullptr);

    template <class T>
    static std::string Serialize(const T& obj, JsonContext* context = nullptr) {
        return Serialize(&obj, TypeOf<T>(), context);
    }
    static std::string Serialize(const void* obj, const Type& type, JsonContext* context = nullptr);

    /// Null for a broken text; LastDecodeSuccessful() tells that from the text "null".
    static JsonValue DeserializeDom(std::string_view json);
    static std::string SerializeDom(const JsonValue& json, const JsonContext* context = nullptr);

    // Between trees and typed values; see JsonReflectionParser.
    template <class T>
    static Shared<T> ReflectionDeserializeDom(const JsonValue& json, JsonContext* context = nullptr) {
        return JsonReflectionParser::Deserialize<T>(json, context);
    }
    template <class T>
    static JsonValue ReflectionSerializeDom(const T& data, JsonContext* context = nullptr) {
        return JsonReflectionParser::Serialize(data, context);
    }
    static std::shared_ptr<void> ReflectionDeserializeDom(const Type& type, const JsonValue& json,
                                                          JsonContext* context = nullptr);
    static JsonValue ReflectionSerializeDom(const Type& type, const void* data, JsonContext* context = nullptr);
    static std::shared_ptr<void> ReflectionDeserializeDomAsType(const Type& objType, const JsonDict& json,
                                                                JsonContext& context);
    static JsonDict ReflectionSerializeDomAsType(const Type& objType, const void* obj, JsonContext& context);
    static void PrepareReflectionForSerialization(std::vector<const Type*> serializationObjectTypes);

    // The outcome of this thread's last read; see JsonParser.
    static bool LastDecodeSuccessful();
    static int GetLastErrorIndex();
    static std::string GetLastErrorSnippet();

    /// Bytes reserved at the start of each write. Set it before other threads start.
    static std::size_t BuilderCapacity();
    static void SetBuilderCapacity(std::size_t capacity);

    /// Indents compact text for display, without checking it.
    static std::string BeautifyJson(std::string_view json);
};

} // namespace VORN

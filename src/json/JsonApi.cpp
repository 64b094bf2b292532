/*
 * Joins two steps into the calls that users make: JsonParser turns text into a tree and back, and
 * JsonReflectionParser turns a tree into a record and back. Reading a record runs text, tree,
 * record; writing one runs the other way, with the same context in both steps. Nothing is stored
 * here: the outcome of a read and the builder capacity live in JsonParser, so ask for the outcome
 * before the next read on the thread. Only BeautifyJson does its own work, on the characters
 * alone.
 */
#include "json/JsonApi.h"

#include "json/mapping/JsonContext.h"
#include "json/text/JsonParser.h"

namespace VORN {

std::shared_ptr<void> JsonApi::Deserialize(std::string_view json, const Type& type, JsonContext* context) {
    // Going through JsonDict turns a broken text, or one that holds no object, into an empty
    // object, which is why the result is a record and not null.
    return JsonReflectionParser::Deserialize(type, JsonDict::Deserialize(json), context);
}

std::string JsonApi::Serialize(const void* obj, const Type& type, JsonContext* context) {
    return SerializeDom(JsonReflectionParser::Serialize(type, obj, context), context);
}

JsonValue JsonApi::DeserializeDom(std::string_view json) {
    return JsonParser::DeserializeDom(json);
}

std::string JsonApi::SerializeDom(const JsonValue& json, const JsonContext* context) {
    // The temporary context lives until the call has returned its text.
    return context ? JsonParser::SerializeDom(json, *context) : JsonParser::SerializeDom(json, JsonContext());
}

std::shared_ptr<void> JsonApi::ReflectionDeserializeDom(const Type& type, const JsonValue& json, JsonContext* context) {
    return JsonReflectionParser::Deserialize(type, json, context);
}

JsonValue JsonApi::ReflectionSerializeDom(const Type& type, const void* data, JsonContext* context) {
    return JsonReflectionParser::Serialize(type, data, context);
}

std::shared_ptr<void> JsonApi::ReflectionDeserializeDomAsType(const Type& objType, const JsonDict& json,
                                                              JsonContext& context) {
    return JsonReflectionParser::ReflectionDeserialize(objType, json, context);
}

JsonDict JsonApi::ReflectionSerializeDomAsType(const Type& objType, const void* obj, JsonContext& context) {
    return JsonReflectionParser::ReflectionSerialize(objType, obj, context);
}

void JsonApi::PrepareReflectionForSerialization(std::vector<const Type*> serializationObjectTypes) {
    JsonReflectionParser::PrepareReflectionForSerialization(std::move(serializationObjectTypes));
}

bool JsonApi::LastDecodeSuccessful() {
    return JsonParser::LastDecodeSuccessful();
}

int JsonApi::GetLastErrorIndex() {
    return JsonParser::GetLastErrorIndex();
}

std::string JsonApi::GetLastErrorSnippet() {
    return JsonParser::GetLastErrorSnippet();
}

std::size_t JsonApi::BuilderCapacity() {
    return JsonParser::BuilderCapacity;
}

void JsonApi::SetBuilderCapacity(std::size_t capacity) {
    JsonParser::BuilderCapacity = capacity;
}

// One pass that tracks only depth and whether it is inside a string. For {"a":[1,2]} the 1 and the
// 2 each get a line with two tabs, "]" goes back to one tab and "}" to none. White space already
// between tokens is kept, so the input should be compact.
std::string JsonApi::BeautifyJson(std::string_view json) {
    std::string text;
    int depth = 0;
    const auto breakLine = [&] {
        text += '\n';
        for (int i = 0; i < depth; ++i) {
            text += INDENT_STRING;
        }
    };

    bool inString = false;
    bool escaped = false;
    for (const char c : json) {
        // Uses `escaped` as the previous character left it, so this line must come before the
        // next. In "\\" the second backslash is itself escaped and clears the flag, so the quote
        // after it ends the string.
        inString ^= c == '"' && !escaped;
        escaped = c == '\\' && !escaped;
        if (inString) {
            text += c;
            continue;
        }

        if (c == '}' || c == ']') {
            // Lowered before the break, so that the bracket lines up with the line that opened it.
            // With more closing than opening brackets the depth goes below zero, which simply
            // gives no indent.
            --depth;
            breakLine();
        }
        text += c;
        if (c == '{' || c == '[') {
            ++depth;
            breakLine();
        } else if (c == ',') {
            breakLine();
        } else if (c == ':') {
            text += ' ';
        }
    }
    return text;
}

} // namespace VORN

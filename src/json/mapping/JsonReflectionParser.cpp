/*
 * Entry points that set up a reader or writer for one call. Deserialize, DeserializeContainer and
 * Serialize bracket the work with the context's begin and end calls. The Reflection functions
 * handle the fields of exactly the given type and leave that bracket to the caller, so custom
 * serializers can use them inside a running job.
 */
#include "json/mapping/JsonReflectionParser.h"

#include "core/Format.h"
#include "json/JsonReflectionException.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonRecordReader.h"
#include "json/mapping/JsonRecordWriter.h"
#include "json/text/JsonParser.h"

#include <unordered_set>

namespace VORN {

std::shared_ptr<void> JsonReflectionParser::Deserialize(const Type& type, const JsonValue& json, JsonContext* context) {
    JsonContext fresh;
    // A caller's context lets several calls share one object store; without one, records and
    // references last for this call.
    JsonContext& job = context ? *context : fresh;
    job.BeginDeserialize();
    std::shared_ptr<void> value = JsonRecordReader(job).ReadShared(type, json);
    job.EndDeserialize();
    return value;
}

void JsonReflectionParser::DeserializeContainer(const Type& type, const std::shared_ptr<void>& container,
                                                const JsonValue& json, JsonContext* context) {
    JsonContext fresh;
    JsonContext& job = context ? *context : fresh;
    job.BeginDeserialize();
    // The container is passed as the owner, so pointers the context keeps to records inside it
    // hold the container alive.
    JsonRecordReader(job, container).RecursiveReadValue({&type, container.get()}, json);
    job.EndDeserialize();
}

JsonValue JsonReflectionParser::Serialize(const Type& type, const void* obj, JsonContext* context) {
    JsonContext fresh;
    JsonContext& job = context ? *context : fresh;
    job.BeginSerialize();
    // This writer has no owner, so pointers kept to the outermost record do not extend its life.
    // The caller must keep it alive while the context is in use.
    JsonValue json = obj ? JsonRecordWriter(job).RecursiveWriteValue({&type, const_cast<void*>(obj)}) : nullptr;
    job.EndSerialize();
    return json;
}

std::shared_ptr<void> JsonReflectionParser::ReflectionDeserialize(const Type& objType, const JsonDict& json,
                                                                  JsonContext& context) {
    std::shared_ptr<void> record = JsonClassInfo::GetJsonTypeReflection(objType).Construct(context);
    if (!record) {
        throw JsonReflectionException(Format("Cannot make a {0}.", objType.DisplayName()));
    }
    // Reads the fields directly and does not look for a custom serializer for this type, so a
    // serializer may call it for its own type without recursing.
    JsonRecordReader(context, record).ReadFields({&objType, record.get()}, json);
    return record;
}

void JsonReflectionParser::ReflectionDeserializeOnto(const Type& objType, void* obj, const JsonDict& json,
                                                     JsonContext* context) {
    JsonContext fresh;
    JsonRecordReader(context ? *context : fresh).ReadFields({&objType, obj}, json);
}

JsonDict JsonReflectionParser::ReflectionSerialize(const Type& type, const void* obj, JsonContext& context) {
    // Null gives an empty object here, whereas Serialize gives a JSON null.
    return obj ? JsonRecordWriter(context).WriteFields({&type, const_cast<void*>(obj)}) : JsonDict();
}

void JsonReflectionParser::PrepareReflectionForSerialization(std::vector<const Type*> serializationObjectTypes) {
    std::vector<const Type*> pending = std::move(serializationObjectTypes);
    std::unordered_set<const Type*> visited;
    while (!pending.empty()) {
        const Type* type = pending.back();
        pending.pop_back();
        // Types may refer to each other. If A has a field of type B and B one of type A, the
        // second visit to A stops here and the loop ends.
        if (!visited.insert(type).second) {
            continue;
        }
        for (const JsonFieldInfo& field : JsonClassInfo::GetJsonTypeReflection(*type).CachedSerializedFields) {
            JsonParser::RegisterCommonString(field.SerializedName);
            // ValueType is the item type of a list or map, so records inside containers are
            // reached too.
            pending.push_back(field.ValueType);
        }
    }
}

} // namespace VORN

#pragma once

#include "json/mapping/JsonCustomSerializerCollection.h"
#include "json/mapping/JsonFieldInfo.h"
#include "json/mapping/JsonObjectStore.h"
#include "json/mapping/JsonReflectionParser.h"
#include "json/mapping/SubtreeFileReference.h"

#include <deque>
#include <functional>
#include <map>
#include <set>

namespace VORN {

/// The options and state of one reading or writing job, on one thread. Work that needs the whole job, such as binding
/// references by key, waits for the end of the outermost batch. After an error, drop the context.
class JsonContext : public Trackable {
public:
    /// Batches open at once. Every record written opens one, so this also stops a cycle of records.
    static constexpr int MaximumNestingDepth = 100;

    JsonObjectStore ObjectStore;
    JsonCustomSerializerCollection CustomSerializers;
    /// Lets a written key name a record that is not part of the job.
    bool TolerateBlindReferencesOnSerialize = false;
    /// False indents the text with tabs.
    bool RemoveWhitespace = true;
    bool IncludeStatics = false;
    /// True skips the field.
    std::function<bool(const JsonFieldInfo&)> ShouldFilterField;
    /// Without this queue, a job that meets a SerializeFile field fails.
    std::optional<std::deque<SubtreeFileReference>> JsonFileReferences;

    template <class T>
    Shared<T> Deserialize(const JsonValue& json) {
        BeginDeserialize();
        Shared<T> result = JsonReflectionParser::Deserialize<T>(json, this);
        EndDeserialize();
        return result;
    }

    template <class T>
    JsonValue Serialize(const T& data) {
        BeginSerialize();
        JsonValue result = JsonReflectionParser::Serialize(data, this);
        EndSerialize();
        return result;
    }

    /// A fresh context with this one's serializers, stored records and tolerance of blind references.
    JsonContext Duplicate() const;

    // Reading and writing batches cannot be mixed. Misuse throws JsonSerializationException.
    void BeginDeserialize();
    void EndDeserialize();
    void BeginSerialize();
    void EndSerialize();

    void RegisterDeserializeByKeyReference(std::shared_ptr<void> record, const JsonFieldInfo& field, JsonValue json);
    void RegisterSerializeByKeyReference(const JsonFieldInfo& field, std::string key);
    /// Queues the record's OnAfterDeserialize(), if it has one.
    void RegisterSerializationCallBack(const Type& type, const std::shared_ptr<void>& record);

    /// Binds the waiting by-key fields, newest first. Throws JsonReferenceException at a key that names no record.
    void ResolveReferences();
    /// Binds those that it can, for a job whose records come from several sources.
    void ResolveKnownReferences();
    /// The keys that waiting fields name and the store lacks.
    std::map<const Type*, std::set<std::string>> CollectUnknownReferences() const;
    /// Inner records come before those that hold them.
    void InvokeSerializationEvents();
    /// Throws JsonReferenceException when a written key names no written record.
    void ValidateReferences();

private:
    struct DeserializeByKeyReferenceData {
        std::shared_ptr<void> Record;
        const JsonFieldInfo* Field;
        JsonValue Json;
    };
    struct SerializeByKeyReferenceData {
        const JsonFieldInfo* Field;
        std::string Key;
    };
    struct SerializationCallback {
        std::shared_ptr<void> Record;
        void (*AfterRead)(void* record);
    };

    void Bind(const DeserializeByKeyReferenceData& reference);

    int _nestedDeserializeCounter = 0;
    int _nestedSerializeCounter = 0;
    std::vector<DeserializeByKeyReferenceData> _referenceDataToBeResolved;
    std::vector<SerializeByKeyReferenceData> _referenceDataToBeValidated;
    std::vector<SerializationCallback> _serializationCallbacks;
};

} // namespace VORN

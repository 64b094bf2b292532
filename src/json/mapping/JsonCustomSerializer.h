#pragma once

#include "core/Instance.h"
#include "core/Type.h"
#include "json/JsonValue.h"

#include <unordered_map>

namespace VORN {

class JsonContext;

/// Takes over the JSON form of one exact type. Override the list pair for a list type, else the other; the rest throw.
/// `obj` and the results point at a value of the registered type. `json` is null when the text held another kind.
class JsonCustomSerializer {
public:
    virtual ~JsonCustomSerializer() = default;

    virtual std::shared_ptr<void> Deserialize(const JsonDict* json, JsonContext& context);
    virtual JsonDict Serialize(const void* obj, JsonContext& context);
    virtual std::shared_ptr<void> DeserializeList(const JsonList* jsonList, JsonContext& context);
    virtual JsonList SerializeList(const void* obj, JsonContext& context);
};

/// The serializers of a job, by exact type. Copies share the serializers.
class JsonCustomSerializerCollection {
public:
    /// Replaces an earlier serializer of `T`.
    template <class T>
    void AddSerializer(std::shared_ptr<JsonCustomSerializer> serializer) {
        Entry& entry = _customSerializers[&TypeOf<T>()] = {std::move(serializer)};
        if constexpr (std::is_copy_assignable_v<T>) {
            entry.Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        }
    }

    bool HasSerializer(const Type& type) const { return _customSerializers.contains(&type); }
    int CustomSerializerCount() const { return static_cast<int>(_customSerializers.size()); }
    JsonCustomSerializerCollection Duplicate() const { return *this; }

    // Each uses the form that fits the type, and throws KeyNotFoundException when the type has no serializer.
    JsonValue Serialize(Instance value, JsonContext& context) const;
    std::shared_ptr<void> Deserialize(const Type& type, const JsonValue& json, JsonContext& context) const;
    void DeserializeOnto(Instance target, const JsonValue& json, JsonContext& context) const;

private:
    struct Entry {
        std::shared_ptr<JsonCustomSerializer> Serializer;
        void (*Assign)(void* to, const void* from) = nullptr;
    };

    const Entry& EntryOf(const Type& type) const;

    std::unordered_map<const Type*, Entry> _customSerializers;
};

/// Writes a DateTime as {"rfc3339":"..."}. What does not parse reads as the start of 1970.
class DateTimeRfc3339Serializer : public JsonCustomSerializer {
public:
    std::shared_ptr<void> Deserialize(const JsonDict* json, JsonContext& context) override;
    JsonDict Serialize(const void* obj, JsonContext& context) override;
};

} // namespace VORN

#pragma once

#include "core/Type.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "json/JsonDict.h"
#include "json/JsonValue.h"

namespace VORN {

class JsonContext;

/// Converts between trees and described types. Any thread may use it, each job with a context of its own; without one
/// a fresh context is used. Outside this library, go through JsonApi.
///
/// Reading goes by the declared type and is lenient: unknown members are ignored, and absent or null ones leave a
/// field's initial value. Writing goes by a record's dynamic type.
class JsonReflectionParser {
public:
    /// Null for null.
    static std::shared_ptr<void> Deserialize(const Type& type, const JsonValue& json, JsonContext* context = nullptr);
    template <class T>
    static Shared<T> Deserialize(const JsonValue& json, JsonContext* context = nullptr) {
        if constexpr (requires { typename T::value_type; }) {
            // The description of a container cannot make one.
            const Shared<T> container = json.IsNull() ? nullptr : New<T>();
            DeserializeContainer(TypeOf<T>(), container, json, context);
            return container;
        } else {
            return std::static_pointer_cast<T>(Deserialize(TypeOf<T>(), json, context));
        }
    }

    static JsonValue Serialize(const Type& type, const void* obj, JsonContext* context = nullptr);
    template <class T>
    static JsonValue Serialize(const T& obj, JsonContext* context = nullptr) {
        return Serialize(TypeOf<T>(), &obj, context);
    }

    // The record forms open no batch: references and after-read calls wait until the caller's own batch ends.
    static std::shared_ptr<void> ReflectionDeserialize(const Type& objType, const JsonDict& json, JsonContext& context);
    static void ReflectionDeserializeOnto(const Type& objType, void* obj, const JsonDict& json, JsonContext* context);
    template <class T>
    static void DeserializeOnto(T& obj, const JsonDict& json, JsonContext* context = nullptr) {
        ReflectionDeserializeOnto(TypeOf<T>(), &obj, json, context);
    }
    static JsonDict ReflectionSerialize(const Type& type, const void* obj, JsonContext& context);

    /// Builds this thread's mapping of these types, and of all that their fields lead to, ahead of its first use.
    static void PrepareReflectionForSerialization(std::vector<const Type*> serializationObjectTypes);

private:
    static void DeserializeContainer(const Type& type, const std::shared_ptr<void>& container, const JsonValue& json,
                                     JsonContext* context);
};

} // namespace VORN

#include "json/mapping/JsonContext.h"

#include "core/Format.h"
#include "json/JsonReferenceException.h"
#include "json/JsonSerializationException.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonRecordReader.h"

namespace VORN {

namespace {

using KeysByType = std::map<const Type*, std::set<std::string>>;

void OpenBatch(int& counter) {
    if (++counter > JsonContext::MaximumNestingDepth) {
        throw JsonSerializationException(
            Format("Nesting depth must be less than {0}", JsonContext::MaximumNestingDepth));
    }
}

void CollectUnknown(const Type& declared, const JsonValue& json, const JsonObjectStore& store, KeysByType& unknown) {
    if (json.IsNull()) {
        return;
    }
    const Type& type = WithoutNullability(declared);
    if (type.Kind == TypeKind::List) {
        for (const JsonValue& item : json.AsList() ? *json.AsList() : JsonRecordReader::SplitAtCommas(json)) {
            CollectUnknown(*type.Element, item, store, unknown);
        }
    } else if (type.Kind == TypeKind::Map && json.AsDict()) {
        for (const auto& [name, value] : *json.AsDict()) {
            CollectUnknown(*type.Key, name, store, unknown);
            CollectUnknown(*type.Element, value, store, unknown);
        }
    } else if (declared.Kind == TypeKind::Shared && !store.HasObject(type, json.ToString())) {
        unknown[&type].insert(json.ToString());
    }
}
} // namespace

JsonContext JsonContext::Duplicate() const {
    JsonContext copy;
    copy.ObjectStore = ObjectStore.Duplicate();
    copy.CustomSerializers = CustomSerializers.Duplicate();
    copy.TolerateBlindReferencesOnSerialize = TolerateBlindReferencesOnSerialize;
    return copy;
}

void JsonContext::BeginDeserialize() {
    if (_nestedSerializeCounter > 0) {
        throw JsonSerializationException("Call to BeginDeserialize() while already doing a Serialization Batch Job.");
    }
    OpenBatch(_nestedDeserializeCounter);
}

void JsonContext::EndDeserialize() {
    if (_nestedDeserializeCounter == 0) {
        throw JsonSerializationException("Call to EndDeserialize() but not doing a Deserialization Batch Job.");
    }
    if (--_nestedDeserializeCounter == 0) {
        ResolveReferences();
        InvokeSerializationEvents();
    }
}

void JsonContext::BeginSerialize() {
    if (_nestedDeserializeCounter > 0) {
        throw JsonSerializationException("Call to BeginSerialize() while already doing a Deserialization Batch Job.");
    }
    OpenBatch(_nestedSerializeCounter);
}

void JsonContext::EndSerialize() {
    if (_nestedSerializeCounter == 0) {
        throw JsonSerializationException("Call to EndSerialize() but not doing a Serialization Batch Job.");
    }
    if (--_nestedSerializeCounter == 0) {
        ValidateReferences();
    }
}

void JsonContext::RegisterDeserializeByKeyReference(std::shared_ptr<void> record, const JsonFieldInfo& field,
                                                    JsonValue json) {
    if (!json.IsNull()) {
        _referenceDataToBeResolved.push_back({std::move(record), &field, std::move(json)});
    }
}

void JsonContext::RegisterSerializeByKeyReference(const JsonFieldInfo& field, std::string key) {
    if (!TolerateBlindReferencesOnSerialize) {
        _referenceDataToBeValidated.push_back({&field, std::move(key)});
    }
}

void JsonContext::RegisterSerializationCallBack(const Type& type, const std::shared_ptr<void>& record) {
    if (record && type.Ops->AfterRead) {
        _serializationCallbacks.push_back({record, type.Ops->AfterRead});
    }
}

void JsonContext::Bind(const DeserializeByKeyReferenceData& reference) {
    JsonRecordReader(*this).ReadReference(reference.Field->GetValue(reference.Record.get()), reference.Json);
}

void JsonContext::ResolveReferences() {
    for (; !_referenceDataToBeResolved.empty(); _referenceDataToBeResolved.pop_back()) {
        Bind(_referenceDataToBeResolved.back());
    }
}

void JsonContext::ResolveKnownReferences() {
    // Newest first, as at the end of a read. A field is bound only when the store has all that it names, so that none
    // is left half bound.
    for (size_t index = _referenceDataToBeResolved.size(); index-- > 0;) {
        KeysByType unknown;
        const DeserializeByKeyReferenceData& reference = _referenceDataToBeResolved[index];
        CollectUnknown(*reference.Field->Field->ValueType, reference.Json, ObjectStore, unknown);
        if (unknown.empty()) {
            Bind(reference);
            _referenceDataToBeResolved.erase(_referenceDataToBeResolved.begin() + static_cast<ptrdiff_t>(index));
        }
    }
}

KeysByType JsonContext::CollectUnknownReferences() const {
    KeysByType unknown;
    for (const auto& reference : _referenceDataToBeResolved) {
        CollectUnknown(*reference.Field->Field->ValueType, reference.Json, ObjectStore, unknown);
    }
    return unknown;
}

void JsonContext::InvokeSerializationEvents() {
    for (const auto& [record, afterRead] : std::exchange(_serializationCallbacks, {})) {
        afterRead(record.get());
    }
}

void JsonContext::ValidateReferences() {
    for (; !_referenceDataToBeValidated.empty(); _referenceDataToBeValidated.pop_back()) {
        const auto& [field, key] = _referenceDataToBeValidated.back();
        if (!TolerateBlindReferencesOnSerialize && !ObjectStore.HasObject(*field->ValueType, key)) {
            throw JsonReferenceException(
                Format("Json references object {0} with key {1} which doesn't exist.", field->ValueType->Name, key));
        }
    }
}

} // namespace VORN

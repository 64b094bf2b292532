/*
 * Turns a JSON tree into typed values by walking the tree and the type descriptions together.
 * RecursiveReadValue picks the rule for a type and comes back to itself through containers, shared
 * values and record fields. ReadReference follows the same container code but takes records from
 * the object store by key. By-key fields are handed to the context during the walk, while each
 * finished record that has a key is put in the store, so references can be settled once the
 * records exist.
 */
#include "json/mapping/JsonRecordReader.h"

#include "core/Format.h"
#include "core/Text.h"
#include "foundation/logging/AppLegacyLoggers.h"
#include "foundation/reflection/ReflectionWrapper.h"
#include "json/JsonReflectionException.h"
#include "json/mapping/JsonClassInfo.h"
#include "json/mapping/JsonScalars.h"

namespace VORN {

namespace {

template <class Tree>
const Tree& Require(const Tree* tree, const JsonValue& json, std::string_view target) {
    if (!tree) {
        JsonScalars::ThrowCannotTranslate(json, target);
    }
    return *tree;
}

} // namespace

// The pieces are trimmed text whatever the item type, so "1, 2" gives "1" and "2" and the item
// reader must convert them.
JsonList JsonRecordReader::SplitAtCommas(const JsonValue& json) {
    JsonList pieces;
    for (const std::string& piece : Split(json.ToString(), ',')) {
        pieces.push_back(Trim(piece));
    }
    return pieces;
}

void JsonRecordReader::RecursiveReadValue(Instance target, const JsonValue& json) const {
    const Type& type = *target.ValueType;
    if (json.IsNull()) {
        return;
    }
    // Asked before the built-in rules, so a registered serializer can replace the form of a
    // scalar, a shared pointer or a container as well as a record.
    if (_context.CustomSerializers.HasSerializer(type)) {
        _context.BeginDeserialize();
        _context.CustomSerializers.DeserializeOnto(target, json, _context);
        _context.EndDeserialize();
    } else if (JsonScalars::IsScalar(type)) {
        JsonScalars::Read(target, json);
    } else if (type.Kind == TypeKind::Shared) {
        type.Ops->SetShared(target.Address, ReadShared(*type.Element, json));
    } else if (type.Is<JsonValue>()) {
        *static_cast<JsonValue*>(target.Address) = json;
    } else if (type.Is<JsonDict>()) {
        *static_cast<JsonDict*>(target.Address) = Require(json.AsDict(), json, "JsonDict");
    } else if (type.Is<JsonList>()) {
        *static_cast<JsonList*>(target.Address) = Require(json.AsList(), json, "JsonList");
    } else if (!ReadContainer(target, json, &JsonRecordReader::RecursiveReadValue)) {
        RecursiveReadObject(target, json);
    }
}

std::shared_ptr<void> JsonRecordReader::ReadShared(const Type& type, const JsonValue& json) const {
    if (json.IsNull()) {
        return nullptr;
    }
    if (_context.CustomSerializers.HasSerializer(type)) {
        _context.BeginDeserialize();
        std::shared_ptr<void> value = _context.CustomSerializers.Deserialize(type, json, _context);
        _context.EndDeserialize();
        return value;
    }
    // Without a constructor to run, a record begins zero-filled when C++ lets it.
    std::shared_ptr<void> value = type.Create       ? type.Create()
                                  : type.IsAbstract ? nullptr
                                                    : ReflectionWrapper::GetUninitializedObject(type);
    if (!value) {
        throw JsonReflectionException(Format(
            "Cannot make a {0}: it is abstract, or has no VORN_REFLECT or default constructor.", type.DisplayName()));
    }
    // The new value becomes the owner for a reader of its own. Pointers that the context keeps to
    // records inside it then hold this whole value alive, not the outer one.
    JsonRecordReader(_context, value).RecursiveReadValue({&type, value.get()}, json);
    return value;
}

void JsonRecordReader::RecursiveReadObject(Instance record, const JsonValue& json) const {
    const Type& type = *record.ValueType;
    // The context is attached before any field is read. The callback is registered after the
    // fields, so records nested by value or by shared pointer have registered theirs before the
    // record that holds them.
    ClassInfoOf(type).AttachContext(record.Address, _context);
    ReadFields(record, Require(json.AsDict(), json, type.FullName));
    _context.RegisterSerializationCallBack(type, Keep(record.Address));
}

void JsonRecordReader::ReadFields(Instance record, const JsonDict& json) const {
    const JsonClassInfo& info = ClassInfoOf(*record.ValueType);
    ForEachField(info, record.Address, [&](const JsonFieldInfo& field) {
        const JsonValue* member = field.ReadValue(json);
        if (!member) {
            return;
        }
        // The record that the key names may come later in the text and not be in the store yet, so
        // only the request is noted here.
        if (field.SerializeByKey) {
            _context.RegisterDeserializeByKeyReference(Keep(record.Address), field, *member);
            return;
        }

        // A record held by value starts afresh, as a shared one would: from its own defaults, or zero-filled when
        // it has no constructor to run.
        const Instance value = field.GetValue(record.Address);
        const Type& valueType = *value.ValueType;
        // Suppose a nested record has defaults x=5, y=7 and now holds x=3, y=9. Reading {"x": 1}
        // gives x=1, y=7, because the old y is replaced by the default first. A type without
        // Assign skips this and is read over its present contents.
        if (valueType.Ops->Assign) {
            const std::shared_ptr<void> fresh =
                valueType.Create ? valueType.Create() : ReflectionWrapper::GetUninitializedObject(valueType);
            if (fresh) {
                valueType.Ops->Assign(value.Address, fresh.get());
            }
        }
        RecursiveReadValue(value, *member);
    });
    // The key is taken from the record's own contents, so the fields must be filled before this
    // call.
    StoreByKey(info, record);
}

namespace {

/// What a by-key field that cannot hold a reference is left at: zero, false, empty or null.
void SetToZero(Instance target) {
    const Type& type = *target.ValueType;
    if (type.Kind == TypeKind::String) {
        static_cast<std::string*>(target.Address)->clear();
    } else if (type.Kind == TypeKind::Ref) {
        *static_cast<RefBase*>(target.Address) = RefBase();
    } else if (type.Kind == TypeKind::Bool) {
        JsonScalars::Read(target, false);
    } else if (type.IsPrimitive() || type.Kind == TypeKind::Enum) {
        JsonScalars::Read(target, int64_t{0});
    } else if (type.Ops->Assign) {
        std::shared_ptr<void> zero = ReflectionWrapper::GetUninitializedObject(type);
        // The order is the reverse of the one in ReadFields: zero-filled memory comes first and
        // the constructor is the fallback, since its defaults need not be zero.
        if (!zero && type.Create) {
            zero = type.Create();
        }
        if (zero) {
            type.Ops->Assign(target.Address, zero.get());
        }
    }
}

} // namespace

// Resolves at once, unlike the by-key branch of ReadFields: the store throws if the named record
// is not there yet. Null leaves the target alone.
void JsonRecordReader::ReadReference(Instance target, const JsonValue& json) const {
    const Type& type = *target.ValueType;
    if (json.IsNull()) {
        return;
    }
    if (type.Kind == TypeKind::Shared) {
        type.Ops->SetShared(target.Address, _context.ObjectStore.Get(*type.Element, json.ToString()));
    } else if (!ReadContainer(target, json, &JsonRecordReader::ReadReference)) {
        // A target that can hold neither a shared record nor a container of them is logged and
        // reset, and reading goes on.
        AppLegacyLoggers::Instance().Json.ErrorFormat("Unsupported data type in Settings: {0}",
                                                      type.FullName.empty() ? type.DisplayName() : type.FullName);
        SetToZero(target);
    }
}

// The item reader is passed down so that values and references share this code. It is called again
// for nested containers, so a list of lists of shared records works in both modes.
bool JsonRecordReader::ReadContainer(Instance target, const JsonValue& json, ItemReader readItem) const {
    const Type& type = *target.ValueType;
    switch (type.Kind) {
    case TypeKind::Optional:
        // Emptying first discards the old content, so the item is read into a new value and keeps
        // nothing of the previous one.
        type.Ops->Resize(target.Address, 0);
        type.Ops->Resize(target.Address, 1);
        (this->*readItem)({type.Element, type.Ops->At(target.Address, 0)}, json);
        return true;
    case TypeKind::List:
        if (json.AsList()) {
            ReadList(target, *json.AsList(), readItem);
        } else {
            ReadList(target, SplitAtCommas(json), readItem);
        }
        return true;
    case TypeKind::Map: ReadMap(target, Require(json.AsDict(), json, "Dictionary"), readItem); return true;
    default: return false;
    }
}

void JsonRecordReader::ReadList(Instance list, const JsonList& items, ItemReader readItem) const {
    const Type& type = *list.ValueType;
    type.Ops->Resize(list.Address, 0);
    // The list gets its full size before the first item is read. Growing it item by item could
    // move records whose addresses the context already holds. A null item keeps the value that
    // Resize gave it.
    type.Ops->Resize(list.Address, items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        (this->*readItem)({type.Element, type.Ops->At(list.Address, i)}, items[i]);
    }
}

void JsonRecordReader::ReadMap(Instance map, const JsonDict& members, ItemReader readItem) const {
    const Type& type = *map.ValueType;
    const auto insert = [&](const std::string& name) {
        return type.Ops->Insert(map.Address, [&](void* key) { return DictionaryResolveKey({type.Key, key}, name); });
    };
    type.Ops->Resize(map.Address, 0);

    // Growth does no harm here: a shared record stays at its own address when the pointer to it
    // moves, and a scalar has no parts to refer to. Each value can be read as soon as its key is
    // in.
    if (type.Element->Kind == TypeKind::Shared || JsonScalars::IsScalar(*type.Element)) {
        for (const auto& [name, json] : members) {
            // No address means the name gave no usable key, and the member is skipped.
            if (void* value = insert(name)) {
                (this->*readItem)({type.Element, value}, json);
            }
        }
        return;
    }

    // These values may hold records in place, and a growing map moves them. So first add every key, then find out
    // where each value came to rest (of two names for one key, the later wins), and only then read.
    for (const JsonMember& member : members) {
        insert(member.Name);
    }
    std::unordered_map<void*, const JsonValue*> sources;
    for (const auto& [name, json] : members) {
        // The keys are already present, so this insert adds nothing and returns the final address.
        // Names without a usable key gather under null, which the loop below does not look up.
        sources[insert(name)] = &json;
    }
    type.Ops->ForEach(map.Address,
                      [&](const void*, void* value) { (this->*readItem)({type.Element, value}, *sources.at(value)); });
}

bool JsonRecordReader::DictionaryResolveKey(Instance key, const std::string& name) const {
    if (JsonScalars::IsScalar(*key.ValueType)) {
        return JsonScalars::ReadMapKey(key, name);
    }
    if (key.ValueType->Kind != TypeKind::Shared) {
        JsonScalars::ThrowCannotTranslate(name, key.ValueType->DisplayName());
    }
    // A shared key is found in the object store by its name, so that record must have been stored
    // before this map is read.
    ReadReference(key, name);
    return true;
}

} // namespace VORN

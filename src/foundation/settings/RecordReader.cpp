/*
 * Parses JSON text and writes it into a record in memory, guided by its reflected Type.
 * Reader::Read switches on the type's kind and calls itself for elements, map values and fields,
 * while ReadField decides what an omitted field becomes. Scalars pass through text, so a quoted
 * number and a bare one are read alike. A value that does not fit throws from Require, naming the
 * nearest field.
 */
#include "foundation/settings/RecordReader.h"

#include "core/DateTime.h"
#include "core/Exception.h"
#include "core/Text.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace VORN {
namespace {

using Json = nlohmann::ordered_json;

// Nothing checks the cast, so the caller must have matched T to the type's kind first.
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

/// Null reads as zero or empty, which is also how a field is reset.
class Reader {
public:
    // The name is only viewed, not copied, so it must outlive the reader; it serves the error
    // text.
    Reader(OmittedFields omitted, std::string_view fieldName) : _omitted(omitted), _fieldName(fieldName) {}

    void Read(const Json& json, const Type& type, void* value) const {
        switch (type.Kind) {
        case TypeKind::Bool: As<bool>(value) = ReadBool(json, type); return;
        case TypeKind::Char:
        case TypeKind::Int8: return ReadInteger<int8_t>(json, type, value);
        case TypeKind::UInt8: return ReadInteger<uint8_t>(json, type, value);
        case TypeKind::Int16: return ReadInteger<int16_t>(json, type, value);
        case TypeKind::UInt16: return ReadInteger<uint16_t>(json, type, value);
        case TypeKind::Int32: return ReadInteger<int32_t>(json, type, value);
        case TypeKind::UInt32: return ReadInteger<uint32_t>(json, type, value);
        case TypeKind::Int64: return ReadInteger<int64_t>(json, type, value);
        case TypeKind::UInt64: return ReadInteger<uint64_t>(json, type, value);
        case TypeKind::Float: As<float>(value) = static_cast<float>(ReadReal(json, type)); return;
        case TypeKind::Double: As<double>(value) = ReadReal(json, type); return;
        case TypeKind::String: As<std::string>(value) = ReadText(json, type); return;
        case TypeKind::Enum: return ReadEnum(json, type, value);
        case TypeKind::Optional: return ReadOptional(json, type, value);
        case TypeKind::List: return ReadList(json, type, value);
        case TypeKind::Map: return ReadMap(json, type, value);
        case TypeKind::Shared: return ReadShared(json, type, value);
        // A reference cannot be given in a file: null is accepted and leaves the field untouched,
        // and anything else throws.
        case TypeKind::Ref: return Require(json.is_null(), type);
        case TypeKind::Record: return ReadRecord(json, type, value);
        }
    }

private:
    void Require(bool fits, const Type& type) const {
        if (!fits) {
            throw FormatException("The value of " + std::string(_fieldName) + " is not a " + type.DisplayName() + ".");
        }
    }

    template <class T>
    T Required(std::optional<T> value, const Type& type) const {
        Require(value.has_value(), type);
        return *value;
    }

    // A bare literal becomes its JSON spelling, so 5 and "5" both give the text 5. Arrays and
    // objects throw.
    std::string ReadText(const Json& json, const Type& type) const {
        Require(json.is_primitive(), type);
        return json.is_string() ? json.get<std::string>() : (json.is_null() ? "" : json.dump());
    }

    bool ReadBool(const Json& json, const Type& type) const {
        return !json.is_null() && Required(TryParseBool(ReadText(json, type)), type);
    }

    double ReadReal(const Json& json, const Type& type) const {
        return json.is_null() ? 0 : Required(TryParseDouble(ReadText(json, type)), type);
    }

    template <class T>
    void ReadInteger(const Json& json, const Type& type, void* value) const {
        const int64_t number = json.is_null() ? 0 : Required(TryParseLong(ReadText(json, type)), type);
        // Checked before the cast, so that 300 for a UInt8 throws instead of wrapping to 44.
        Require(std::in_range<T>(number), type);
        As<T>(value) = static_cast<T>(number);
    }

    void ReadEnum(const Json& json, const Type& type, void* value) const {
        const int32_t number = json.is_null() ? 0 : Required(type.ParseEnum(ReadText(json, type), true), type);
        // Copies four bytes whatever the enumeration is, so its storage must be an int32_t's size.
        std::memcpy(value, &number, sizeof number);
    }

    void ReadOptional(const Json& json, const Type& type, void* optional) const {
        // An optional is handled as a list of at most one element: size 0 for null, size 1 before
        // the value is read into place.
        type.Ops->Resize(optional, json.is_null() ? 0 : 1);
        if (!json.is_null()) {
            Read(json, *type.Element, type.Ops->At(optional, 0));
        }
    }

    void ReadList(const Json& json, const Type& type, void* list) const {
        Require(json.is_null() || json.is_array(), type);
        // Emptied first, so that under Keep a new element does not show an old one's values in the
        // fields its text omits. Null has size 0 and ends here as an empty list.
        type.Ops->Resize(list, 0);
        type.Ops->Resize(list, json.size());
        for (size_t i = 0; i < json.size(); ++i) {
            Read(json[i], *type.Element, type.Ops->At(list, i));
        }
    }

    void ReadMap(const Json& json, const Type& type, void* map) const {
        Require(json.is_null() || json.is_object(), type);
        type.Ops->Resize(map, 0);
        for (auto entry = json.begin(); entry != json.end(); ++entry) {
            void* const value = type.Ops->Insert(map, [&](void* key) {
                // JSON keys are strings, so the key is wrapped as one and read like any value; the
                // key "7" can fill an integer key.
                Read(Json(entry.key()), *type.Key, key);
                return true;
            });
            Read(entry.value(), *type.Element, value);
        }
    }

    void ReadShared(const Json& json, const Type& type, void* shared) const {
        std::shared_ptr<void> element;
        if (!json.is_null()) {
            Require(type.Element->Create != nullptr, type);
            // A new object is made and filled, so other holders of the old one see no change.
            element = type.Element->Create();
            Read(json, *type.Element, element.get());
        }
        type.Ops->SetShared(shared, std::move(element));
    }

    void ReadRecord(const Json& json, const Type& type, void* record) const {
        // Null leaves a record as it stands, unlike a number, which becomes zero.
        if (json.is_null()) {
            return;
        }
        // A DateTime is reflected as a record but written as text, so it must be caught before the
        // object check below.
        if (type.Is<DateTime>()) {
            As<DateTime>(record) = Required(DateTime::TryParse(ReadText(json, type)), type);
            return;
        }
        Require(json.is_object(), type);
        for (const Field& field : type.Fields) {
            // Private fields are filled only under Keep; the other modes skip them even when the
            // text names them.
            if (field.Serialized && !field.IsStatic() && (field.IsPublic() || _omitted == OmittedFields::Keep)) {
                ReadField(FindMember(json, field.Name), field, field.Address(record));
            }
        }
    }

    void ReadField(const Json* member, const Field& field, void* value) const {
        const bool merging = _omitted == OmittedFields::ResetNumbers;
        if (!member && _omitted == OmittedFields::Keep) {
            return;
        }
        // The declared default stands in only for a missing member. With DefaultValue(5), leaving
        // the number out gives 5, while an explicit null gives 0.
        const Json fallback = member ? Json() : DeclaredDefault(field);
        const Json& json = member ? *member : fallback;
        const Type& type = *field.ValueType;
        if (merging && json.is_null() && !type.IsPrimitive() && type.Kind != TypeKind::Enum) {
            return;
        }
        // A record that the text does give is replaced whole, not merged.
        Reader(merging ? OmittedFields::Reset : _omitted, field.Name).Read(json, type, value);
    }

    // Gives null when the field declares no default, which the reading methods turn into zero or
    // empty.
    static Json DeclaredDefault(const Field& field) {
        const auto* declared = field.Find<DefaultValue>();
        return declared ? std::visit([](const auto& value) { return Json(value); }, declared->Value) : Json();
    }

    // The first match in file order wins, as ordered_json keeps that order: {"Speed": 1, "speed":
    // 2} gives 1 for Speed.
    static const Json* FindMember(const Json& object, std::string_view name) {
        for (auto member = object.begin(); member != object.end(); ++member) {
            if (EqualsIgnoreCase(member.key(), name)) {
                return &*member;
            }
        }
        return nullptr;
    }

    OmittedFields _omitted;
    std::string_view _fieldName;
};

} // namespace

bool ReadRecord(std::string_view json, const Type& type, void* record, OmittedFields omitted) {
    const Json root = Json::parse(json, nullptr, /*allow_exceptions=*/false, /*ignore_comments=*/true);
    if (root.is_discarded() || root.is_null()) {
        return false;
    }
    // Fields are written as they are read, so a throw part-way leaves the earlier ones changed.
    Reader(omitted, type.Name).Read(root, type, record);
    return true;
}

} // namespace VORN

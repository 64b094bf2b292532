/*
 * Copies objects field by field through their type descriptions, and turns references to a copied
 * original into references to its twin. Twins are created first and registered with Pair, and
 * CopyFields comes after, because Remapped leaves a reference to an original not yet paired as it
 * is. CopyRecord and Copy call each other to go down through nested values.
 */
#include "engine/scene/Cloner.h"

#include "core/Exception.h"

#include <cstring>

namespace VORN {
namespace {

// Kinds not listed count as four bytes, so a scalar of another width needs a case here or Copy
// moves the wrong number of bytes.
size_t SizeOfScalar(TypeKind kind) {
    using enum TypeKind;
    switch (kind) {
    case Bool:
    case Char:
    case Int8:
    case UInt8: return 1;
    case Int16:
    case UInt16: return 2;
    case Int64:
    case UInt64:
    case Double: return 8;
    default: return 4;
    }
}

} // namespace

// The typeid is that of the object itself, not of the reference, so a derived object gets a twin
// of its own type.
std::shared_ptr<Object> Cloner::CreateLike(Object& original) {
    const Type* type = TypeRegistry::Find(typeid(original));
    if (!type)
        throw InvalidOperationException(Demangle(typeid(original).name()) + " is not described and cannot be cloned.");
    return Create(*type);
}

std::shared_ptr<Object> Cloner::Create(const Type& type) {
    if (!type.Create || !type.IsA(TypeOf<Object>()))
        throw InvalidOperationException(type.DisplayName() + " is not a concrete object type.");
    const std::shared_ptr<void> created = type.Create();
    // The result shares ownership with `created` but points at the Object base, which need not lie
    // at the start of the whole.
    return {created, static_cast<Object*>(type.Upcast(created.get(), TypeOf<Object>()))};
}

void Cloner::Pair(Object& original, Object& twin) {
    // The key is the address of the whole object, so a reference made through any of its bases
    // finds it.
    _twins[dynamic_cast<void*>(&original)] = &twin;
}

// Both objects must be of the same type, as the fields of `from` are used to find places in `to`.
void Cloner::CopyFields(Object& from, Object& to) const {
    const Instance source = from.Reflected();
    CopyRecord(*source.ValueType, source.Address, dynamic_cast<void*>(&to));
}

void Cloner::CopyRecord(const Type& type, void* from, void* to) const {
    // As if the original were stored and the copy read back.
    if (type.Ops->BeforeWrite)
        type.Ops->BeforeWrite(from);
    // Assignment also carries what a record keeps outside its described fields, such as a curve's keys.
    if (type.Ops->Assign)
        type.Ops->Assign(to, from);
    // Primitive fields are skipped where assignment has carried them. The others are copied again,
    // since assignment does not remap the references in them.
    for (const Field& field : type.Fields) {
        if (field.Serialized && !field.IsStatic() && !(type.Ops->Assign && field.ValueType->IsPrimitive()))
            Copy(*field.ValueType, field.Address(from), field.Address(to));
    }
    if (type.Ops->AfterRead)
        type.Ops->AfterRead(to);
}

RefBase Cloner::Remapped(const Type& target, const RefBase& reference) const {
    void* address = reference.Address();
    if (!address || !target.Ops->Identify)
        return reference;
    void* whole = target.Ops->Identify(address).first;
    const auto twin = _twins.find(whole);
    if (twin == _twins.end())
        return reference;
    // A reference to a base 16 bytes into the original becomes one 16 bytes into the twin, as both
    // have the same layout.
    const ptrdiff_t offset = static_cast<char*>(address) - static_cast<char*>(whole);
    return {static_cast<char*>(dynamic_cast<void*>(twin->second)) + offset, twin->second};
}

void Cloner::Copy(const Type& type, void* from, void* to) const {
    switch (type.Kind) {
    case TypeKind::String: *static_cast<std::string*>(to) = *static_cast<std::string*>(from); break;
    case TypeKind::Record: CopyRecord(type, from, to); break;
    case TypeKind::Ref: *static_cast<RefBase*>(to) = Remapped(*type.Element, *static_cast<RefBase*>(from)); break;
    case TypeKind::Optional:
    case TypeKind::List:
        // The target is resized first, so that At has an element to give for each index.
        type.Ops->Resize(to, type.Ops->Size(from));
        for (size_t i = 0; i < type.Ops->Size(from); ++i)
            Copy(*type.Element, type.Ops->At(from, i), type.Ops->At(to, i));
        break;
    case TypeKind::Map:
        // Clears what the target holds already, such as entries brought by CopyRecord's
        // assignment.
        type.Ops->Resize(to, 0);
        type.Ops->ForEach(from, [&](const void* key, void* value) {
            Copy(*type.Element, value, type.Ops->Insert(to, [&](void* newKey) {
                Copy(*type.Key, const_cast<void*>(key), newKey);
                return true;
            }));
        });
        break;
    case TypeKind::Shared: {
        std::shared_ptr<void> record = type.Ops->GetShared(from);
        const Instance source = type.Element->MostDerived(record.get());
        // Plain records are duplicated as their most derived type; null pointers, Objects and
        // types that cannot be created stay shared with the original.
        if (record && source.ValueType->Create && !source.ValueType->IsA(TypeOf<Object>())) {
            const std::shared_ptr<void> copy = source.ValueType->Create();
            Copy(*source.ValueType, source.Address, copy.get());
            record = {copy, source.ValueType->Upcast(copy.get(), *type.Element)};
        }
        type.Ops->SetShared(to, std::move(record));
        break;
    }
    default: std::memcpy(to, from, SizeOfScalar(type.Kind));
    }
}

} // namespace VORN

#pragma once

#include "core/Attributed.h"
#include "core/Field.h"
#include "core/Instance.h"
#include "core/Type.h"

namespace VORN {

/// Which fields to list. A field must match in both visibility and kind.
enum class BindingFlags { Public = 1, NonPublic = 2, Instance = 4, Static = 8 };

constexpr BindingFlags operator|(BindingFlags a, BindingFlags b) {
    return static_cast<BindingFlags>(static_cast<int>(a) | static_cast<int>(b));
}

/// Questions about described types that take more than a look at their `Type`. Lists of types are sorted by full name;
/// an "assembly" is a `Type::Module`. Safe on any thread.
namespace ReflectionWrapper {

/// With `inherit`, those of the base classes follow the type's own.
std::vector<const Attribute*> GetCustomAttributes(const Type& type, bool inherit);
inline bool HasCustomAttributes(const Type& type, bool inherit) {
    return !GetCustomAttributes(type, inherit).empty();
}
/// On a type or a field; null when it has none.
template <std::derived_from<Attribute> A>
const A* GetCustomAttribute(const Attributed& member) {
    return member.Find<A>();
}
template <std::derived_from<Attribute> A>
bool IsAttributeDefined(const Attributed& member) {
    return member.Find<A>() != nullptr;
}

inline const Method* GetMethod(const Type& type, std::string_view methodName) {
    return type.FindMethod(methodName);
}
/// The default constructor; null when the type has none or is abstract.
inline auto GetConstructor(const Type& type) {
    return type.Create;
}
/// The constructor that takes exactly `types`. A description knows only the default one, so any parameter list
/// other than none answers null.
inline auto GetConstructor(const Type& type, std::span<const Type* const> types) {
    return types.empty() ? type.Create : nullptr;
}
/// The described constructors that the flags select: the default one, which is public and per instance.
std::vector<std::shared_ptr<void> (*)()> GetConstructors(const Type& type, BindingFlags bindingFlags);

/// A new instance whose fields are all zero, false or null, made without running any constructor. Null for a type
/// that C++ does not let begin its life that way: one with members that need constructing, such as text or lists.
inline std::shared_ptr<void> GetUninitializedObject(const Type& type) {
    return type.Ops->Uninitialized ? type.Ops->Uninitialized() : nullptr;
}

/// What C++ has of an interface: a class that cannot be made (abstract, or never described) with no fields, whose
/// bases are interfaces too.
bool IsInterface(const Type& type);

/// Through base classes and interfaces; a class derives from itself, an interface does not.
inline bool DerivesFrom(const Type& type, const Type& parentType) {
    return type.IsA(parentType) && !(&type == &parentType && IsInterface(type));
}
/// Through base classes only.
bool IsDerivedOrEqual(const Type* a, const Type* b);

std::vector<const Type*> FindTypes(FunctionRef<bool(const Type&)> matches);
/// The parent is among them.
std::vector<const Type*> GetDerivedTypes(const Type& parentType);
template <std::derived_from<Attribute> A>
std::vector<const Type*> GetTypesWithAttribute() {
    return FindTypes([](const Type& type) { return type.FindInherited<A>() != nullptr; });
}
std::vector<const Type*> GetTypes(std::string_view assembly);

/// Inherited fields first, then in declaration order.
std::vector<const Field*> GetFieldsForTree(const Type& type, BindingFlags bindingFlags);
/// The same without the private fields of base classes.
std::vector<const Field*> GetFields(const Type& type, BindingFlags bindingFlags);

/// The instantiation of a class template, named in full and without arguments, that the type is or derives from; null
/// when there is none. Throws ArgumentException when there are two. Lists and maps are told by `Type::Kind` instead.
const Type* GetInterface(const Type& type, std::string_view genericDefinition);

inline bool IsGenericType(const Type& type) {
    return !type.GenericDefinition.empty() || type.Element;
}
/// For a map, key and value; for another container, its element.
std::vector<const Type*> GetGenericArguments(const Type& type);

inline bool IsEnum(const Type& type) {
    return type.Kind == TypeKind::Enum;
}
inline bool IsPrimitive(const Type& type) {
    return type.IsPrimitive();
}
inline bool IsAbstract(const Type& type) {
    return type.IsAbstract;
}
/// Copied rather than shared: scalars, enumerations and records without identity (not a `Trackable`).
inline bool IsValueType(const Type& type) {
    return type.IsPrimitive() || type.Kind == TypeKind::Enum ||
           (type.Kind == TypeKind::Record && !type.Ops->AsTrackable && !IsInterface(type) && !type.IsAbstract);
}
/// The library that declares the type.
inline std::string_view GetAssembly(const Type& type) {
    return type.Module;
}
/// Null for a type without a base class.
inline const Type* GetBaseType(const Type& type) {
    return type.BaseType();
}
inline bool IsNullablePrimitive(const Type& type) {
    return type.Kind == TypeKind::Optional && type.Element->IsPrimitive();
}

} // namespace ReflectionWrapper

} // namespace VORN

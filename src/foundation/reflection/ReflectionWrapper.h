#pragma once

#include "core/Attributed.h"
#include "core/Field.h"
#include "core/Instance.h"
#include "core/Type.h"

#include <cstring>
#include <new>
#include <type_traits>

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

/// Whether C++ lets a T begin its life in zero-filled storage, without a constructor.
template <class T>
inline constexpr bool CanBeUninitialized =
    std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T> && !std::is_abstract_v<T>;

/// A new T whose fields are all zero, false or null, made without running any constructor.
template <class T>
    requires CanBeUninitialized<T>
std::shared_ptr<T> GetUninitializedObject() {
    // Allocation and the filling of the bytes begin the life of a trivially copyable object: no constructor runs.
    void* storage = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
    std::memset(storage, 0, sizeof(T));
    return std::shared_ptr<T>(std::launder(static_cast<T*>(storage)),
                              [](T* object) { ::operator delete(object, std::align_val_t(alignof(T))); });
}

/// A zero-filled instance of a described record that has no default constructor, wherever it stands (a field of
/// another record too); null for any other, such as one with text or list members, which C++ cannot bring to life
/// without constructing them.
std::shared_ptr<void> GetUninitializedObject(const Type& type);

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
/// Whether a compiler rather than a developer made the type, which tools leave out: one named as a closure's storey
/// ("AnonStorey"). C++ marks none of the types that it makes (the closures of lambdas), and those are never described,
/// so the name is all there is to go by.
inline bool IsCompilerGenerated(const Type& type) {
    return type.Name.find("AnonStorey") != std::string_view::npos;
}

} // namespace ReflectionWrapper

} // namespace VORN

#pragma once

#include "core/Field.h"
#include "core/FunctionRef.h"
#include "core/Instance.h"
#include "core/Ref.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// Put this in a class whose `VORN_REFLECT` (core/Reflect.h) names private members.
#define VORN_REFLECTED                                                                                                 \
    template <class>                                                                                                   \
    friend struct Reflection

namespace VORN {

struct Type;

/// The field is described (for wiring by name, say) but no reader or writer touches it, and clones do not copy it.
struct NotSerialized : Attribute {};

/// A method that data may call by name. It takes one argument or none; its result is dropped.
struct Method {
    std::string_view Name;
    const Type* Parameter = nullptr; ///< Null for none. A pointer to an object is described as its `Ref`.
    ptrdiff_t Offset = 0;            ///< Of the declaring class, within the type whose list holds this method.
    void (*Thunk)(void* self, const void* argument) = nullptr;

    void Invoke(void* instance, const void* argument = nullptr) const {
        Thunk(static_cast<char*>(instance) + Offset, argument);
    }
};

enum class TypeKind {
    Bool,
    Char,
    Int8,
    UInt8,
    Int16,
    UInt16,
    Int32,
    UInt32,
    Int64,
    UInt64,
    Float,
    Double,
    String,
    Enum,     ///< Stored as a 32-bit integer.
    Optional, ///< `std::optional` of `Element`.
    List,     ///< `std::vector` or `std::deque` of `Element`.
    Map,      ///< Any map from `Key` to `Element`.
    Shared,   ///< `Shared` of `Element`.
    Ref,      ///< `Ref` to `Element`; the value is a `RefBase`.
    Record,   ///< Any other class. Readers tell dates, GUIDs and the like by `Is<T>()`.
};

/// The operations of a type that need the real type, kept in one constant table for each C++ type rather than in
/// every description: the table lies in the program's read-only data, and most types leave most of it null.
struct TypeOperations {
    /// Copy assignment of a record; null for one with identity (a `Trackable`) or one that cannot be copied.
    void (*Assign)(void* to, const void* from) = nullptr;
    /// Calls the record's `OnAfterDeserialize()` or `OnBeforeSerialize()`; null when it has none.
    void (*AfterRead)(void* record) = nullptr;
    void (*BeforeWrite)(void* record) = nullptr;
    /// The record as a `Trackable`; null when it is none.
    const Trackable* (*AsTrackable)(const void* record) = nullptr;
    /// Set for polymorphic records: the most derived object and its C++ type.
    std::pair<void*, const std::type_info*> (*Identify)(void* record) = nullptr;

    /// Optional, List, Map: how many elements there are.
    size_t (*Size)(const void* container) = nullptr;
    /// Optional (0 or 1) and List: sets the count, adding default elements. Map: 0 clears it.
    void (*Resize)(void* container, size_t size) = nullptr;
    /// Optional and List.
    void* (*At)(void* container, size_t index) = nullptr;
    /// Map: visits the entries in the map's order.
    void (*ForEach)(void* map, FunctionRef<void(const void* key, void* value)> visit) = nullptr;
    /// Map: lets `makeKey` fill in a key, and returns the default-made value that now stands under it; null when
    /// `makeKey` declines.
    void* (*Insert)(void* map, FunctionRef<bool(void* key)> makeKey) = nullptr;
    /// Shared: the pointer, as one to `Element`.
    std::shared_ptr<void> (*GetShared)(const void* shared) = nullptr;
    void (*SetShared)(void* shared, std::shared_ptr<void> element) = nullptr;
    /// A record without a default constructor, its fields all zero, false or null, made without running any
    /// constructor; null for a record that has one, or that C++ cannot bring to life in zero-filled storage (one with
    /// text, list or other members to construct).
    std::shared_ptr<void> (*MakeZeroed)() = nullptr;
};

inline constexpr TypeOperations NoOperations{};

/// The description of one type: plain data, and the few operations that need the real type. There is one for each
/// type, so its address is its identity. Immutable once the registry is frozen, and then safe on any thread.
struct Type : Attributed {
    struct Base {
        const Type* BaseType;
        ptrdiff_t Offset;
    };
    struct Member {
        std::string_view Name;
        int32_t Value;
    };
    struct Constant {
        std::string_view Name;
        std::string_view Text;
    };

    // The names are views of text that the registry keeps for the whole run.
    std::string_view Name;     ///< "WalletModel"; see `DisplayName` for types that have none.
    std::string_view FullName; ///< "VORN.Tarnox.WalletModel".
    std::string_view Module;   ///< The library that the type belongs to; by default its namespace.
    TypeKind Kind = TypeKind::Record;
    bool IsDescribed = false;
    bool IsAbstract = false;
    bool IsFlags = false;

    std::vector<Base> Bases;     ///< Direct ones: the base class first, then interfaces.
    std::vector<Field> Fields;   ///< Inherited ones first, then in declaration order.
    std::vector<Method> Methods; ///< Inherited ones first.
    std::vector<Member> Members; ///< Of an enumeration, in declaration order.
    std::vector<Constant> Constants;
    std::string_view GenericDefinition; ///< "VORN.Tarnox.ExpirableValue" for an instantiation of that template.
    std::vector<const Type*> GenericArguments;
    const Type* Element = nullptr;
    const Type* Key = nullptr;

    /// A default-made value. Null for a record that is abstract, undescribed or has no default constructor.
    std::shared_ptr<void> (*Create)() = nullptr;
    /// What else only the real type can do; one table for all types of the same shape.
    const TypeOperations* Ops = &NoOperations;

    template <class T>
    bool Is() const;
    bool IsPrimitive() const { return Kind <= TypeKind::Double; }
    /// A name for messages, also for containers: "List<Int32>".
    std::string DisplayName() const;

    const Type* BaseType() const { return Bases.empty() ? nullptr : Bases.front().BaseType; }
    /// Whether this is `other` or has it among its bases and interfaces.
    bool IsA(const Type& other) const { return OffsetOf(other).has_value(); }
    /// Where the `base` part lies within an instance of this type.
    std::optional<ptrdiff_t> OffsetOf(const Type& base) const;
    /// The `base` part of an instance of this type, or null when it has none.
    void* Upcast(void* instance, const Type& base) const;
    /// The same object by its dynamic type; by this type when the dynamic one is not described.
    Instance MostDerived(void* instance) const;

    /// The most derived one of that name, or null.
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;
    /// Like `Find`, but also asks the base classes.
    template <class A>
    const A* FindInherited() const {
        const A* found = Find<A>();
        return found || !BaseType() ? found : BaseType()->FindInherited<A>();
    }

    /// A member's name; "A, B" for a combination of flags; the number for a value without a name.
    std::string EnumName(int32_t value) const;
    /// Reads what `EnumName` writes.
    std::optional<int32_t> ParseEnum(std::string_view text, bool ignoreCase) const;
};

/// All described types. They register themselves before `main`; the first query freezes the registry.
namespace TypeRegistry {

/// Runs all descriptions, once. Any query does it; call it at start-up so that workers never wait for it.
void Freeze();
/// Sorted by full name.
std::span<const Type* const> All();
/// By short or full name; null when unknown. Throws when two types share the short name.
const Type* Find(std::string_view name);
const Type* Find(const std::type_info& type);

} // namespace TypeRegistry

template <class T>
class TypeBuilder;

namespace Detail {

template <class T>
Type& TypeSlot();

/// Queues a description. Defined in core/Reflect.h, which a class template that describes itself includes.
template <class T, void (*Describe)(TypeBuilder<T>&), class... Bases>
bool Register();

template <class T>
inline const bool GenericIsRegistered = Register<T, &T::Describe>();

template <class T, template <class...> class Template>
inline constexpr bool IsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsInstanceOf<Template<Args...>, Template> = true;

template <class T>
inline constexpr bool IsGeneric = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsGeneric<Template<Args...>> = true;

template <class T>
consteval TypeKind ScalarKind() {
    if constexpr (std::is_same_v<T, bool>)
        return TypeKind::Bool;
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>)
        return sizeof(T) == 1 ? TypeKind::Char : TypeKind::UInt16;
    else if constexpr (std::is_floating_point_v<T>)
        return sizeof(T) == 4 ? TypeKind::Float : TypeKind::Double;
    else {
        constexpr TypeKind signedKind = sizeof(T) == 1   ? TypeKind::Int8
                                        : sizeof(T) == 2 ? TypeKind::Int16
                                        : sizeof(T) == 4 ? TypeKind::Int32
                                                         : TypeKind::Int64;
        return static_cast<TypeKind>(static_cast<int>(signedKind) + std::is_unsigned_v<T>);
    }
}

template <class T>
std::shared_ptr<void> CreateValue() {
    if constexpr (requires(T& value) { value.weak_from_this(); })
        return std::make_shared<T>();
    else // One control block type for all values keeps the two thousand descriptions quick to compile.
        return {static_cast<void*>(new T()), +[](void* value) { delete static_cast<T*>(value); }};
}

Type& NewType(TypeKind kind, const Type* element = nullptr, const Type* key = nullptr);

template <class T>
inline constexpr TypeOperations OptionalOperations{
    .Size = [](const void* value) -> size_t { return static_cast<const T*>(value)->has_value(); },
    .Resize =
        [](void* value, size_t size) {
            T& optional = *static_cast<T*>(value);
            if (size == 0)
                optional.reset();
            else if (!optional)
                optional.emplace();
        },
    .At = [](void* value, size_t) -> void* { return &**static_cast<T*>(value); },
};

template <class T>
inline constexpr TypeOperations ListOperations{
    .Size = [](const void* list) { return static_cast<const T*>(list)->size(); },
    .Resize = [](void* list, size_t size) { static_cast<T*>(list)->resize(size); },
    .At = [](void* list, size_t index) -> void* { return &(*static_cast<T*>(list))[index]; },
};

template <class T>
inline constexpr TypeOperations MapOperations{
    .Size = [](const void* map) { return static_cast<const T*>(map)->size(); },
    .Resize = [](void* map, size_t) { static_cast<T*>(map)->clear(); },
    .ForEach =
        [](void* map, FunctionRef<void(const void*, void*)> visit) {
            for (auto& [key, value] : *static_cast<T*>(map))
                visit(&key, &value);
        },
    .Insert = [](void* map, FunctionRef<bool(void*)> makeKey) -> void* {
        typename T::key_type key{};
        return makeKey(&key) ? &((*static_cast<T*>(map))[key] = typename T::mapped_type()) : nullptr;
    },
};

template <class T, class Element = std::remove_const_t<typename T::element_type>>
inline constexpr TypeOperations SharedOperations{
    .GetShared =
        [](const void* value) {
            const T& shared = *static_cast<const T*>(value);
            return std::shared_ptr<void>(shared, const_cast<Element*>(shared.get()));
        },
    .SetShared =
        [](void* value, std::shared_ptr<void> element) {
            *static_cast<T*>(value) = std::static_pointer_cast<Element>(std::move(element));
        },
};

template <class T>
Type& MakeOptionalType() {
    Type& type = NewType(TypeKind::Optional, &TypeSlot<typename T::value_type>());
    type.Ops = &OptionalOperations<T>;
    return type;
}

template <class T>
Type& MakeListType() {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "Its elements have no address: use std::deque<bool>.");
    Type& type = NewType(TypeKind::List, &TypeSlot<typename T::value_type>());
    type.Ops = &ListOperations<T>;
    return type;
}

template <class T>
Type& MakeMapType() {
    Type& type = NewType(TypeKind::Map, &TypeSlot<typename T::mapped_type>(), &TypeSlot<typename T::key_type>());
    type.Ops = &MapOperations<T>;
    return type;
}

template <class T>
Type& MakeSharedType() {
    Type& type = NewType(TypeKind::Shared, &TypeSlot<std::remove_const_t<typename T::element_type>>());
    type.Ops = &SharedOperations<T>;
    return type;
}

/// Asks nothing of a plain class, so that the target of a `Ref` or `Shared` may be only forward-declared.
template <class T>
Type& MakeType() {
    const auto creatable = []<class U = T>(Type& type) -> Type& {
        type.Create = &CreateValue<U>;
        return type;
    };
    if constexpr (std::is_arithmetic_v<T>)
        return creatable(NewType(ScalarKind<T>()));
    else if constexpr (std::is_enum_v<T>) {
        static_assert(sizeof(T) == sizeof(int32_t), "Described enumerations are 32 bits wide.");
        return creatable(NewType(TypeKind::Enum));
    } else if constexpr (std::is_same_v<T, std::string>)
        return creatable(NewType(TypeKind::String));
    else if constexpr (IsInstanceOf<T, std::optional>)
        return MakeOptionalType<T>();
    else if constexpr (IsInstanceOf<T, std::vector> || IsInstanceOf<T, std::deque>)
        return MakeListType<T>();
    else if constexpr (IsInstanceOf<T, Shared>)
        return MakeSharedType<T>();
    else if constexpr (IsInstanceOf<T, Ref>)
        return creatable(NewType(TypeKind::Ref, &TypeSlot<std::remove_const_t<typename T::Target>>()));
    else if constexpr (IsGeneric<T>) {
        if constexpr (requires { typename T::mapped_type; })
            return MakeMapType<T>();
        else {
            if constexpr (requires { &T::Describe; })
                static_cast<void>(&GenericIsRegistered<T>);
            return NewType(TypeKind::Record);
        }
    } else {
        static_assert(std::is_class_v<T>, "Fields hold values, Ref or Shared; not raw pointers or arrays.");
        return NewType(TypeKind::Record);
    }
}

template <class T>
Type& TypeSlot() {
    static Type& type = MakeType<T>();
    return type;
}

bool RegisterEnum(Type& type, const std::type_info& info, std::string_view names, std::span<const int32_t> values,
                  bool flags);

} // namespace Detail

/// The one description of `T`. Not to be called while statics are initialised.
template <class T>
const Type& TypeOf() {
    TypeRegistry::Freeze();
    return Detail::TypeSlot<std::remove_cv_t<T>>();
}

template <class T>
bool Type::Is() const {
    return this == &Detail::TypeSlot<T>();
}

/// For enumerations described with `VORN_ENUM`.
template <class E>
    requires std::is_enum_v<E>
std::string EnumName(E value) {
    return TypeOf<E>().EnumName(static_cast<int32_t>(value));
}

template <class E>
std::optional<E> TryParseEnum(std::string_view text, bool ignoreCase = false) {
    const auto value = TypeOf<E>().ParseEnum(text, ignoreCase);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Type::Member& member : TypeOf<E>().Members)
        values.push_back(static_cast<E>(member.Value));
    return values;
}

} // namespace VORN

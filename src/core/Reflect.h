#pragma once

#include "core/Attributed.h"
#include "core/Field.h"
#include "core/Type.h"

#include <bit>
#include <cstring>
#include <memory>
#include <new>

// How types describe themselves; include this in the .cpp, and write the description at its foot, in the type's own
// namespace:
//
//     VORN_ENUM(Rarity, Common, Rare, Epic);
//
//     VORN_REFLECT(Spinner, Component, IPausable) {      // the type, its base class, its interfaces
//         FIELDS(_axis, _speed);                          // private ones need VORN_REFLECTED in the class
//         FIELD(Id, SerializedAs("id"), JsonKey());       // one field with attributes
//         METHODS(Stop, SetSpeed);                        // what data may call by name
//         type.Attribute(Settings("spinner"));
//     }
//
// A class template instead has `static void Describe(TypeBuilder<Self>& type)`, with the same macros inside and
// `type.template Base<...>()`; each instantiation that a field or `TypeOf` mentions then registers itself.

#define VORN_REFLECT(Class, ...)                                                                                       \
    template <class>                                                                                                   \
    struct Reflection;                                                                                                 \
    template <>                                                                                                        \
    struct Reflection<Class> {                                                                                         \
        static void Describe(::VORN::TypeBuilder<Class>& type);                                                        \
        static const bool Registered;                                                                                  \
    };                                                                                                                 \
    [[maybe_unused]] const bool Reflection<Class>::Registered =                                                        \
        ::VORN::Detail::Register<Class, &Reflection<Class>::Describe __VA_OPT__(, ) __VA_ARGS__>();                    \
    void Reflection<Class>::Describe(::VORN::TypeBuilder<Class>& type)

#define FIELD(name, ...) type.Field(#name, &VORN_DESCRIBED::name __VA_OPT__(, ) __VA_ARGS__)
#define FIELDS(...) VORN_FOR_EACH(FIELD, __VA_ARGS__)
#define METHOD(name) type.template Method<&VORN_DESCRIBED::name>(#name)
#define METHODS(...) VORN_FOR_EACH(METHOD, __VA_ARGS__)

#define VORN_ENUM(Enum, ...) VORN_DESCRIBE_ENUM(Enum, false, __VA_ARGS__)
/// An enumeration whose members are bits: combinations print as "A, B".
#define VORN_FLAGS(Enum, ...) VORN_DESCRIBE_ENUM(Enum, true, __VA_ARGS__)

#define VORN_DESCRIBED std::remove_reference_t<decltype(type)>::Described
#define VORN_JOIN(a, b) VORN_JOIN_NOW(a, b)
#define VORN_JOIN_NOW(a, b) a##b
#define VORN_DESCRIBE_ENUM(Enum, flags, ...)                                                                           \
    [[maybe_unused]] static const bool VORN_JOIN(enumIsRegistered, __COUNTER__) = [] {                                 \
        using Described = Enum;                                                                                        \
        using enum Enum;                                                                                               \
        return ::VORN::Detail::RegisterEnum<Described>(#__VA_ARGS__, {__VA_ARGS__}, flags);                            \
    }()

// Applies a macro to each name; the rescans unroll the recursion.
#define VORN_FOR_EACH(macro, ...) VORN_SCAN32(VORN_FOR_FIRST(macro, __VA_ARGS__))
#define VORN_FOR_FIRST(macro, name, ...) macro(name) __VA_OPT__(; VORN_FOR_REST VORN_CALL(macro, __VA_ARGS__))
#define VORN_FOR_REST() VORN_FOR_FIRST
#define VORN_CALL ()
#define VORN_SCAN32(...)                                                                                               \
    VORN_SCAN4(VORN_SCAN4(VORN_SCAN4(VORN_SCAN4(VORN_SCAN4(VORN_SCAN4(VORN_SCAN4(VORN_SCAN4(__VA_ARGS__))))))))
#define VORN_SCAN4(...) VORN_SCAN(VORN_SCAN(VORN_SCAN(VORN_SCAN(__VA_ARGS__))))
#define VORN_SCAN(...) __VA_ARGS__

namespace VORN {
namespace Detail {

void QueueDescription(Type& type, const std::type_info& info, void (*describe)(Type&));
/// Both keep a copy of the text for the whole run.
void SetFullName(Type& type, std::string_view fullName);
void SetModule(Type& type, std::string_view module);
Field& AddField(Type& type, std::string_view name, const Type& valueType, ptrdiff_t offset, void* staticAddress);

template <class C, class... Args>
struct MethodShape {
    static_assert(sizeof...(Args) <= 1, "Data calls methods with at most one argument.");

    template <class A, class Value = std::remove_cvref_t<A>>
    using Stored = std::conditional_t<std::is_pointer_v<Value>, Ref<std::remove_pointer_t<Value>>, Value>;

    static const Type* Parameter() {
        const Type* parameter = nullptr;
        ((parameter = &TypeSlot<Stored<Args>>()), ...);
        return parameter;
    }
    template <class T, auto Function>
    static void Call(void* self, const void* argument) {
        (static_cast<T*>(self)->*Function)(*static_cast<const Stored<Args>*>(argument)...);
    }
};
template <class R, class C, class... Args>
MethodShape<C, Args...> ShapeOf(R (C::*)(Args...));
template <class R, class C, class... Args>
MethodShape<C, Args...> ShapeOf(R (C::*)(Args...) const);

} // namespace Detail

/// Fills in the description of `T`. Fields are kept as offsets, so virtual base classes cannot be described.
template <class T>
class TypeBuilder {
public:
    using Described = T;

    explicit TypeBuilder(Type& type) : _type(type) {}

    /// The base class first, then interfaces.
    template <class... Bases>
    TypeBuilder& Base() {
        (_type.Bases.push_back({&Detail::TypeSlot<Bases>(), BaseOffset<Bases>()}), ...);
        return *this;
    }

    /// Replaces the name that the C++ namespace gives, as in "VORN.Tarnox.Meta.WalletModel".
    TypeBuilder& Name(std::string_view fullName) {
        Detail::SetFullName(_type, fullName);
        return *this;
    }

    TypeBuilder& Module(std::string_view module) {
        Detail::SetModule(_type, module);
        return *this;
    }

    /// For a base that C++ could instantiate but data must not.
    TypeBuilder& Abstract() {
        _type.IsAbstract = true;
        _type.Create = nullptr;
        return *this;
    }

    template <class A>
    TypeBuilder& Attribute(A attribute) {
        _type.Attributes = Detail::WithAttributes(_type.Attributes, std::move(attribute));
        return *this;
    }

    TypeBuilder& Constant(std::string_view name, std::string_view text) {
        _type.Constants.push_back({name, text});
        return *this;
    }

    template <class M, class C, class... A>
    TypeBuilder& Field(std::string_view name, M C::* member, A... attributes) {
        // In the Itanium ABI, which every platform of ours follows, a pointer to a data member is its offset.
        const auto offset = std::bit_cast<ptrdiff_t>(static_cast<M T::*>(member));
        return Mark(Detail::AddField(_type, name, Detail::TypeSlot<M>(), offset, nullptr), std::move(attributes)...);
    }

    template <class M, class... A>
    TypeBuilder& Field(std::string_view name, M* variable, A... attributes) {
        return Mark(Detail::AddField(_type, name, Detail::TypeSlot<M>(), 0, variable), std::move(attributes)...);
    }

    template <auto Function>
    TypeBuilder& Method(std::string_view name) {
        using Shape = decltype(Detail::ShapeOf(Function));
        _type.Methods.push_back({name, Shape::Parameter(), 0, &Shape::template Call<T, Function>});
        return *this;
    }

private:
    template <class B>
    static ptrdiff_t BaseOffset() {
        static_assert(requires(B* base) { static_cast<T*>(base); }, "Not a public, non-virtual base.");
        alignas(T) char storage[sizeof(T)];
        return reinterpret_cast<char*>(static_cast<B*>(reinterpret_cast<T*>(storage))) - storage;
    }

    template <class... A>
    TypeBuilder& Mark(VORN::Field& field, A... attributes) {
        field.Attributes = Detail::WithAttributes(field.Attributes, std::move(attributes)...);
        return *this;
    }

    Type& _type;
};

namespace Detail {

template <class T>
consteval TypeOperations RecordOperations() {
    TypeOperations operations;
    if constexpr (std::is_base_of_v<Trackable, T>)
        operations.AsTrackable = [](const void* record) -> const Trackable* { return static_cast<const T*>(record); };
    else if constexpr (std::is_copy_assignable_v<T>)
        operations.Assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    if constexpr (requires(T& record) { record.OnAfterDeserialize(); })
        operations.AfterRead = [](void* record) { static_cast<T*>(record)->OnAfterDeserialize(); };
    if constexpr (requires(T& record) { record.OnBeforeSerialize(); })
        operations.BeforeWrite = [](void* record) { static_cast<T*>(record)->OnBeforeSerialize(); };
    if constexpr (!std::is_default_constructible_v<T> && !std::is_abstract_v<T> && std::is_trivially_copyable_v<T> &&
                  std::is_trivially_destructible_v<T>) {
        // Allocating and filling the bytes begins the life of a trivially copyable object: no constructor runs.
        operations.MakeZeroed = [] {
            void* storage = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
            std::memset(storage, 0, sizeof(T));
            return std::shared_ptr<void>(std::launder(static_cast<T*>(storage)),
                                         [](T* object) { ::operator delete(object, std::align_val_t(alignof(T))); });
        };
    }
    if constexpr (std::is_polymorphic_v<T>) {
        operations.Identify = [](void* record) {
            T* typed = static_cast<T*>(record);
            return std::pair(dynamic_cast<void*>(typed), &typeid(*typed));
        };
    }
    return operations;
}

template <class T>
inline constexpr TypeOperations RecordOperationsOf = RecordOperations<T>();

template <class T>
void DescribeOperations(Type& type) {
    type.IsAbstract = std::is_abstract_v<T>;
    if constexpr (std::is_default_constructible_v<T>)
        type.Create = &CreateValue<T>;
    type.Ops = &RecordOperationsOf<T>;
}

template <class T>
void DescribeGenericArguments(Type&, T*) {}
template <template <class...> class Template, class... Args>
void DescribeGenericArguments(Type& type, Template<Args...>*) {
    type.GenericArguments = {&TypeSlot<Args>()...};
}

template <class T, void (*Describe)(TypeBuilder<T>&), class... Bases>
bool Register() {
    QueueDescription(TypeSlot<T>(), typeid(T), [](Type& type) {
        DescribeOperations<T>(type);
        if constexpr (IsGeneric<T>)
            DescribeGenericArguments(type, static_cast<T*>(nullptr));
        Describe(TypeBuilder<T>(type).template Base<Bases...>());
    });
    return true;
}

template <class E>
bool RegisterEnum(std::string_view names, std::initializer_list<E> members, bool flags) {
    std::vector<int32_t> values;
    for (const E member : members)
        values.push_back(static_cast<int32_t>(member));
    return RegisterEnum(TypeSlot<E>(), typeid(E), names, values, flags);
}

} // namespace Detail
} // namespace VORN

#pragma once

#include "core/Type.h"

// Searches over all described types. Results are sorted by full name; an "assembly" is a `Type::Module`, which is the
// type's namespace unless its description says otherwise.

namespace VORN {

namespace ReflectionUtils {

/// Abstract ones too. An empty filter takes every module; the base type, if asked for, comes last.
std::vector<const Type*> GetAllDerivedTypes(const Type& baseType, bool includeBaseType,
                                            std::string_view assemblyPrefixFilter = {});
/// The concrete types that implement at least one of the interfaces.
std::vector<const Type*> GetAllInterfaceImplementations(std::string_view assemblyPrefixFilter,
                                                        const std::vector<const Type*>& interfaceTypes);

} // namespace ReflectionUtils

namespace SubTypeReflector {

/// The concrete types derived from a class. Throws ArgumentException for any other kind of type.
std::vector<const Type*> GetSubTypes(const Type& typeT);
template <class T>
std::vector<const Type*> GetSubTypes() {
    return GetSubTypes(TypeOf<T>());
}
/// The same for any instantiation of a class template, such as "VORN.EventVariable".
std::vector<const Type*> GetSubTypes(std::string_view genericDefinition);

/// Whether a module belongs to a library that we only use.
bool IsUnwantedAssembly(std::string_view assembly);
bool IsCorrectType(const Type& type, const Type& typeT);
bool IsSubclassOfGenericType(const Type& type, std::string_view genericDefinition);

} // namespace SubTypeReflector

namespace AssemblyHelper {

/// By full name, which is unique across modules.
const Type* GetTypeOrNull(std::string_view typeName);

} // namespace AssemblyHelper

/// A field that names a type. It keeps the stored name, and has no type, when that type no longer exists.
class SerializableSystemType {
public:
    SerializableSystemType() = default;
    explicit SerializableSystemType(const Type* systemType) : SystemType(systemType) {}
    SerializableSystemType(std::string shortName, std::string fullName, std::string assemblyHint);

    /// As last loaded or stored.
    const std::string& ShortTypeName() const { return _typeName; }
    const std::string& FullTypeName() const { return _typeFullName; }
    const std::string& SourceAssembly() const { return _assemblyHint; }
    std::string ToString() const;

    void OnBeforeSerialize();
    void OnAfterDeserialize();

    operator const Type*() const { return SystemType; }
    bool operator==(const SerializableSystemType& other) const { return SystemType == other.SystemType; }

    const Type* SystemType = nullptr;

private:
    VORN_REFLECTED;

    std::string _typeName;
    std::string _typeFullName;
    std::string _assemblyHint;
};

} // namespace VORN

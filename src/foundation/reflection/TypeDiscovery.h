#pragma once

#include "core/Type.h"

#include <map>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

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

/// Finds a type by its full name, asking the hinted module first. The modules are those described when the first lookup
/// is made; a found type is kept for later lookups, a miss is searched for again. Safe on any thread.
class AssemblyHelper {
public:
    /// An empty hint, or one that names no module, asks every module in turn.
    static const Type* GetTypeOrNull(std::string_view typeName, std::string_view assemblyNameHint = {});

private:
    AssemblyHelper();
    static AssemblyHelper& Instance();

    std::map<std::string_view, std::vector<const Type*>> _assemblyMap;
    std::unordered_map<std::string, const Type*> _typeMap;
    std::mutex _mutex;
};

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
    /// Equal when both name the same type, or neither names one.
    bool operator==(const SerializableSystemType& other) const { return SystemType == other.SystemType; }
    /// The type's, or this object's own when it names none.
    std::size_t GetHashCode() const;

    const Type* SystemType = nullptr;

private:
    VORN_REFLECTED;

    std::string _typeName;
    std::string _typeFullName;
    std::string _assemblyHint;
};

} // namespace VORN

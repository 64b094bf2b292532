/*
 * Searches described types by base, interface or class template, and turns stored type names back
 * into `Type` pointers. The searches scan the registry on each call through `FindTypes`. The
 * lookup by name works instead on a singleton's snapshot, grouped by module, with a cache of found
 * types under a mutex. `SerializableSystemType` ties that lookup to storage: `OnBeforeSerialize`
 * copies the type's names into its strings, and `OnAfterDeserialize` resolves them again.
 */
#include "foundation/reflection/TypeDiscovery.h"

#include "core/Exception.h"
#include "core/Reflect.h"
#include "foundation/reflection/ReflectionWrapper.h"

#include <algorithm>

namespace VORN {

using ReflectionWrapper::FindTypes;

std::vector<const Type*> ReflectionUtils::GetAllDerivedTypes(const Type& baseType, bool includeBaseType,
                                                             std::string_view assemblyPrefixFilter) {
    std::vector<const Type*> types = FindTypes([&](const Type& type) {
        // The base type is left out here and appended below, so it cannot appear twice, and it is
        // added on request even when its module fails the prefix filter.
        return &type != &baseType && type.Module.starts_with(assemblyPrefixFilter) && type.IsA(baseType);
    });
    if (includeBaseType) {
        types.push_back(&baseType);
    }
    return types;
}

std::vector<const Type*>
ReflectionUtils::GetAllInterfaceImplementations(std::string_view assemblyPrefixFilter,
                                                const std::vector<const Type*>& interfaceTypes) {
    return FindTypes([&](const Type& type) {
        // An implementation that matches several of the interfaces is still listed once, because
        // the registry is filtered rather than searched per interface. An empty interface list
        // gives no types.
        return !type.IsAbstract && type.Module.starts_with(assemblyPrefixFilter) &&
               std::ranges::any_of(interfaceTypes, [&](const Type* each) { return type.IsA(*each); });
    });
}

std::vector<const Type*> SubTypeReflector::GetSubTypes(const Type& typeT) {
    if (typeT.Kind != TypeKind::Record || ReflectionWrapper::IsInterface(typeT)) {
        throw ArgumentException("Given type must be a class. (Parameter 'typeT')");
    }
    return FindTypes([&](const Type& type) { return !IsUnwantedAssembly(type.Module) && IsCorrectType(type, typeT); });
}

std::vector<const Type*> SubTypeReflector::GetSubTypes(std::string_view genericDefinition) {
    return FindTypes([&](const Type& type) {
        return !IsUnwantedAssembly(type.Module) && !type.IsAbstract && IsSubclassOfGenericType(type, genericDefinition);
    });
}

bool SubTypeReflector::IsUnwantedAssembly(std::string_view assembly) {
    // These are prefix tests, so nested modules such as `std::chrono` are left out too.
    return assembly.starts_with("std") || assembly.starts_with("glm");
}

bool SubTypeReflector::IsCorrectType(const Type& type, const Type& typeT) {
    return !type.IsAbstract && &type != &typeT && type.IsA(typeT);
}

// Climbs base classes only. The type itself counts when it is an instantiation of the template,
// unlike in `IsCorrectType`, which excludes the type asked about.
bool SubTypeReflector::IsSubclassOfGenericType(const Type& type, std::string_view genericDefinition) {
    return type.GenericDefinition == genericDefinition ||
           (type.BaseType() && IsSubclassOfGenericType(*type.BaseType(), genericDefinition));
}

AssemblyHelper::AssemblyHelper() {
    for (const Type* type : TypeRegistry::All()) {
        // The map's keys are views of the descriptions' module text, so that text must outlive
        // this singleton.
        _assemblyMap[type->Module].push_back(type);
    }
}

AssemblyHelper& AssemblyHelper::Instance() {
    static AssemblyHelper _instance;
    return _instance;
}

const Type* AssemblyHelper::GetTypeOrNull(std::string_view typeName, std::string_view assemblyNameHint) {
    AssemblyHelper& helper = Instance();
    // Stored references are resolved while loading, which workers do too.
    const std::scoped_lock lock(helper._mutex);
    // The cache outlives the caller's view, so it needs its own copy of the name. The key leaves
    // out the hint: once a name is found, later calls get the same type whatever hint they pass.
    std::string key(typeName);
    if (const auto cached = helper._typeMap.find(key); cached != helper._typeMap.end()) {
        return cached->second;
    }
    const auto findIn = [&](const std::vector<const Type*>& types) -> const Type* {
        const auto found = std::ranges::find(types, typeName, &Type::FullName);
        return found != types.end() ? *found : nullptr;
    };
    const Type* type = nullptr;
    // The hint only decides who is asked first. If two modules hold the same full name, the hinted
    // one wins; without a usable hint, the first module in name order does.
    if (const auto hinted = helper._assemblyMap.find(assemblyNameHint);
        !assemblyNameHint.empty() && hinted != helper._assemblyMap.end()) {
        type = findIn(hinted->second);
    }
    for (auto each = helper._assemblyMap.begin(); !type && each != helper._assemblyMap.end(); ++each) {
        type = findIn(each->second);
    }
    if (type) {
        helper._typeMap.emplace(std::move(key), type);
    }
    return type;
}

SerializableSystemType::SerializableSystemType(std::string shortName, std::string fullName, std::string assemblyHint)
    : _typeName(std::move(shortName)), _typeFullName(std::move(fullName)), _assemblyHint(std::move(assemblyHint)) {
    // Resolves at once, so an object built from strings is in the same state as a loaded one.
    OnAfterDeserialize();
}

std::string SerializableSystemType::ToString() const {
    // The stored name comes first, so a type that could not be resolved can still be shown by
    // name.
    if (!_typeFullName.empty()) {
        return _typeFullName;
    }
    return std::string(SystemType ? SystemType->FullName : "null");
}

std::size_t SerializableSystemType::GetHashCode() const {
    return SystemType ? std::hash<const Type*>()(SystemType) : std::hash<const void*>()(this);
}

void SerializableSystemType::OnBeforeSerialize() {
    _typeName = SystemType ? SystemType->Name : "";
    _typeFullName = SystemType ? SystemType->FullName : "";
    _assemblyHint = SystemType ? SystemType->Module : "";
}

void SerializableSystemType::OnAfterDeserialize() {
    // An empty full name means no type and skips the lookup. The short name plays no part in
    // resolving.
    SystemType = _typeFullName.empty() ? nullptr : AssemblyHelper::GetTypeOrNull(_typeFullName, _assemblyHint);
}

VORN_REFLECT(SerializableSystemType) {
    FIELDS(_typeName, _typeFullName, _assemblyHint);
}

} // namespace VORN

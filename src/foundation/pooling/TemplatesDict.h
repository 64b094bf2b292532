#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/OrderedMap.h"
#include "engine/scene/SceneObject.h"

namespace VORN {

class SpawnPool;

/// One spawn pool's templates by name.
class TemplatesDict {
public:
    /// Null for an unknown name, which is also reported as a fault.
    Ref<Transform> operator[](std::string_view templateName) const;
    /// Null for an unknown name.
    Ref<Transform> TryGetValue(std::string_view templateName) const { return _templates.ValueOr(templateName); }
    bool ContainsKey(std::string_view templateName) const { return _templates.contains(templateName); }
    bool Remove(std::string_view templateName) { return _templates.erase(templateName); }
    int Count() const { return static_cast<int>(_templates.size()); }
    /// The names and the templates, in the order that they were registered.
    std::vector<std::string> Keys() const;
    std::vector<Ref<Transform>> Values() const;
    /// Templates are registered and removed only by their pool, and by `Remove`.
    static constexpr bool IsReadOnly() { return true; }
    auto begin() const { return _templates.begin(); }
    auto end() const { return _templates.end(); }
    std::string ToString() const;

private:
    friend class SpawnPool;

    void Add(Transform& original) { _templates[original.Name()] = &original; }

    OrderedMap<std::string, Ref<Transform>> _templates;
};

} // namespace VORN

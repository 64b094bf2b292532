#pragma once

#include "engine/assets/DataReader.h"
#include "engine/scene/SceneObject.h"

namespace VORN {

/// Turns the authored data of a template or a scene into objects. It first makes every object and component, nested
/// templates included, and only then reads fields, so a reference may point anywhere in the tree.
class TemplateBuilder {
public:
    /// `owned` takes the assets that the data defines in place.
    explicit TemplateBuilder(std::vector<std::shared_ptr<Object>>& owned) : _owned(owned) {}

    void Build(SceneObject& root, const DataNode& node, const std::string& source);

private:
    /// The file that a node is in, and the object that its "$/" means.
    struct Scope {
        std::string source;
        SceneObject* root;
    };
    struct PendingRead {
        Ref<Component> component;
        const DataNode* fields;
        Scope scope;
    };

    void Apply(SceneObject& object, const DataNode& node, const Scope& scope);
    void ApplyTemplate(SceneObject& object, const DataNode& id, const Scope& scope);
    void ApplyComponent(SceneObject& object, const DataNode& node, const Scope& scope);
    void ApplyChildren(SceneObject& object, const DataNode& node, const Scope& scope);
    void AddChild(SceneObject& parent, std::string name, const DataNode& node, const Scope& scope);

    std::vector<std::shared_ptr<Object>>& _owned;
    std::vector<PendingRead> _pending;
    int _depth = 0;
};

/// The shallowest descendant of `from` at which `path` ("Name" or "Name/Child") starts, or null.
Transform* FindDescendant(const Transform& from, std::string_view path);

} // namespace VORN

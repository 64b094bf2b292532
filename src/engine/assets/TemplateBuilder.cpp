/*
 * Builds a tree of scene objects from authored nodes in two passes. Apply creates objects, sets
 * their own keys, expands templates and adds components, but only queues the component fields in
 * _pending. Build reads those fields once the whole tree stands, so a "$" reference can reach an
 * object that is authored later. A Scope travels with each node and gives the file for errors and
 * the root for references, both of which change on entering a template.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"

#include <deque>

#include <fmt/format.h>

namespace VORN {
namespace {

// Ends a template that contains itself, directly or through others, before the recursion runs
// away.
constexpr int MaximumNesting = 32;

struct AnchorPreset {
    std::string_view name;
    Vec2 min, max;
};

// Corners run from (0, 0) at the bottom left to (1, 1) at the top right. Where min and max agree
// on an axis the anchor is a point; where they differ the rect stretches, so "fill-x" stretches
// only across.
constexpr AnchorPreset AnchorPresets[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

void ReadAnchors(RectTransform& rect, const DataNode& node, DataReader& reader) {
    Vec2 min, max;
    if (node.IsList()) {
        const Vec4 corners = reader.Read<Vec4>(node);
        min = {corners.x, corners.y};
        // Two numbers give a point: [0.5, 1] fills only x and y of the Vec4, and max is then taken
        // from min.
        max = node.Items.size() == 2 ? min : Vec2(corners.z, corners.w);
    } else {
        const auto* preset = std::ranges::find(AnchorPresets, node.Text, &AnchorPreset::name);
        if (preset == std::end(AnchorPresets))
            reader.Fail(node, fmt::format("'{}' is not an anchor", node.Text));
        min = preset->min;
        max = preset->max;
        // Only a named preset moves the pivot, to the middle of its anchors: (0, 1) for
        // "top-left", (0.5, 0.5) for "fill".
        rect.SetPivot((min + max) * 0.5f);
    }
    rect.SetAnchors(min, max);
    rect.SetAnchoredPosition({});
    // On a stretched axis the size is relative to the anchors, so 0 fills the span exactly. A
    // point axis keeps its size: "fill-x" clears the width and keeps the height.
    rect.SetSizeDelta({min.x == max.x ? rect.SizeDelta().x : 0, min.y == max.y ? rect.SizeDelta().y : 0});
}

/// Left, bottom, right and top insets, on the axes that stretch.
void ApplyMargin(RectTransform& rect, Vec4 margin) {
    Vec2 min = rect.OffsetMin(), max = rect.OffsetMax();
    for (const int axis : {0, 1}) {
        if (rect.AnchorMin()[axis] == rect.AnchorMax()[axis])
            continue;
        min[axis] = margin[axis];
        // Offsets are measured from the anchors towards the upper right, so right and top insets
        // turn negative. A margin of 8 on "fill" gives (8, 8) and (-8, -8).
        max[axis] = -margin[axis + 2];
    }
    rect.SetOffsets(min, max);
}

void ReadRect(RectTransform& rect, const DataNode& node, DataReader& reader) {
    // Short forms: a lone word is an anchor preset and a list is a size.
    if (node.IsScalar())
        return ReadAnchors(rect, node, reader);
    if (node.IsList())
        return rect.SetSizeDelta(reader.Read<Vec2>(node));
    if (node.IsNull())
        return;

    reader.RejectUnknownKeys(node, {"anchor", "pivot", "pos", "size", "margin"});
    // The order is fixed whatever the authored order. Anchors reset position and size and may move
    // the pivot, so they come first; the margin comes last because it depends on which axes
    // stretch.
    if (const DataNode* anchor = node.Find("anchor"))
        ReadAnchors(rect, *anchor, reader);
    if (const DataNode* pivot = node.Find("pivot"))
        rect.SetPivot(reader.Read<Vec2>(*pivot));
    if (const DataNode* position = node.Find("pos"))
        rect.SetAnchoredPosition(reader.Read<Vec2>(*position));
    if (const DataNode* size = node.Find("size"))
        rect.SetSizeDelta(reader.Read<Vec2>(*size));
    if (const DataNode* margin = node.Find("margin"))
        ApplyMargin(rect, reader.Read<Vec4>(*margin));
}

/// Whether `entry` was one of the object's own keys.
bool ReadObjectKey(SceneObject& object, const DataNode& entry, DataReader& reader) {
    Transform& transform = object.GetTransform();
    if (entry.Key == "active") {
        object.SetActive(reader.Read<bool>(entry));
    } else if (entry.Key == "layer") {
        // Reaches the children that a template has already made; those under "children" are
        // applied later.
        object.SetLayerRecursively(reader.ReadLayer(entry));
    } else if (entry.Key == "tag") {
        object.SetTag(reader.Read<std::string>(entry));
    } else if (entry.Key == "position") {
        transform.SetLocalPosition(reader.Read<Vec3>(entry));
    } else if (entry.Key == "rotation") {
        transform.SetLocalRotation(reader.Read<Quat>(entry));
    } else if (entry.Key == "scale") {
        // Starts from 1, so a list of two numbers leaves z at 1 and does not flatten the object.
        Vec3 scale(1);
        reader.Read(entry, scale);
        transform.SetLocalScale(scale);
    } else if (entry.Key == "rect") {
        object.UseRect();
        ReadRect(object.GetRectTransform(), entry, reader);
    } else if (entry.Key == "index") {
        transform.SetSiblingIndex(reader.Read<int>(entry));
    } else {
        // These keys are handled by the callers. They count as known here so that Apply does not
        // take them for mistakes.
        return entry.Key == "name" || entry.Key == "template" || entry.Key == "children";
    }
    return true;
}

/// Gives `object` what the root of an imported model has.
void CopyModel(SceneObject& object, SceneObject& model) {
    Cloner cloner;
    std::vector<std::pair<Object*, Object*>> pairs;
    // The lambda is handed to itself as "self" because it cannot call itself by name. It copies
    // name, active state and placement for children only; the top object keeps its own.
    const auto mirror = [&](const auto& self, SceneObject& from, SceneObject& to) -> void {
        cloner.Pair(from, to);
        cloner.Pair(from.GetTransform(), to.GetTransform());
        for (const auto& component : from.Components()) {
            pairs.emplace_back(component.get(), to.AddComponent(*component->Reflected().ValueType));
            cloner.Pair(*component, *pairs.back().second);
        }
        for (Transform* child : from.GetTransform().Children()) {
            SceneObject& copy = *SceneObject::Create(child->Name(), &to.GetTransform());
            copy.SetActive(child->Owner().ActiveSelf());
            copy.GetTransform().SetLocal(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
            self(self, child->Owner(), copy);
        }
    };
    mirror(mirror, model, object);
    // Fields wait until every object and component is paired, so one that refers to a later part
    // of the model finds its counterpart registered.
    for (const auto& [from, to] : pairs)
        cloner.CopyFields(*from, *to);
}

} // namespace

Transform* FindDescendant(const Transform& from, std::string_view path) {
    // Goes level by level, so the match nearest to the start wins. The path is tried from each
    // transform visited, which lets "Arm/Hand" match at any depth.
    for (std::deque<const Transform*> open{&from}; !open.empty(); open.pop_front()) {
        if (Transform* found = open.front()->Find(path))
            return found;
        open.insert(open.end(), open.front()->Children().begin(), open.front()->Children().end());
    }
    return nullptr;
}

void TemplateBuilder::Build(SceneObject& root, const DataNode& node, const std::string& source) {
    Apply(root, node, {source, &root});
    // Only the node given to Build names the root. A "name" at the top of a nested template is
    // passed over.
    if (const DataNode* name = node.Find("name"))
        root.SetName(name->Text);

    // Template entries were queued before those of the object using the template, so the outer
    // values are read last and win. Fields that the outer entry leaves out keep the template's
    // values.
    for (const auto& [component, fields, scope] : _pending) {
        if (!component)
            continue; // An outer template removed it.
        DataReader reader(scope.source, &_owned);
        // References start at the component's object and stop at the root of the template that
        // wrote the entry, not at the root of the whole tree.
        reader.SetScope(&component->Owner(), scope.root);
        const Instance instance = component->Reflected();
        reader.Read(*fields, *instance.ValueType, instance.Address);
    }
}

void TemplateBuilder::Apply(SceneObject& object, const DataNode& node, const Scope& scope) {
    DataReader reader(scope.source);
    if (!node.IsMap() && !node.IsNull())
        reader.Fail(node, "an object is a map");
    // Done ahead of the template, components and children, so they are all added to an object that
    // already has its rect.
    if (node.Find("rect"))
        object.UseRect();
    if (const DataNode* id = node.Find("template"))
        ApplyTemplate(object, *id, scope);

    for (const DataNode& entry : node.Items) {
        if (ReadObjectKey(object, entry, reader))
            continue;
        // A capital letter marks a component type; any other key left at this point is a mistake.
        if (entry.Key.empty() || !std::isupper(entry.Key.front()))
            reader.Fail(entry, "an object has no such key");
        ApplyComponent(object, entry, scope);
    }
    // Comes last so that the entries can override children the template made. A missing key gives
    // a null node, which has no items.
    ApplyChildren(object, node["children"], scope);
}

void TemplateBuilder::ApplyTemplate(SceneObject& object, const DataNode& id, const Scope& scope) {
    const DataReader reader(scope.source);
    const std::string kind = Assets::KindOf(id.Text);
    // A kind that begins with a dot is loaded as a model and copied; it has no node to apply.
    if (kind.starts_with('.')) {
        try {
            return CopyModel(object, *Assets::Load<SceneObject>(id.Text));
        } catch (const AssetException& error) {
            reader.Fail(id, error.what());
        }
    }
    if (kind != "template")
        reader.Fail(id, fmt::format("there is no template '{}'", id.Text));
    if (++_depth > MaximumNesting)
        reader.Fail(id, fmt::format("'{}' contains itself", id.Text));
    // The object becomes the root of the new scope, so references inside the template are resolved
    // within it.
    Apply(object, Assets::ReadData(id.Text), {Assets::SourceOf(id.Text), &object});
    --_depth;
}

void TemplateBuilder::ApplyComponent(SceneObject& object, const DataNode& node, const Scope& scope) {
    // "AudioSource#2" is the second of its type.
    DataReader reader(scope.source);
    const size_t hash = node.Key.find('#');
    const Type& type = reader.FindType(node, std::string_view(node.Key).substr(0, hash));
    int ordinal = hash == std::string::npos ? 1 : std::atoi(node.Key.c_str() + hash + 1);
    if (!type.Create || !type.IsA(TypeOf<Component>()))
        reader.Fail(node, "this is not a concrete component");

    Ref<Component> component;
    for (const auto& existing : object.Components()) {
        // Only the exact type counts, not types derived from it. The ordinal reaches 0 once, so at
        // most one component is picked, and if none is, a new one is added below.
        if (existing->Reflected().ValueType == &type && --ordinal == 0)
            component = existing;
    }
    if (node.Text == "remove")
        return DestroyImmediate(component);
    // Queues the address of the entry, so the tree that holds it must stay in place until Build
    // has read it.
    _pending.push_back({component ? component : object.AddComponent(type), &node, scope});
}

void TemplateBuilder::ApplyChildren(SceneObject& object, const DataNode& node, const Scope& scope) {
    const DataReader reader(scope.source);
    if (node.IsScalar())
        reader.Fail(node, "expected a map or a list of objects");

    for (const DataNode& child : node.Items) {
        if (node.IsList()) {
            // List entries add new objects and never override. The name falls back to the
            // template's id.
            AddChild(object, child.Find("name") ? child["name"].Text : child["template"].Text, child, scope);
            continue;
        }
        const bool anywhere = child.Key.starts_with('$');
        Transform* existing = anywhere ? FindDescendant(object.GetTransform(), std::string_view(child.Key).substr(1))
                                       : object.GetTransform().Find(child.Key).Get();
        // A plain name that is not found becomes a new child. A "$" search, a path with "/" or a
        // removal only makes sense for an object that exists.
        if (!existing && (anywhere || child.Key.find('/') != std::string::npos || child.Text == "remove"))
            reader.Fail(child, "there is no such object to override");

        if (!existing) {
            AddChild(object, child.Key, child, scope);
        } else if (child.Text == "remove") {
            DestroyImmediate(&existing->Owner());
        } else {
            SceneObject& overridden = existing->Owner();
            Apply(overridden, child, scope);
            // Renamed after its contents are applied, so entries further down the map must use the
            // new name.
            if (const DataNode* name = child.Find("name"))
                overridden.SetName(name->Text);
        }
    }
}

void TemplateBuilder::AddChild(SceneObject& parent, std::string name, const DataNode& node, const Scope& scope) {
    // Created under its parent first, so that "index" can place it among its siblings while the
    // node is applied.
    Apply(*SceneObject::Create(std::move(name), &parent.GetTransform()), node, scope);
}

} // namespace VORN

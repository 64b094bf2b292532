/*
 * Turns a tree of authored data into live values by following the reflected type of each target.
 * Read picks a reader by the type's kind, and records, lists, maps and optionals come back to it
 * for what they hold, so nesting in the data follows nesting in the types. Where an object is
 * wanted, a scalar is looked up in the scene or through Assets, while a map defines a new asset
 * that joins the owner's list. Errors leave through Fail with the position of a node, and values
 * written before the error stay written.
 */
#include "engine/assets/DataReader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <charconv>

#include <fmt/format.h>

namespace VORN {
namespace {

// Ends a chain of "base" files that leads back to itself.
constexpr int MaximumBaseDepth = 16;

bool IsVector(const Type& type) {
    return type.Is<Vec2>() || type.Is<Vec3>() || type.Is<Vec4>();
}

/// True when a "type" entry names `type` or a type it derives from.
bool NamesTypeOf(const DataNode& entry, const Type& type) {
    if (!entry.IsScalar())
        return false;
    // The registry can throw for a name it cannot take; here that only means the entry names no
    // matching type.
    try {
        const Type* named = TypeRegistry::Find(entry.Text);
        return named && type.IsA(*named);
    } catch (const ArgumentException&) {
        return false;
    }
}

} // namespace

void DataReader::Fail(const DataNode& node, std::string_view problem) const {
    // Gives, for example, "hero:12: speed: expected true or false"; a node without a key leaves
    // out the "speed: " part.
    throw AssetException(
        fmt::format("{}:{}: {}{}{}", _source, node.Line, node.Key, node.Key.empty() ? "" : ": ", problem));
}

const DataNode& DataReader::Require(const DataNode& map, std::string_view key) const {
    if (const DataNode* found = map.Find(key))
        return *found;
    Fail(map, fmt::format("the key '{}' is missing", key));
}

void DataReader::RejectUnknownKeys(const DataNode& map, std::initializer_list<std::string_view> known) const {
    if (!map.IsMap())
        Fail(map, "expected a map");
    for (const DataNode& entry : map.Items) {
        if (std::ranges::find(known, entry.Key) == known.end())
            Fail(entry, fmt::format("unknown key; expected one of {}", fmt::join(known, ", ")));
    }
}

const std::string& DataReader::ScalarText(const DataNode& node) const {
    // Null passes, so a string can be read from it, while ReadNumber still refuses its empty text.
    if (!node.IsScalar() && !node.IsNull())
        Fail(node, "expected a single value");
    return node.Text;
}

template <class T>
void DataReader::ReadNumber(const DataNode& node, void* value) const {
    const std::string& text = ScalarText(node);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *static_cast<T*>(value));
    // The whole text must be used up, so "12px" fails although 12 was parsed. A number out of
    // range, such as 300 for a uint8_t, fails through the error code.
    if (error != std::errc() || end != text.data() + text.size())
        Fail(node, fmt::format("'{}' is not a {}", text, TypeOf<T>().DisplayName()));
}

void DataReader::Read(const DataNode& node, const Type& type, void* value) {
    using enum TypeKind;
    switch (type.Kind) {
    case Bool:
        if (node.Text != "true" && node.Text != "false")
            Fail(node, "expected true or false");
        *static_cast<bool*>(value) = node.Text == "true";
        return;
    case Char:
        if (node.Text.size() != 1)
            Fail(node, "expected one character");
        *static_cast<char*>(value) = node.Text.front();
        return;
    case Int8: return ReadNumber<int8_t>(node, value);
    case UInt8: return ReadNumber<uint8_t>(node, value);
    case Int16: return ReadNumber<int16_t>(node, value);
    case UInt16: return ReadNumber<uint16_t>(node, value);
    case Int32: return ReadNumber<int32_t>(node, value);
    case UInt32: return ReadNumber<uint32_t>(node, value);
    case Int64: return ReadNumber<int64_t>(node, value);
    case UInt64: return ReadNumber<uint64_t>(node, value);
    case Float: return ReadNumber<float>(node, value);
    case Double: return ReadNumber<double>(node, value);
    case String: *static_cast<std::string*>(value) = ScalarText(node); return;
    case Enum: return ReadEnum(node, type, value);
    case Optional:
        // An optional is handled as a container of no items or one, so the value exists before it
        // is read into.
        type.Ops->Resize(value, !node.IsNull());
        if (!node.IsNull())
            Read(node, *type.Element, type.Ops->At(value, 0));
        return;
    case List:
        // Emptying first makes every element new. Resizing straight to the new size would let
        // records keep fields from the old elements.
        type.Ops->Resize(value, 0);
        type.Ops->Resize(value, node.AsList().size());
        for (size_t i = 0; i < node.AsList().size(); ++i)
            Read(node.AsList()[i], *type.Element, type.Ops->At(value, i));
        return;
    case Map: return ReadMap(node, type, value);
    case Shared: return ReadShared(node, type, value);
    case Ref: *static_cast<RefBase*>(value) = ReadReference(node, *type.Element); return;
    case Record: return ReadRecord(node, type, value);
    }
}

void DataReader::ReadEnum(const DataNode& node, const Type& type, void* value) const {
    int32_t combined = 0;
    for (const DataNode& name : node.AsList()) {
        const auto member = type.ParseEnum(ScalarText(name), true);
        if (!member)
            Fail(node, fmt::format("'{}' is not a {}", name.Text, type.DisplayName()));
        // Several names combine as flags: members worth 1 and 4 give 5. Null has no names and
        // gives 0.
        combined |= *member;
    }
    // Copies four bytes whatever the type, so the enum must be stored in 32 bits.
    std::memcpy(value, &combined, sizeof combined);
}

void DataReader::ReadMap(const DataNode& node, const Type& type, void* value) {
    if (!node.IsMap() && !node.IsNull())
        Fail(node, "expected a map");
    type.Ops->Resize(value, 0);
    for (const DataNode& entry : node.Items) {
        Read(entry, *type.Element, type.Ops->Insert(value, [&](void* key) {
            // The key is wrapped in a scalar node and read like any value, so number or enum keys
            // follow the usual rules and errors keep the entry's line.
            Read({DataNode::Form::Scalar, entry.Line, entry.Key, entry.Key}, *type.Key, key);
            return true;
        }));
    }
}

const Type& DataReader::FindType(const DataNode& node, std::string_view name) {
    try {
        if (const Type* type = TypeRegistry::Find(name))
            return *type;
    } catch (const ArgumentException& error) {
        Fail(node, error.what());
    }
    Fail(node, fmt::format("there is no type '{}'", name));
}

void DataReader::ReadShared(const DataNode& node, const Type& type, void* value) {
    if (node.IsNull())
        return type.Ops->SetShared(value, nullptr);
    if (type.Element->IsA(TypeOf<Object>())) {
        void* address = ReadReference(node, *type.Element).Address();
        // The address points at the element type's part of the object, which need not be where its
        // Object part begins, so it is converted before shared_from_this is called.
        auto* asset = static_cast<Object*>(type.Element->Upcast(address, TypeOf<Object>()));
        // The pointer shares ownership with the asset but points at the element type's part.
        return type.Ops->SetShared(value, {asset->shared_from_this(), address});
    }

    // A record that has a field called "type" cannot be of a derived type.
    const DataNode* name = FindField(*type.Element, "type") ? nullptr : node.Find("type");
    const Type& actual = name ? FindType(*name, name->Text) : *type.Element;
    if (!actual.Create || !actual.IsA(*type.Element))
        Fail(node, fmt::format("expected a concrete {}", type.Element->DisplayName()));
    const std::shared_ptr<void> record = actual.Create();
    Read(node, actual, record.get());
    // The record stays owned as its actual type, so it is destroyed as that, while the stored
    // pointer is to its element type.
    type.Ops->SetShared(value, {record, actual.Upcast(record.get(), *type.Element)});
}

bool DataReader::ReadMathValue(const DataNode& node, const Type& type, void* value) {
    // Three numbers are Euler angles. A list of four is left to ReadFields, which fills the
    // components in order.
    if (type.Is<Quat>() && node.IsList() && node.Items.size() == 3) {
        *static_cast<Quat*>(value) = FromEuler(Read<Vec3>(node));
    } else if (type.Is<Color>() && node.IsScalar()) {
        const auto color = Color::TryParseHtml(node.Text);
        if (!color)
            Fail(node, fmt::format("'{}' is not a colour", node.Text));
        *static_cast<Color*>(value) = *color;
    } else if (IsVector(type) && node.IsScalar()) {
        // One number fills every component: 2 for a Vec3 gives (2, 2, 2).
        for (const Field& field : type.Fields)
            ReadNumber<float>(node, field.Address(value));
    } else {
        return false;
    }
    return true;
}

void DataReader::ReadRecord(const DataNode& node, const Type& type, void* value) {
    // A custom reader comes first and replaces the other forms. It has to call ReadFields for the
    // plain form, since Read with the same type would lead straight back here.
    if (const auto* custom = type.FindInherited<ReadWith>())
        custom->Read(value, node, *this);
    else if (!ReadMathValue(node, type, value))
        ReadFields(node, type, value);
    // Runs here and not in ReadFields, so a custom reader that hands its map to ReadFields does
    // not trigger it twice.
    if (type.Ops->AfterRead)
        type.Ops->AfterRead(value);
}

const Field* DataReader::FindField(const Type& type, std::string_view key) {
    if (const Field* exact = type.FindField(key))
        return exact;
    // Going backwards, the later field wins when two names match loosely.
    for (const Field& field : type.Fields | std::views::reverse) {
        // A field that is not public loses its first character, so "_speed" is compared as
        // "speed". After that only the first letter may differ in case. The check for an empty key
        // must come before substr(1), which would throw on it.
        const std::string_view name = field.Name.substr(field.IsPublic() ? 0 : 1);
        if (!key.empty() && name.substr(1) == key.substr(1) && std::tolower(name[0]) == std::tolower(key[0]))
            return &field;
    }
    return nullptr;
}

void DataReader::ReadFields(const DataNode& node, const Type& type, void* record,
                            std::initializer_list<std::string_view> skip) {
    if (!type.IsDescribed)
        Fail(node, "its type is not described");
    // List items fill fields by position. A shorter list is fine and leaves the remaining fields
    // as they were, but a longer one has nowhere to go.
    if (node.IsScalar() || (node.IsList() && node.Items.size() > type.Fields.size()))
        Fail(node, fmt::format("expected the fields of a {}", type.DisplayName()));

    for (size_t i = 0; i < node.Items.size(); ++i) {
        const DataNode& entry = node.Items[i];
        if (node.IsMap() && std::ranges::find(skip, entry.Key) != skip.end())
            continue;
        const Field* field = node.IsList() ? &type.Fields[i] : FindField(type, entry.Key);
        // "type" names the record's own type, except where it sets a field, as an image's or a reward's does.
        // Where it sets none, it must name this type or one it derives from, so a misspelt field is not lost.
        if (node.IsMap() && entry.Key == "type" && (!field || entry.Text == type.Name)) {
            if (!field && !NamesTypeOf(entry, type))
                Fail(entry,
                     fmt::format("{} has no such field, and '{}' is not its type", type.DisplayName(), entry.Text));
            continue;
        }
        // A field that is not serialized is reported as if it did not exist, so data cannot set
        // it.
        if (!field || !field->Serialized)
            Fail(entry, fmt::format("{} has no such field", type.DisplayName()));
        Read(entry, *field->ValueType, field->Address(record));
    }
}

int DataReader::ReadLayer(const DataNode& node) {
    const int layer = LayerMask::NameToLayer(ScalarText(node));
    if (layer < 0)
        Fail(node, fmt::format("there is no layer '{}'", node.Text));
    return layer;
}

SceneObject& DataReader::FindObject(const DataNode& node, std::string_view path) const {
    if (!_self)
        Fail(node, "only scenes and templates can refer to objects");
    // A lone "$" arrives here as an empty path and means the object itself.
    if (path.empty())
        return *_self;

    Transform* found = nullptr;
    if (path.starts_with('/')) {
        found = path == "/" ? &_root->GetTransform() : _root->GetTransform().Find(path.substr(1)).Get();
    } else if (path == "..") {
        found = _self->GetTransform().Parent();
    } else {
        // Searches below the object first, then below each ancestor in turn, so the nearest match
        // wins. The root is searched too before the loop stops.
        for (Transform* from = &_self->GetTransform(); from && !found; from = from->Parent()) {
            found = FindDescendant(*from, path);
            if (&from->Owner() == _root)
                break;
        }
    }
    if (!found)
        Fail(node, fmt::format("there is no object '{}'", path));
    return found->Owner();
}

RefBase DataReader::ReadReference(const DataNode& node, const Type& target) {
    if (node.IsNull())
        return {};
    if (node.IsMap()) {
        // The target serves as the default type, so an asset defined in place may leave out
        // "type". Its key becomes its name.
        Object& asset = ReadAsset(node, node.Key, &target);
        const Instance instance = asset.Reflected();
        if (!instance.ValueType->IsA(target))
            Fail(node, fmt::format("a {} is not a {}", instance.ValueType->Name, target.DisplayName()));
        return {instance.ValueType->Upcast(instance.Address, target), &asset};
    }

    const std::string_view text = ScalarText(node);
    const size_t at = text.find('@');
    const std::string_view name = text.substr(0, at);
    // "$Arm@Collider" looks for a Collider on the object Arm; without "@" the target type itself
    // is looked for.
    const Type& wanted = at == text.npos ? target : FindType(node, text.substr(at + 1));
    RefBase found;
    if (name.starts_with('$')) {
        found = FindObject(node, name.substr(1)).GetByType(wanted);
    } else {
        try {
            found = Assets::Load(name, wanted);
        } catch (const AssetException& error) {
            // Thrown again so that the message also gives the place that holds the reference, not
            // just the asset that failed.
            Fail(node, error.what());
        }
    }
    if (!found.Address() || !wanted.IsA(target))
        Fail(node, fmt::format("'{}' gives no {}", text, target.DisplayName()));
    if (&wanted == &target)
        return found;
    // The address is still that of the wanted type, so it must be converted before it can stand
    // for the target.
    return {wanted.Upcast(found.Address(), target), wanted.Ops->AsTrackable(found.Address())};
}

const Type* DataReader::AssetType(const DataNode& node, int depth) {
    const Type* inherited = nullptr;
    // The base is followed even when the node names its own type. ReadAssetFields walks the same
    // chain with no depth limit and relies on this check having run first.
    if (const DataNode* base = node.Find("base")) {
        if (Assets::KindOf(base->Text) != "asset" || depth > MaximumBaseDepth)
            Fail(*base, fmt::format("'{}' cannot be a base", base->Text));
        // Each base gets a reader with its own source, so errors name the file they are in.
        inherited = DataReader(Assets::SourceOf(base->Text)).AssetType(Assets::ReadData(base->Text), depth + 1);
    }
    const DataNode* name = node.Find("type");
    return name ? &FindType(*name, name->Text) : inherited;
}

void DataReader::ReadAssetFields(const DataNode& node, Instance asset) {
    // Base values go in first and the node's own are read over them, so the file nearest the asset
    // wins. Assets defined inside a base join the same owner's list.
    if (const DataNode* base = node.Find("base"))
        DataReader(Assets::SourceOf(base->Text), _owned).ReadAssetFields(Assets::ReadData(base->Text), asset);
    // Works on a copy, because the node is const and these two keys describe the asset and are not
    // fields of it.
    DataNode fields = node;
    std::erase_if(fields.Items, [](const DataNode& entry) { return entry.Key == "type" || entry.Key == "base"; });
    Read(fields, *asset.ValueType, asset.Address);
}

Object& DataReader::ReadAsset(const DataNode& node, std::string name, const Type* defaultType) {
    const Type* type = AssetType(node, 0);
    if (!type)
        type = defaultType;
    if (!node.IsMap() || !type)
        Fail(node, "an asset is a map with a 'type'");
    // Without an owner's list nothing would keep the new asset alive. Components, transforms and
    // scene objects are refused even with one.
    if (!_owned || !type->Create || !type->IsA(TypeOf<Object>()) || type->IsA(TypeOf<Component>()) ||
        type->IsA(TypeOf<Transform>()) || type->Is<SceneObject>())
        Fail(node, fmt::format("a {} cannot be defined here", type->DisplayName()));

    // The reference is to the asset and not to its slot in the list, so it stays good when assets
    // nested in the fields make the list grow.
    Object& asset = *_owned->emplace_back(Cloner::Create(*type));
    asset.SetName(std::move(name));
    ReadAssetFields(node, asset.Reflected());
    // Enabled only after its own and its bases' fields are in place.
    if (auto* data = dynamic_cast<DataAsset*>(&asset))
        data->OnEnable();
    return asset;
}

} // namespace VORN

#pragma once

#include "core/Attributed.h"
#include "core/Field.h"
#include "core/Instance.h"
#include "core/Type.h"
#include "engine/assets/DataNode.h"

#include <functional>
#include <initializer_list>

namespace VORN {

class DataReader;
class Object;
class SceneObject;

/// Gives a type a short authored form of its own: `type.Attribute(ReadWith(&ReadCurve));`. The function may hand
/// a map back to `DataReader::ReadFields`. Derived types inherit it.
struct ReadWith : Attribute {
    template <class T>
    explicit ReadWith(void (*read)(T&, const DataNode&, DataReader&))
        : Read([read](void* value, const DataNode& node, DataReader& reader) {
              read(*static_cast<T*>(value), node, reader);
          }) {}

    std::function<void(void*, const DataNode&, DataReader&)> Read;
};

/// Reads the authored data of one file into described values (docs/authoring.md has the forms). Anything unknown or
/// of the wrong form throws an `AssetException` with file, line and key.
class DataReader {
public:
    /// `owned` takes the assets that the data defines in place; without it they are refused.
    explicit DataReader(std::string source, std::vector<std::shared_ptr<Object>>* owned = nullptr)
        : _source(std::move(source)), _owned(owned) {}

    /// "$" references start at `self` and look no higher than `root`.
    void SetScope(SceneObject* self, SceneObject* root) {
        _self = self;
        _root = root;
    }
    /// The object whose component is being read; null in a data asset.
    SceneObject* Self() const { return _self; }

    /// A record keeps what the data leaves out; a list or map is replaced.
    void Read(const DataNode& node, const Type& type, void* value);
    template <class T>
    void Read(const DataNode& node, T& value) {
        Read(node, TypeOf<T>(), &value);
    }
    template <class T>
    T Read(const DataNode& node) {
        T value{};
        Read(node, value);
        return value;
    }
    /// Reads a map into a record's fields, passing over its `ReadWith`, "type", and the keys in `skip`.
    void ReadFields(const DataNode& node, const Type& type, void* record,
                    std::initializer_list<std::string_view> skip = {});
    /// Makes the asset that a map with "type" or "base" defines, and enables it.
    Object& ReadAsset(const DataNode& node, std::string name, const Type* defaultType = nullptr);
    int ReadLayer(const DataNode& node);
    const Type& FindType(const DataNode& node, std::string_view name);

    /// The field that an authored key means: `speed` names `_speed` or `Speed` too. Null when there is none.
    static const Field* FindField(const Type& type, std::string_view key);

    const DataNode& Require(const DataNode& map, std::string_view key) const;
    void RejectUnknownKeys(const DataNode& map, std::initializer_list<std::string_view> known) const;
    [[noreturn]] void Fail(const DataNode& node, std::string_view problem) const;

private:
    template <class T>
    void ReadNumber(const DataNode& node, void* value) const;
    const std::string& ScalarText(const DataNode& node) const;
    void ReadEnum(const DataNode& node, const Type& type, void* value) const;
    void ReadMap(const DataNode& node, const Type& type, void* value);
    void ReadShared(const DataNode& node, const Type& type, void* value);
    void ReadRecord(const DataNode& node, const Type& type, void* value);
    bool ReadMathValue(const DataNode& node, const Type& type, void* value);
    RefBase ReadReference(const DataNode& node, const Type& target);
    SceneObject& FindObject(const DataNode& node, std::string_view path) const;
    const Type* AssetType(const DataNode& node, int depth);
    void ReadAssetFields(const DataNode& node, Instance asset);

    std::string _source;
    std::vector<std::shared_ptr<Object>>* _owned;
    SceneObject* _self = nullptr;
    SceneObject* _root = nullptr;
};

} // namespace VORN

#pragma once

#include "core/Task.h"
#include "engine/assets/DataNode.h"
#include "engine/scene/Object.h"

#include <filesystem>
#include <span>

namespace VORN {

class SceneObject;

/// What an importer is given, and where it leaves what it made.
class AssetImport {
public:
    std::string Id;
    std::string Name;           ///< The id as its file spells it.
    std::string Source;         ///< The authored file, for messages.
    std::filesystem::path File; ///< The packed file, for an importer that streams.
    const DataNode& Settings;   ///< Its entry in the folder's import.yaml; null when it has none.

    std::string ReadBytes() const;
    /// What the importer's reader made of the file on a worker, when the file was read ahead; else null.
    std::shared_ptr<void> ReadAhead;
    /// The first object added is the asset itself and gets its name; the others are its sub-assets "id#name".
    /// For a template, add the root made by `SceneObject::CreateTemplate`. The catalog owns them from now on.
    void Add(std::shared_ptr<Object> object, std::string name = {});

    std::vector<std::shared_ptr<Object>>& Objects;
};

/// Teaches the catalog a file extension, from the importer's own source file:
/// `const AssetImporter importer(".png", &ImportImage);`. An error that the function throws is reported with the file.
/// An importer may also name a reader, which turns the packed file into plain data on a worker, ahead of the import
/// on the main thread; it must not touch game state.
struct AssetImporter {
    using Reader = std::shared_ptr<void> (*)(const std::filesystem::path& file);
    AssetImporter(std::string_view extension, void (*import)(AssetImport&), Reader read = nullptr);
};

/// The catalog of packed assets by id; ids ignore case. An asset is loaded on first use, together with all that it
/// refers to, and every user shares that one instance. Main thread only.
class Assets {
public:
    /// Opens the folder that `tarnox-pack` wrote. Without this call the folder "data" beside the program is used.
    static void Mount(const std::filesystem::path& folder);
    /// The packed copy of `assets/builtin/`: files that the game reads by path.
    static std::filesystem::path BuiltInFolder();

    static bool Contains(std::string_view id);
    /// Every id, sorted.
    static std::vector<std::string> Ids();
    /// "asset", "template", "scene", "data", or the extension of an imported file; empty for an unknown id.
    static std::string KindOf(std::string_view id);

    /// The asset "id" or the sub-asset "id#name". When the asset is no `T`, a template gives its root's component and
    /// an imported file its first sub-asset of that type. Throws `AssetException` when there is none.
    template <class T>
    static Ref<T> Load(std::string_view id) {
        Ref<T> asset;
        static_cast<RefBase&>(asset) = Load(id, TypeOf<T>());
        return asset;
    }
    static RefBase Load(std::string_view id, const Type& type);
    /// Null for an unknown id; a broken asset still throws.
    template <class T>
    static Ref<T> TryLoad(std::string_view id) {
        return Contains(id) ? Load<T>(id) : nullptr;
    }
    /// The asset and all its sub-assets.
    static std::span<const std::shared_ptr<Object>> LoadAll(std::string_view id);

    /// The bytes of a file that is not authored YAML, such as a shader.
    static std::string ReadBytes(std::string_view id);
    /// The bytes of a packed file, for an importer's reader or an asset that reads its file again when it needs it.
    /// Throws `AssetException`, which names the file, when it cannot be read.
    static std::string ReadFile(const std::filesystem::path& file);
    /// The tree of an authored file, valid until `UnloadAll`.
    static const DataNode& ReadData(std::string_view id);
    /// The authored file of an id, for messages.
    static std::string SourceOf(std::string_view id);

    /// Adds authored data under a file name such as "coin.template.yaml", until `UnloadAll`. For tests and tools.
    static void Add(std::string_view fileName, DataNode data);
    /// Adds a packed file from outside the mounted folder, such as a download, under the name of its authored file.
    /// An asset that is loaded under that id stays until it is unloaded.
    static void AddFile(std::string_view fileName, const std::filesystem::path& packed);
    /// Destroys a loaded asset, unless another asset was loaded with a reference to it.
    static void Unload(std::string_view id);
    static void UnloadAll();

    /// A fresh tree of a scene's objects under one root, not yet awake. `Scene::Load` brings it to life.
    static Ref<SceneObject> BuildScene(std::string_view id);
    /// Reads on workers the files that an asset or scene refers to, directly or through the templates and assets that
    /// it names, where their importers have readers: loading it then only makes objects. Loading works the same
    /// without it; a file that cannot be read ahead is read when it is loaded, and fails there.
    static Task<> ReadAhead(std::string_view id);
};

} // namespace VORN

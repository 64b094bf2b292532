#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include "core/Task.h"
#include "core/Text.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Component.h"

#include <map>
#include <set>

#include <fmt/format.h>

namespace VORN {
namespace {

struct CatalogEntry {
    std::string name;
    std::string kind;
    std::string source;
    std::string file; ///< Within the packed folder.
    DataNode settings;
    std::optional<DataNode> data;
    std::vector<std::shared_ptr<Object>> objects; ///< The asset, then its sub-assets; empty until loaded.
    std::shared_ptr<void> readAhead;              ///< By its importer's reader, until it is imported.
    std::shared_ptr<DataNode> dataReadAhead;      ///< Its packed data, parsed on a worker, until it is read.
    bool referenced = false;
};

struct Importer {
    void (*import)(AssetImport&);
    AssetImporter::Reader read;
};

struct Catalog {
    std::filesystem::path folder;
    std::map<std::string, CatalogEntry, std::less<>> entries;
    std::map<std::string, Importer, std::less<>> importers;
    int loadDepth = 0;
};

Catalog& Unmounted() {
    static Catalog& catalog = *new Catalog; // Never destroyed: assets must go before the device does, in UnloadAll.
    return catalog;
}

Catalog& TheCatalog() {
    Catalog& catalog = Unmounted();
    if (catalog.entries.empty()) {
        Assets::Mount(catalog.folder.empty() ? Platform::Folders::Data() : catalog.folder);
    }
    return catalog;
}

DataNode ReadPacked(const std::filesystem::path& path) {
    const std::string bytes = Assets::ReadFile(path);
    try {
        return DataNode::Unpack(bytes);
    } catch (const AssetException& error) {
        throw AssetException(fmt::format("{}: {}", path.string(), error.what()));
    }
}

CatalogEntry* FindEntry(std::string_view id) {
    auto& entries = TheCatalog().entries;
    const auto found = entries.find(AssetFile::IdOf(id.substr(0, id.find('#'))));
    return found == entries.end() ? nullptr : &found->second;
}

CatalogEntry& GetEntry(std::string_view id) {
    if (CatalogEntry* entry = FindEntry(id))
        return *entry;
    throw AssetException(fmt::format("there is no asset '{}'", id));
}

const DataNode& DataOf(CatalogEntry& entry) {
    if (!entry.data && entry.kind.starts_with('.'))
        throw AssetException(fmt::format("{}: is not authored data", entry.source));
    if (!entry.data && entry.dataReadAhead)
        entry.data = std::move(*std::exchange(entry.dataReadAhead, nullptr));
    if (!entry.data)
        entry.data = ReadPacked(TheCatalog().folder / entry.file);
    return *entry.data;
}

void Release(CatalogEntry& entry) {
    for (const auto& object : std::exchange(entry.objects, {}))
        DestroyImmediate(object.get());
}

void Import(CatalogEntry& entry) {
    const auto importer = TheCatalog().importers.find(entry.kind);
    if (importer == TheCatalog().importers.end())
        throw AssetException(fmt::format("{}: a '{}' is not loaded as an object", entry.source, entry.kind));
    try {
        AssetImport import{
            AssetFile::IdOf(entry.name), entry.name,   entry.source, TheCatalog().folder / entry.file, entry.settings,
            std::move(entry.readAhead),  entry.objects};
        importer->second.import(import);
        if (entry.objects.empty())
            throw AssetException("it holds nothing");
    } catch (const std::exception& error) {
        throw AssetException(fmt::format("{}: {}", entry.source, error.what()));
    }
}

/// Objects are listed before their fields are read, so that assets may refer to each other in a cycle.
void Build(CatalogEntry& entry) {
    if (entry.kind == "asset") {
        DataReader(entry.source, &entry.objects).ReadAsset(DataOf(entry), entry.name);
    } else if (entry.kind == "template") {
        const Ref<SceneObject> root = SceneObject::CreateTemplate(entry.name);
        entry.objects.push_back(root->shared_from_this());
        TemplateBuilder(entry.objects).Build(*root, DataOf(entry), entry.source);
    } else {
        Import(entry);
    }
}

/// What a worker needs to know of an entry to look for the files that it leads to.
struct EntryOnFile {
    std::string kind;
    std::filesystem::path file;           ///< Packed data or an imported file; empty for data added in memory.
    std::shared_ptr<const DataNode> data; ///< Of data added in memory.
    AssetImporter::Reader read = nullptr; ///< Of a file to import that is not loaded yet.
};
using CatalogOnFile = std::map<std::string, EntryOnFile, std::less<>>;

/// What a worker found for a scene or asset to be loaded.
struct FoundOnFile {
    std::vector<std::pair<std::string, const EntryOnFile*>> files; ///< To read with their importers' readers.
    /// The authored assets' packed data that it parsed on the way, for loading them to use rather than parse again.
    std::vector<std::pair<std::string, std::shared_ptr<DataNode>>> parsed;
};

/// The ids of the files not yet loaded that the data names, directly or through the authored assets that it names,
/// and that have a reader. Reads the authored assets' packed data itself, so that it may run on a worker.
void FindFilesToRead(const CatalogOnFile& catalog, const DataNode& node, std::set<std::string, std::less<>>& seen,
                     FoundOnFile& found) {
    if (node.IsScalar()) {
        if (node.Text.empty())
            return;
        std::string id = AssetFile::IdOf(std::string_view(node.Text).substr(0, node.Text.find('#')));
        const auto known = catalog.find(id);
        if (known == catalog.end() || !seen.insert(std::move(id)).second)
            return;
        const EntryOnFile& entry = known->second;
        if (entry.read) {
            found.files.emplace_back(known->first, &entry);
        } else if (entry.kind == "asset" || entry.kind == "template" || entry.kind == "scene") {
            if (entry.data) {
                FindFilesToRead(catalog, *entry.data, seen, found);
            } else if (!entry.file.empty()) {
                std::shared_ptr<DataNode> data;
                try {
                    data = std::make_shared<DataNode>(ReadPacked(entry.file));
                } catch (const AssetException&) {
                    return; // loading it reports what is wrong
                }
                found.parsed.emplace_back(known->first, data);
                FindFilesToRead(catalog, *data, seen, found);
            }
        }
        return;
    }
    for (const DataNode& item : node.Items)
        FindFilesToRead(catalog, item, seen, found);
}

RefBase AsType(Object& object, const Type& type) {
    if (auto* root = dynamic_cast<SceneObject*>(&object))
        return root->GetByType(type);
    const Instance instance = object.Reflected();
    return {instance.ValueType->Upcast(instance.Address, type), &object};
}

} // namespace

std::string AssetImport::ReadBytes() const {
    return Assets::ReadFile(File);
}

void AssetImport::Add(std::shared_ptr<Object> object, std::string name) {
    if (Objects.empty() || !name.empty() || object->Name().empty())
        object->SetName(Objects.empty() || name.empty() ? Name : std::move(name));
    Objects.push_back(std::move(object));
}

AssetImporter::AssetImporter(std::string_view extension, void (*import)(AssetImport&), Reader read) {
    Unmounted().importers.emplace(extension, Importer{import, read});
}

void Assets::Mount(const std::filesystem::path& folder) {
    DataNode listing = ReadPacked(folder / "catalog");
    UnloadAll();
    Unmounted().folder = folder;
    for (const DataNode& item : listing.Items) {
        Unmounted().entries[item.Key] = {item["name"].Text, item["kind"].Text, item["source"].Text, item["file"].Text,
                                         item["settings"]};
    }
}

std::filesystem::path Assets::BuiltInFolder() {
    return TheCatalog().folder / "builtin";
}

bool Assets::Contains(std::string_view id) {
    return FindEntry(id) != nullptr;
}

std::vector<std::string> Assets::Ids() {
    std::vector<std::string> ids;
    for (const auto& [id, entry] : TheCatalog().entries)
        ids.push_back(id);
    return ids;
}

std::string Assets::KindOf(std::string_view id) {
    return Contains(id) ? GetEntry(id).kind : "";
}

std::span<const std::shared_ptr<Object>> Assets::LoadAll(std::string_view id) {
    CatalogEntry& entry = GetEntry(id);
    int& depth = TheCatalog().loadDepth;
    entry.referenced |= depth > 0;
    if (!entry.objects.empty())
        return entry.objects;

    ++depth;
    const Finally leave([&] { --depth; });
    try {
        Build(entry);
    } catch (...) {
        Release(entry);
        throw;
    }
    for (const auto& object : entry.objects)
        object->_instanceId = std::abs(object->_instanceId);
    return entry.objects;
}

RefBase Assets::Load(std::string_view id, const Type& type) {
    const size_t hash = id.find('#');
    const auto objects = LoadAll(id);
    for (const auto& object : objects.subspan(hash == id.npos ? 0 : 1)) {
        if (hash != id.npos && !EqualsIgnoreCase(object->Name(), id.substr(hash + 1)))
            continue;
        if (const RefBase found = AsType(*object, type); found.Address())
            return found;
    }
    throw AssetException(fmt::format("the asset '{}' ({}) gives no {}", id, SourceOf(id), type.DisplayName()));
}

std::string Assets::ReadBytes(std::string_view id) {
    return ReadFile(TheCatalog().folder / GetEntry(id).file);
}

std::string Assets::ReadFile(const std::filesystem::path& file) {
    try {
        return Platform::ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw AssetException(fmt::format("{} cannot be read: {}", file.string(), error.code().message()));
    }
}

const DataNode& Assets::ReadData(std::string_view id) {
    return DataOf(GetEntry(id));
}

std::string Assets::SourceOf(std::string_view id) {
    return GetEntry(id).source;
}

void Assets::Add(std::string_view fileName, DataNode data) {
    const AssetFile file(fileName);
    const auto add = [&](const std::string& name, DataNode definition) {
        CatalogEntry& entry = TheCatalog().entries[AssetFile::IdOf(name)];
        Release(entry);
        entry = {name, file.Kind, std::string(fileName), {}, {}, std::move(definition)};
    };
    if (!file.IsSet)
        return add(file.Name, std::move(data));
    for (const DataNode& item : data.Items)
        add(item.Key, item);
}

void Assets::AddFile(std::string_view fileName, const std::filesystem::path& packed) {
    const AssetFile file(fileName);
    CatalogEntry& entry = TheCatalog().entries[AssetFile::IdOf(file.Name)];
    if (!entry.objects.empty())
        return;
    entry = {file.Name, file.Kind, std::string(fileName), std::filesystem::absolute(packed), std::move(entry.settings)};
}

void Assets::Unload(std::string_view id) {
    if (CatalogEntry* entry = FindEntry(id); entry && !entry->referenced)
        Release(*entry);
}

void Assets::UnloadAll() {
    for (auto& [id, entry] : Unmounted().entries)
        Release(entry);
    Unmounted().entries.clear();
}

Task<> Assets::ReadAhead(std::string_view id) {
    // The catalog as the worker that looks through its data sees it: what is loaded already leads nowhere.
    const auto catalog = std::make_shared<CatalogOnFile>();
    for (const auto& [key, entry] : TheCatalog().entries) {
        if (!entry.objects.empty() || entry.readAhead)
            continue;
        EntryOnFile& copy = (*catalog)[key];
        copy.kind = entry.kind;
        if (!entry.file.empty())
            copy.file = TheCatalog().folder / entry.file;
        else if (entry.data)
            copy.data = std::make_shared<const DataNode>(*entry.data);
        if (const auto importer = TheCatalog().importers.find(entry.kind); importer != TheCatalog().importers.end())
            copy.read = copy.file.empty() ? nullptr : importer->second.read;
    }
    const std::string root = AssetFile::IdOf(GetEntry(id).name);
    const FoundOnFile found = co_await RunOnWorker([catalog, root] {
        FoundOnFile found;
        std::set<std::string, std::less<>> seen;
        FindFilesToRead(*catalog, DataNode::Scalar("", root), seen, found);
        return found;
    });

    std::vector<std::pair<std::string, Task<std::shared_ptr<void>>>> reads;
    for (const auto& [file, entry] : found.files)
        reads.emplace_back(file, RunOnWorker([catalog, entry] { return entry->read(entry->file); }));
    // Only where the catalog still reads that same file: it may have been mounted again meanwhile, or the data
    // replaced or read.
    for (const auto& [id, data] : found.parsed) {
        CatalogEntry* entry = FindEntry(id);
        if (entry && !entry->data && !entry->file.empty() && TheCatalog().folder / entry->file == catalog->at(id).file)
            entry->dataReadAhead = data;
    }
    for (auto& [file, read] : reads) {
        std::shared_ptr<void> data;
        try {
            data = co_await read;
        } catch (const std::exception&) {
            continue; // the import reads it again, and reports what is wrong
        }
        // The catalog may have been mounted again meanwhile, or the file loaded without waiting.
        if (CatalogEntry* entry = FindEntry(file); entry && entry->objects.empty())
            entry->readAhead = std::move(data);
    }
}

Ref<SceneObject> Assets::BuildScene(std::string_view id) {
    CatalogEntry& entry = GetEntry(id);
    if (entry.kind != "scene")
        throw AssetException(fmt::format("{}: is not a scene", entry.source));

    int& depth = ++TheCatalog().loadDepth;
    const Finally leave([&] { --depth; });
    const Ref<SceneObject> root = SceneObject::CreateTemplate(entry.name);
    // What was read ahead for it and not used, as a name that only looked like an asset's, is not kept.
    const Finally forget([] {
        for (auto& [_, other] : TheCatalog().entries) {
            other.readAhead.reset();
            other.dataReadAhead.reset();
        }
    });
    try {
        TemplateBuilder(entry.objects).Build(*root, DataOf(entry), entry.source);
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    return root;
}

} // namespace VORN

#include "engine/assets/Assets.h"
#include "platform/Files.h"
#include "platform/Folders.h"

#include "core/Task.h"
#include "core/Text.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/DataReader.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <functional>
#include <map>
#include <set>

#include <fmt/format.h>

namespace VORN {
namespace {

/// Where an entry's packed file is, as the packer names it from the entry's authored file.
enum class PackedAs : uint8_t {
    Given,  ///< `CatalogEntry::file` says.
    Source, ///< The authored file's own path: a copied or converted file.
    Packed, ///< The authored file's path and ".bin".
    Member, ///< That of its set, ".bin.", and its name.
};

struct CatalogEntry {
    std::string name;
    std::string kind;
    std::string_view source; ///< Held once in the catalog for every entry of that authored file.
    std::string file;        ///< Within the packed folder, for a file named otherwise than `packedAs` says.
    PackedAs packedAs = PackedAs::Given;
    std::shared_ptr<const DataNode> settings; ///< Null when its folder's import.yaml names it not.
    /// Its tree while it is read: an asset or template with a packed file lets it go once its objects are made.
    std::shared_ptr<DataNode> data;
    bool dataAskedFor = false; ///< By `Assets::ReadData`, as a base is: its tree stays until `UnloadAll`.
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
    std::set<std::string, std::less<>> sources; ///< The entries' authored files, each held once.
    std::map<std::string, Importer, std::less<>> importers;
    int loadDepth = 0;
    /// The entries whose trees were read during the outermost load, to be let go when it ends.
    std::vector<CatalogEntry*> readWhileLoading;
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

std::string_view SourceNamed(std::string_view source) {
    auto& sources = Unmounted().sources;
    auto found = sources.find(source);
    if (found == sources.end())
        found = sources.emplace(source).first;
    return *found;
}

std::string FileOf(const CatalogEntry& entry) {
    switch (entry.packedAs) {
    case PackedAs::Source: return std::string(entry.source);
    case PackedAs::Packed: return fmt::format("{}.bin", entry.source);
    case PackedAs::Member: return fmt::format("{}.bin.{}", entry.source, entry.name);
    case PackedAs::Given: break;
    }
    return entry.file;
}

bool HasFile(const CatalogEntry& entry) {
    return entry.packedAs != PackedAs::Given || !entry.file.empty();
}

const DataNode& SettingsOf(const CatalogEntry& entry) {
    static const DataNode none;
    return entry.settings ? *entry.settings : none;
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
    if (entry.data)
        return *entry.data;
    entry.data = std::exchange(entry.dataReadAhead, nullptr);
    if (!entry.data)
        entry.data = std::make_shared<DataNode>(ReadPacked(TheCatalog().folder / FileOf(entry)));
    return *entry.data;
}

/// The tree of an asset or template that is being made. Once its objects are made nothing reads it until it is
/// loaded anew, so a tree read from its file for that alone is let go as the outermost load ends.
const DataNode& DataToBuild(CatalogEntry& entry) {
    if (!entry.data && HasFile(entry) && TheCatalog().loadDepth > 0)
        TheCatalog().readWhileLoading.push_back(&entry);
    return DataOf(entry);
}

/// Counts a load in for as long as it lives; the outermost one lets go of the trees read during it as it ends.
class Loading {
public:
    Loading() { ++TheCatalog().loadDepth; }
    ~Loading() {
        Catalog& catalog = TheCatalog();
        if (--catalog.loadDepth > 0)
            return;
        for (CatalogEntry* entry : std::exchange(catalog.readWhileLoading, {})) {
            if (!entry->dataAskedFor)
                entry->data.reset();
        }
    }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;
};

void Release(CatalogEntry& entry) {
    for (const auto& object : std::exchange(entry.objects, {}))
        DestroyImmediate(object.get());
}

void Import(CatalogEntry& entry) {
    const auto importer = TheCatalog().importers.find(entry.kind);
    if (importer == TheCatalog().importers.end())
        throw AssetException(fmt::format("{}: a '{}' is not loaded as an object", entry.source, entry.kind));
    try {
        AssetImport import{AssetFile::IdOf(entry.name),
                           entry.name,
                           std::string(entry.source),
                           TheCatalog().folder / FileOf(entry),
                           SettingsOf(entry),
                           std::move(entry.readAhead),
                           entry.objects};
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
        DataReader(std::string(entry.source), &entry.objects).ReadAsset(DataToBuild(entry), entry.name);
    } else if (entry.kind == "template") {
        const Ref<SceneObject> root = SceneObject::CreateTemplate(entry.name);
        entry.objects.push_back(root->shared_from_this());
        TemplateBuilder(entry.objects).Build(*root, DataToBuild(entry), std::string(entry.source));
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
    for (DataNode& item : listing.Items) {
        CatalogEntry entry{item["name"].Text, item["kind"].Text, SourceNamed(item["source"].Text)};
        const std::string& file = item["file"].Text;
        for (const PackedAs form : {PackedAs::Source, PackedAs::Packed, PackedAs::Member}) {
            entry.packedAs = form;
            if (FileOf(entry) == file)
                break;
            entry.packedAs = PackedAs::Given;
        }
        if (entry.packedAs == PackedAs::Given)
            entry.file = file;
        if (const DataNode& settings = item["settings"]; !settings.IsNull())
            entry.settings = std::make_shared<const DataNode>(settings);
        Unmounted().entries.emplace(std::move(item.Key), std::move(entry));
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
    entry.referenced |= TheCatalog().loadDepth > 0;
    if (!entry.objects.empty())
        return entry.objects;

    const Loading loading;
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
    return ReadFile(TheCatalog().folder / FileOf(GetEntry(id)));
}

std::string Assets::ReadFile(const std::filesystem::path& file) {
    try {
        return Platform::ReadFile(file);
    } catch (const std::filesystem::filesystem_error& error) {
        throw AssetException(fmt::format("{} cannot be read: {}", file.string(), error.code().message()));
    }
}

const DataNode& Assets::ReadData(std::string_view id) {
    CatalogEntry& entry = GetEntry(id);
    entry.dataAskedFor = true;
    return DataOf(entry);
}

std::string Assets::SourceOf(std::string_view id) {
    return std::string(GetEntry(id).source);
}

void Assets::Add(std::string_view fileName, DataNode data) {
    const AssetFile file(fileName);
    const auto add = [&](const std::string& name, DataNode definition) {
        CatalogEntry& entry = TheCatalog().entries[AssetFile::IdOf(name)];
        Release(entry);
        std::erase(TheCatalog().readWhileLoading, &entry);
        entry = {name, file.Kind, SourceNamed(fileName)};
        entry.data = std::make_shared<DataNode>(std::move(definition));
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
    std::shared_ptr<const DataNode> settings = std::move(entry.settings);
    std::erase(TheCatalog().readWhileLoading, &entry);
    entry = {file.Name, file.Kind, SourceNamed(fileName), std::filesystem::absolute(packed).string()};
    entry.settings = std::move(settings);
}

void Assets::Unload(std::string_view id) {
    if (CatalogEntry* entry = FindEntry(id); entry && !entry->referenced)
        Release(*entry);
}

void Assets::UnloadAll() {
    for (auto& [id, entry] : Unmounted().entries)
        Release(entry);
    Unmounted().readWhileLoading.clear();
    Unmounted().entries.clear();
    Unmounted().sources.clear();
}

Task<> Assets::ReadAhead(std::string_view id) {
    // The catalog as the worker that looks through its data sees it: what is loaded already leads nowhere.
    const auto catalog = std::make_shared<CatalogOnFile>();
    for (const auto& [key, entry] : TheCatalog().entries) {
        if (!entry.objects.empty() || entry.readAhead)
            continue;
        EntryOnFile& copy = (*catalog)[key];
        copy.kind = entry.kind;
        if (HasFile(entry))
            copy.file = TheCatalog().folder / FileOf(entry);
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
        if (entry && !entry->data && HasFile(*entry) && TheCatalog().folder / FileOf(*entry) == catalog->at(id).file)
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

    const Loading loading;
    const Ref<SceneObject> root = SceneObject::CreateTemplate(entry.name);
    // What was read ahead for it and not used, as a name that only looked like an asset's, is not kept.
    const Finally forget([] {
        for (auto& [_, other] : TheCatalog().entries) {
            other.readAhead.reset();
            other.dataReadAhead.reset();
        }
    });
    try {
        TemplateBuilder(entry.objects).Build(*root, DataOf(entry), std::string(entry.source));
    } catch (...) {
        DestroyImmediate(root);
        throw;
    }
    // What a scene is made of counts as loaded, not as made while the game runs.
    const auto markLoaded = [](Object& object) { object._instanceId = std::abs(object._instanceId); };
    for (const auto& object : entry.objects)
        markLoaded(*object);
    const std::function<void(SceneObject&)> markTree = [&](SceneObject& object) {
        markLoaded(object);
        markLoaded(object.GetTransform());
        for (const auto& component : object.Components())
            markLoaded(*component);
        for (Transform* child : object.GetTransform().Children())
            markTree(child->Owner());
    };
    markTree(*root);
    return root;
}

} // namespace VORN

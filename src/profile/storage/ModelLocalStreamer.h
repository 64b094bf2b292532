#pragma once

#include "profile/storage/ModelStoredData.h"
#include "records/profile/ModelBase.h"
#include "json/JsonApi.h"

#include <map>
#include <unordered_map>

namespace VORN::Tarnox {

class ModelMigrators;
class ProfileFolder;

/// Turns one kind of model into its stored form and back, from every version that was ever written.
/// It does not change after set-up, so any thread may use it.
class ModelLocalStreamer {
public:
    ModelLocalStreamer(int currentVersion, std::string path, const ModelMigrators& migrator)
        : _currentVersion(currentVersion), _path(std::move(path)), _migrator(&migrator) {}

    /// Reads files of that version as a `TOutputModel`.
    template <class TOutputModel>
    ModelLocalStreamer& AddEntry(int version) {
        _entries[version] = [](std::string_view json) -> Shared<ModelBase> {
            return JsonApi::Deserialize<TOutputModel>(json);
        };
        return *this;
    }

    const std::string& Path() const { return _path; }

    /// The model in the folder, migrated; empty when there is none. A file that cannot be read is reported and
    /// set aside.
    Shared<ModelBase> Read(ProfileFolder& folder) const;
    /// Stamps the model as saved now, and gives the text of its file. Main thread only.
    std::string Write(ModelBase& model) const;

    ModelStoredData GetStoredModel(const ModelBase& model) const;
    /// Empty for an unknown version, which is reported, and for broken text. Throws for a value of the wrong type.
    Shared<ModelBase> FromStoredData(const ModelStoredData& data) const;

private:
    using ModelLocalStreamerEntry = Shared<ModelBase> (*)(std::string_view json);

    int _currentVersion;
    std::string _path;
    const ModelMigrators* _migrator;
    std::map<int, ModelLocalStreamerEntry> _entries;
};

/// One streamer for each model type, shared by the local and the cloud provider.
class ModelStreamers {
public:
    explicit ModelStreamers(const ModelMigrators& migrator) : _migrator(migrator) {}

    /// Chain `AddEntry` on the result for the model's older versions.
    template <class TModel>
    ModelLocalStreamer& AddDefault(int version) {
        auto& streamer = _streamers.try_emplace(&TypeOf<TModel>(), version, std::string(TModel().FileName()), _migrator)
                             .first->second;
        return streamer.template AddEntry<TModel>(version);
    }

    bool Has(const ModelBase& model) const { return _streamers.contains(&model.GetCachedType()); }
    /// Throws for a type without a streamer.
    const ModelLocalStreamer& For(const ModelBase& model) const { return _streamers.at(&model.GetCachedType()); }

private:
    const ModelMigrators& _migrator;
    std::unordered_map<const Type*, ModelLocalStreamer> _streamers;
};

} // namespace VORN::Tarnox

/*
 * Stores a model as JSON within JSON: an envelope holds the version and the model's own text.
 * Reading picks the entry for the stored version and sends its result through the migrator, while
 * writing always uses the current version.
 */
#include "profile/storage/ModelLocalStreamer.h"

#include "core/Format.h"
#include "core/Reflect.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/reporting/TarnoxException.h"
#include "profile/storage/ModelStoredData.h"
#include "profile/storage/ProfileFolder.h"
#include "profile/versioning/ModelMigrators.h"
#include "json/JsonAttributes.h"

namespace VORN::Tarnox {

Shared<ModelBase> ModelLocalStreamer::Read(ProfileFolder& folder) const {
    Shared<ModelBase> model;
    try {
        const auto text = folder.Read(_path);
        // Returns before SetAside, so a missing or empty file is not treated as broken.
        if (!text || text->empty())
            return nullptr;
        if (const auto envelope = JsonApi::Deserialize<ModelStoredData>(*text))
            model = FromStoredData(*envelope);
    } catch (...) {
        FirebaseCrashlyticsWrapper::LogTarnoxException("[ModelLocalStreamer]::Read::" + _path,
                                                       std::current_exception());
    }
    // Stands after the catch so that exceptions, a bad envelope and an unknown version all end
    // here.
    if (!model)
        folder.SetAside(_path);
    return model;
}

std::string ModelLocalStreamer::Write(ModelBase& model) const {
    // Must precede serialisation, or the text would carry the old time.
    model.LastSaved = DateTime::UtcNow();
    return JsonApi::Serialize(GetStoredModel(model));
}

ModelStoredData ModelLocalStreamer::GetStoredModel(const ModelBase& model) const {
    // The cast yields the address of the most derived object, which is what the runtime type
    // describes.
    return {_currentVersion, JsonApi::Serialize(dynamic_cast<const void*>(&model), model.GetCachedType())};
}

Shared<ModelBase> ModelLocalStreamer::FromStoredData(const ModelStoredData& data) const {
    if (const auto entry = _entries.find(data.Version); entry != _entries.end())
        return _migrator->Migrate(entry->second(data.Data));
    FirebaseCrashlyticsWrapper::LogException(std::make_exception_ptr(
        TarnoxException(Format("ProfileManager::Failed to read version - {0} - {1}", data.Version, data.Data))));
    return nullptr;
}

} // namespace VORN::Tarnox

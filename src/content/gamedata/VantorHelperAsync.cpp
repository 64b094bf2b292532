/*
 * Fetches the client manifest and a set of game data through a service, parses the objects, and
 * installs the finished record in the `GameDataManager`. `Initialize` comes first, since it makes
 * the service that the rest uses. Start-up then has two halves: `SetupManifestAndLoadGameData`
 * leaves parsed objects in `_gamedataObjects`, and `DeserializedAndApplyFirstTimeData` builds and
 * installs the record from them. `ReloadAndApplyGameData` does both in one go. The manifest must
 * be set before a record is installed, because installing reads a service address from it.
 */
#include "content/gamedata/VantorHelperAsync.h"

#include "content/gamedata/DebugInGameSettings.h"
#include "content/gamedata/GameDataManager.h"
#include "content/gamedata/GamedataReferenceIdentifier.h"
#include "content/gamedata/TarnoxGameData.h"
#include "content/network/HttpRequester.h"
#include "content/network/OfflineException.h"
#include "content/network/TimeoutException.h"
#include "content/vantor/NotfoundException.h"
#include "content/vantor/VantorBuilder.h"
#include "engine/scene/FrameLoop.h"
#include "foundation/logging/LogChannels.h"
#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "foundation/settings/Settings.h"
#include "platform/Application.h"
#include "json/JsonApi.h"

namespace VORN::Tarnox {
namespace {

using Crashlytics = FirebaseCrashlyticsWrapper;

void ReportInitialization(const std::string& problem) {
    Crashlytics::LogTarnoxException("GameData Initialization Exception: " + problem);
}

// The bytes are moved into the job, so the job does not depend on the life of the data set.
Task<Shared<JsonValue>> ReadAndDeserializeDataSetEntry(std::string bytes) {
    return RunOnWorker([bytes = std::move(bytes)] {
        return New<JsonValue>(JsonApi::DeserializeDom(Convert::Decode(bytes, TextEncoding::Utf8)));
    });
}

Shared<TarnoxGameData> DeserializeData(const JsonValue& dict) {
    return JsonApi::ReflectionDeserializeDom<TarnoxGameData>(dict);
}

// Null as a whole fails, and so does a single null entry. An empty dictionary passes, and is
// reported later by `LoadInitialGameData`.
bool AllParsed(const JsonValue& objects) {
    return !objects.IsNull() && std::ranges::none_of(*objects.AsDict(), &JsonValue::IsNull, &JsonMember::Value);
}

// Builds a record only to throw it away, so that an unusable set is noticed while the built-in one
// can still take its place. An exception counts as a failed trial.
bool MakeAWholeRecord(const JsonValue& objects) {
    try {
        const Shared<TarnoxGameData> data = DeserializeData(objects);
        return data && !data->HasNullData();
    } catch (const Exception&) {
        return false;
    }
}

VantorHelperAsync* instance = nullptr; // Not destroyed at exit: its load may still run then.

} // namespace

VantorHelperAsync& VantorHelperAsync::Instance() {
    if (!instance) {
        instance = new VantorHelperAsync;
        // A game that ends takes it along, so that the next one in this process starts from a new one.
        FrameLoop::DestroyAtShutdown([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

// The order matters: the service and its requester are built from the logger, and the requester
// from the client.
void VantorHelperAsync::Initialize(Shared<Platform::HttpClient> httpClient) {
    HttpClient = std::move(httpClient);
    _logger = LogChannels::Engine("vantor", LogLevel::Error | LogLevel::Warning);
    _service =
        Vantor::DefaultVantorBuilder::FromLoadSettings(_logger, New<Network::HttpRequester>(_logger, HttpClient));
}

// The manifest step finds out whether newer data is waiting, which must be applied before the load
// to be part of it. A failed update does not stop the load.
Task<> VantorHelperAsync::SetupManifestAndLoadGameData(std::string experiment, std::string variant) {
    co_await SetupClientManifest({std::move(experiment), std::move(variant)});
    if (_dataUpdatedNeeded)
        co_await UpdateGameData();
    co_await LoadInitialGameData();
}

Task<> VantorHelperAsync::SetupClientManifest(Vantor::ClientExperiment experiment) {
    // The later steps of the load take their tokens from this same source.
    _refreshCancellationToken = {};
    const CancellationToken token = _refreshCancellationToken.Token();
    Shared<Vantor::ClientManifest> manifest;
    if (Settings::Fetch<DebugInGameSettings>()->GameDataType == GameDataType::Remote) {
        try {
            co_await _service->SetExperiment(std::move(experiment), token);
            // None published is no failure: the stored or built-in one serves.
            if (auto update = co_await _service->UpdateManifest(token)) {
                manifest = New<Vantor::ClientManifest>(std::move(update->Manifest));
                _dataUpdatedNeeded = update->UpdateAvailable;
            }
        } catch (const std::exception&) {
            // Being offline is ordinary, and the transport has logged anything else.
        }
    }
    // The manifest is null here when the data type is not remote, when nothing was published, or
    // when the update threw.
    Manifest = manifest ? manifest : New<Vantor::ClientManifest>(co_await _service->LoadManifest(token));
    // Raised after the assignment, so that listeners can read the new manifest.
    OnManifestLoaded.Raise();
    Crashlytics::SetGameDataVersion(Manifest->Gamedata);
}

Task<> VantorHelperAsync::UpdateGameData() {
    try {
        co_await _service->StageGamedataUpdate(_refreshCancellationToken.Token());
        co_await _service->ApplyGamedataUpdate(_refreshCancellationToken.Token());
    } catch (...) {
        // Nothing is rethrown: a cancelled or timed-out update is a warning, anything else is
        // reported, and the caller goes on to load.
        const std::exception_ptr error = std::current_exception();
        if (IsException<OperationCanceledException>(error) || IsException<Network::TimeoutException>(error))
            _logger.Warning(DescribeException(error));
        else
            Crashlytics::LogTarnoxException("[VantorHelperAsync::LoadBackground] - Default Exception", error);
    }
}

Task<> VantorHelperAsync::LoadInitialGameData() {
    JsonValue objects = std::move(*co_await LoadAndParseGameData());
    // The cache comes first even for the set that ships, but only a downloaded set is worth a trial of the record.
    if (!AllParsed(objects) || (_service->HasStoredGamedata() && !MakeAWholeRecord(objects))) {
        // A load that gave nothing also ends up here, as null fails `AllParsed`. The second result
        // gets no trial; it is only checked for null and empty below.
        _logger.Error("The stored game data is unusable; going back to the built-in set.");
        co_await _service->RevertToBuiltinGamedata(_refreshCancellationToken.Token());
        objects = std::move(*co_await LoadAndParseGameData());
    }
    if (objects.IsNull()) {
        ReportInitialization("Null Data Set");
    } else if (objects.AsDict()->empty()) {
        ReportInitialization("Empty GameDataObjects");
    } else {
        // Kept as JSON until `DeserializedAndApplyFirstTimeData` takes it; the flag marks it as
        // waiting.
        _gamedataObjects = std::move(objects);
        _isApplied = false;
    }
}

// Tries at most twice. After a timeout, an offline error or a missing set, the experiment and the
// override are cleared and the load is repeated; a second such failure gives no value. Any other
// exception gives up at once.
Task<std::optional<Vantor::GamedataObjects>> VantorHelperAsync::LoadGameData() {
    const CancellationToken token = _refreshCancellationToken.Token();
    for (bool reset = false;; reset = true) {
        try {
            co_return co_await _service->LoadGamedata({}, token);
        } catch (const Network::TimeoutException&) {
            _logger.Error(DescribeException(std::current_exception()));
        } catch (const Network::OfflineException&) {
            _logger.Error(DescribeException(std::current_exception()));
        } catch (const Vantor::NotfoundException&) {
            Crashlytics::LogTarnoxException("[VantorHelperAsync::LoadGameData] - Not Found Exception",
                                            std::current_exception());
        } catch (...) {
            Crashlytics::LogTarnoxException("[VantorHelperAsync::LoadGameData] - Default Exception",
                                            std::current_exception());
            co_return std::nullopt;
        }
        if (reset)
            co_return std::nullopt;
        // Placed after the handlers because C++ does not allow `co_await` inside a catch block.
        co_await _service->ClearExperiment(token);
        co_await _service->ClearOverride(token);
    }
}

Task<Shared<JsonValue>> VantorHelperAsync::LoadAndParseGameData() {
    std::optional<Vantor::GamedataObjects> dataset = co_await LoadGameData();
    // A failed load becomes a null JSON value, not a null pointer, so callers can dereference the
    // result.
    co_return dataset ? co_await ParseRawData(std::move(*dataset)) : New<JsonValue>();
}

Task<Shared<JsonValue>> VantorHelperAsync::ParseRawData(Vantor::GamedataObjects dataset) {
    std::vector<Task<Shared<JsonValue>>> parses;
    // The jobs are all created before the first is awaited, and in the order of the data set, so
    // that one index serves both lists below.
    for (Vantor::GamedataObject& entry : dataset)
        parses.push_back(ReadAndDeserializeDataSetEntry(std::move(entry.Bytes)));
    JsonApi::PrepareReflectionForSerialization({&TypeOf<TarnoxGameData>()});

    JsonDict objects;
    // Only the bytes were moved out above, so the names are still there. A later object of the
    // same name replaces the earlier one.
    for (size_t index = 0; index < parses.size(); ++index)
        objects[dataset[index].Identifier.Name] = std::move(*co_await parses[index]);
    Experiment = _service->ExperimentLoaded();
    co_return New<JsonValue>(std::move(objects));
}

void VantorHelperAsync::DeserializedAndApplyFirstTimeData() {
    // Without waiting objects this still runs once if nothing was applied, so that a failed load
    // goes through the checks too. The flag is set whatever the outcome, so a repeated call does
    // nothing until another load.
    if (!_gamedataObjects.IsNull() || !_isApplied)
        DeserializeAndApply(std::exchange(_gamedataObjects, {}));
    _isApplied = true;
}

// Installs the record only if both checks pass; otherwise the manager keeps what it had and the
// caller gets null.
Shared<TarnoxGameData> VantorHelperAsync::DeserializeAndApply(const JsonValue& dict) const {
    Shared<TarnoxGameData> data = DeserializeData(dict);
    if (!data) {
        ReportInitialization("DeserializeData Failed - Null");
        return nullptr;
    }
    if (data->HasNullData()) {
        _logger.ErrorFormat("Raw Dict Entries: {0}", dict.AsDict()->size());
        for (const auto& [name, value] : *dict.AsDict())
            _logger.ErrorFormat("{0}:{1}", name, value);
        ReportInitialization("DeserializeData Failed - Null Fields");
        return nullptr;
    }
    // The data counts as remote when the manifest gives a non-empty address for the meta service.
    GameDataManager::Instance().SetDataObject(data, GetGameDataHash(), !MetaServiceUrl().empty());
    return data;
}

// Unlike the load at start-up, this does not go back to the built-in set when the data is
// unusable.
Task<Shared<TarnoxGameData>> VantorHelperAsync::ReloadAndApplyGameData() {
    std::optional<Vantor::GamedataObjects> dataset = co_await LoadGameData();
    if (!dataset)
        co_return DeserializeAndApply(JsonValue());
    co_return co_await DeserializeGameDataAndApply(std::move(*dataset));
}

Task<Shared<TarnoxGameData>> VantorHelperAsync::DeserializeGameDataAndApply(Vantor::GamedataObjects dataset) {
    co_return DeserializeAndApply(*co_await ParseRawData(std::move(dataset)));
}

// Dereferences `Manifest`, so `SetupClientManifest` must have set it.
std::string VantorHelperAsync::MetaServiceUrl() const {
    const auto service = Manifest->Services.find(MetaService);
    return service != Manifest->Services.end() ? service->second : "";
}

std::string VantorHelperAsync::GetGameDataHash() const {
    return _service->GamedataLoaded().Key;
}

GamedataReferenceIdentifier VantorHelperAsync::GetGamedataReferenceIdentifier() const {
    // If the key is a SHA-1, it becomes the reference and the application's version is used;
    // otherwise the key itself is split.
    return {GetGameDataHash(), Application::Version()};
}

} // namespace VORN::Tarnox

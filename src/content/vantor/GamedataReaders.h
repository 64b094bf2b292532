#pragma once

#include "content/vantor/Gamedata.h"
#include "content/vantor/HttpDownloader.h"
#include "foundation/storage/IStorage.h"

namespace VORN::Vantor {

/// A source of the bytes of sets. Reads fail with `NotfoundException` for what it does not hold.
class IGamedataReader {
public:
    virtual ~IGamedataReader() = default;

    virtual Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) = 0;
    virtual Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) = 0;
};

class IGamedataWriter {
public:
    virtual ~IGamedataWriter() = default;

    virtual Task<> WriteManifest(GamedataIdentifier identifier, std::string data, CancellationToken ct) = 0;
    virtual Task<> WriteObject(GamedataObjectIdentifier identifier, std::string data, CancellationToken ct) = 0;
};

class IGamedataPruner {
public:
    virtual ~IGamedataPruner() = default;

    /// These delete all others.
    virtual Task<> PruneManifests(std::vector<GamedataIdentifier> keepIdentifiers, CancellationToken ct) = 0;
    virtual Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keepIdentifiers, CancellationToken ct) = 0;
};

class IGamedataReadWritePruner : public IGamedataReader, public IGamedataWriter, public IGamedataPruner {};

class IGamedataStatic {
public:
    virtual ~IGamedataStatic() = default;

    /// The key of the set that ships with the game.
    virtual Task<std::string> ReadManifestKey(CancellationToken ct) = 0;
};

class IGamedataReaderStatic : public IGamedataReader, public IGamedataStatic {};

/// The service. Bytes that do not have the hash that they were asked by fail with `ValidationException`.
class RemoteGamedataReader final : public IGamedataReader {
public:
    RemoteGamedataReader(Shared<IDownloader> downloader, std::string hostname)
        : _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;

private:
    Shared<IDownloader> _downloader;
    std::string _hostname;
};

/// The cache. Only checked bytes are written, and always whole, so reads do not check again.
class StoredGamedataReadWriter final : public IGamedataReadWritePruner {
public:
    StoredGamedataReadWriter(Shared<IStorage> manifestStorage, Shared<IStorage> objectStorage)
        : _manifestStorage(std::move(manifestStorage)), _objectStorage(std::move(objectStorage)) {}

    static std::string ObjectKey(const GamedataObjectIdentifier& identifier) {
        return identifier.Hash + "-" + identifier.Name;
    }

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;
    Task<> WriteManifest(GamedataIdentifier identifier, std::string data, CancellationToken ct) override;
    Task<> WriteObject(GamedataObjectIdentifier identifier, std::string data, CancellationToken ct) override;
    Task<> PruneManifests(std::vector<GamedataIdentifier> keepIdentifiers, CancellationToken ct) override;
    Task<> PruneObjects(std::vector<GamedataObjectIdentifier> keepIdentifiers, CancellationToken ct) override;

private:
    Shared<IStorage> _manifestStorage;
    Shared<IStorage> _objectStorage;
};

/// The set that ships with the game. A file with another hash than the one asked for counts as not found, so the
/// objects that a newer set did not change are still taken from here.
class BuiltinGamedataReader final : public IGamedataReaderStatic {
public:
    BuiltinGamedataReader(Log logger, Shared<IStorage> reader)
        : _logger(std::move(logger)), _reader(std::move(reader)) {}

    Task<std::string> ReadManifestKey(CancellationToken ct) override;
    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;

private:
    void EnsureLoaded();
    std::optional<std::string> TryLoad(const std::string& path) const;

    Log _logger;
    Shared<IStorage> _reader;
    bool _loaded = false;
    std::string _manifestRaw;
    std::string _manifestHash; ///< Empty when no set ships.
};

/// Asks several readers in order, and fails as the last one does.
class PrioritizedGamedataReader final : public IGamedataReader {
public:
    explicit PrioritizedGamedataReader(std::vector<Shared<IGamedataReader>> readers) : _readers(std::move(readers)) {}

    Task<std::string> ReadManifest(GamedataIdentifier identifier, CancellationToken ct) override;
    Task<std::string> ReadObject(GamedataObjectIdentifier identifier, CancellationToken ct) override;

private:
    std::vector<Shared<IGamedataReader>> _readers;
};

} // namespace VORN::Vantor

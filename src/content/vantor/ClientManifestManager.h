#pragma once

#include "content/vantor/ClientManifest.h"
#include "content/vantor/HttpDownloader.h"
#include "foundation/storage/IStorage.h"

namespace VORN::Vantor {

class IClientManifestReader {
public:
    virtual ~IClientManifestReader() = default;

    /// The manifest's JSON, unchecked. Fails with `NotfoundException` when this source has none.
    virtual Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) = 0;
};

class IClientManifestWriter {
public:
    virtual ~IClientManifestWriter() = default;

    virtual Task<> WriteClientManifest(ClientIdentifier identifier, std::string json, CancellationToken ct) = 0;
};

class IClientManifestReadWriter : public IClientManifestReader, public IClientManifestWriter {};

class RemoteClientManifestReader final : public IClientManifestReader {
public:
    RemoteClientManifestReader(Shared<IDownloader> downloader, std::string hostname)
        : _downloader(std::move(downloader)), _hostname(std::move(hostname)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) override;

private:
    Shared<IDownloader> _downloader;
    std::string _hostname;
};

/// Keeps one manifest for each game, version and platform, which all variants share.
class StoredClientManifestReader final : public IClientManifestReadWriter {
public:
    explicit StoredClientManifestReader(Shared<IStorage> storage) : _storage(std::move(storage)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) override;
    Task<> WriteClientManifest(ClientIdentifier identifier, std::string json, CancellationToken ct) override;

private:
    Shared<IStorage> _storage;
};

/// Gives the manifest that ships with the game, whatever is asked for.
class BuiltinClientManifestReader final : public IClientManifestReader {
public:
    explicit BuiltinClientManifestReader(Shared<IStorage> reader) : _reader(std::move(reader)) {}

    Task<std::string> ReadClientManifest(ClientIdentifier identifier, CancellationToken ct) override;

private:
    Shared<IStorage> _reader;
};

class IClientManifestManager {
public:
    virtual ~IClientManifestManager() = default;

    /// The stored manifest, or the built-in one when that is missing or broken.
    virtual Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken ct) = 0;
    /// Downloads, checks and stores the manifest. A variant that has none of its own gets the default's.
    virtual Task<ClientManifest> Pull(ClientIdentifier identifier, CancellationToken ct) = 0;
};

class DefaultClientManifestManager final : public IClientManifestManager {
public:
    DefaultClientManifestManager(Shared<IClientManifestReadWriter> stored, Shared<IClientManifestReader> builtin,
                                 Shared<IClientManifestReader> remote)
        : _stored(std::move(stored)), _builtin(std::move(builtin)), _source(std::move(remote)) {}

    Task<ClientManifest> Load(ClientIdentifier identifier, CancellationToken ct) override;
    Task<ClientManifest> Pull(ClientIdentifier identifier, CancellationToken ct) override;

private:
    Task<std::string> PullAnyVersion(ClientIdentifier identifier, CancellationToken ct);

    Shared<IClientManifestReadWriter> _stored;
    Shared<IClientManifestReader> _builtin;
    Shared<IClientManifestReader> _source;
};

} // namespace VORN::Vantor

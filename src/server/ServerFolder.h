#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace VORN::Server {

/// The folder "server" of a data folder, which only its owner can enter.
class ServerFolder {
public:
    /// Creates it when it is missing.
    explicit ServerFolder(const std::filesystem::path& dataFolder);

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path DatabaseFile() const { return _path / "state.db"; }
    /// The server's own certificate, in PEM: what a client must trust.
    std::filesystem::path CertificateFile() const { return _path / "certificate.pem"; }
    std::filesystem::path KeyFile() const { return _path / "key.pem"; }

    /// Makes a key and a self-signed certificate for the services' hosts, unless a usable pair is there.
    void EnsureCertificate() const;

private:
    std::filesystem::path _path;
};

/// Empty unless it is a regular file that can be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

} // namespace VORN::Server

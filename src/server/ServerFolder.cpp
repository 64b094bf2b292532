#include "server/ServerFolder.h"

#include "server/Routes.h"

#include <fstream>

#include <fmt/format.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace VORN::Server {
namespace {

namespace fs = std::filesystem;

constexpr long Day = 24 * 60 * 60;
constexpr long Lifetime = 3650 * Day;

template <class T>
std::unique_ptr<T, void (*)(T*)> Own(T* resource, void (*free)(T*)) {
    return {resource, free};
}

auto Open(const fs::path& file, const char* mode) {
    return Own(BIO_new_file(file.c_str(), mode), &BIO_vfree);
}

void Require(bool succeeded) {
    if (!succeeded)
        throw IOException("The server's certificate cannot be made.");
}

bool IsUsablePair(const fs::path& certificateFile, const fs::path& keyFile) {
    if (!fs::exists(certificateFile) || !fs::exists(keyFile))
        return false;
    const auto certificate = Own(PEM_read_bio_X509(Open(certificateFile, "r").get(), {}, {}, {}), &X509_free);
    const auto key = Own(PEM_read_bio_PrivateKey(Open(keyFile, "r").get(), {}, {}, {}), &EVP_PKEY_free);
    return certificate && key && X509_check_private_key(certificate.get(), key.get()) == 1 &&
           X509_cmp_current_time(X509_get0_notBefore(certificate.get())) < 0 &&
           X509_cmp_current_time(X509_get0_notAfter(certificate.get())) > 0;
}

void Describe(X509* certificate) {
    Require(X509_set_version(certificate, X509_VERSION_3));
    Require(ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1));
    Require(X509_gmtime_adj(X509_getm_notBefore(certificate), -Day));
    Require(X509_gmtime_adj(X509_getm_notAfter(certificate), Lifetime));

    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("Tarnox local services");
    Require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0));
    Require(X509_set_issuer_name(certificate, name));

    const std::string hosts = fmt::format("DNS:*.{},DNS:localhost,IP:127.0.0.1", Domain);
    const auto extension = Own(X509V3_EXT_conf_nid({}, {}, NID_subject_alt_name, hosts.c_str()), &X509_EXTENSION_free);
    Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

} // namespace

ServerFolder::ServerFolder(const fs::path& dataFolder) : _path(dataFolder / "server") {
    fs::create_directories(_path);
    fs::permissions(_path, fs::perms::owner_all);
}

void ServerFolder::EnsureCertificate() const {
    if (IsUsablePair(CertificateFile(), KeyFile()))
        return;
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    const auto certificate = Own(X509_new(), &X509_free);
    Require(key && certificate);
    Describe(certificate.get());
    Require(X509_set_pubkey(certificate.get(), key.get()) && X509_sign(certificate.get(), key.get(), EVP_sha256()));

    const auto keyFile = Open(KeyFile(), "w");
    const auto certificateFile = Open(CertificateFile(), "w");
    Require(keyFile && certificateFile);
    fs::permissions(KeyFile(), fs::perms::owner_read | fs::perms::owner_write);
    Require(PEM_write_bio_PrivateKey(keyFile.get(), key.get(), {}, {}, 0, {}, {}));
    Require(PEM_write_bio_X509(certificateFile.get(), certificate.get()));
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    if (error || !std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes)))
        return std::nullopt;
    return bytes;
}

} // namespace VORN::Server

#pragma once

#include <string>

namespace VORN::Tarnox {

/// What differs from one app store to the next.
class AbstractStoreImplementation {
public:
    virtual ~AbstractStoreImplementation() = default;

    virtual void OpenStore() const = 0;
    virtual void OpenForReview() const = 0;
    virtual bool HasAvailableUpdate() const { return false; }
    virtual void StartUpdate() const {}

    /// The manifest's address under `key` if it is a web address that may be opened, else `fallback`. The manifest
    /// comes from a server, so nothing but a web address is taken from it.
    static std::string WebAddress(const std::string& key, const std::string& fallback);

protected:
    /// Opens the manifest's address under `key` if there is a usable one, else `fallback`.
    static void OpenURL(const std::string& key, const std::string& fallback);
};

} // namespace VORN::Tarnox

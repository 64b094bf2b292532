#pragma once

#include "profile/storage/ProfileProvider.h"

#include <filesystem>

namespace VORN::Tarnox {

class ProfileLocalProvider;

/// An old save in one file. One that cannot be read is reported, and counts as none.
class ProfileImportProvider : public ProfileProvider {
public:
    bool HasData() const;
    void Delete() const;

    Task<bool> Load(CancellationToken ct) final;
    /// Also saves the profile in today's format, which the next start finds first.
    Task<Shared<ProfileModel>> Migrate(CancellationToken ct) final;

protected:
    /// Made on a worker from the file's content; called on the main thread. Empty when the file holds no profile.
    using Import = std::function<Shared<ProfileModel>()>;

    ProfileImportProvider(ProfileLocalProvider& localProvider, ProfileOrigin origin, std::filesystem::path file,
                          std::string failureReport)
        : _localProvider(localProvider), _origin(origin), _fileName(std::move(file)),
          _failureReport(std::move(failureReport)) {}

    virtual Import Parse(std::string_view content) const = 0;

private:
    ProfileLocalProvider& _localProvider;
    ProfileOrigin _origin;
    std::filesystem::path _fileName;
    std::string _failureReport;
    Import _preparedProfile;
};

} // namespace VORN::Tarnox

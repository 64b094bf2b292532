/*
 * Queues changed models, writes them in batches, and uploads the profile when no write is pending.
 * Save points and the Enqueue methods only fill `_localQueue` and `_remoteQueue`; CheckSaveQueue
 * starts the tasks that empty them. A model's Dirty is cleared when its write begins and set again
 * if the write fails, and `_isRemoteRequested` follows the same pattern for the cloud copy. Flush
 * bypasses the queues and writes before it returns.
 */
#include "profile/storage/ProfileSaveProcessor.h"

#include "foundation/reporting/FirebaseCrashlyticsWrapper.h"
#include "records/profile/CloudSyncModel.h"
#include "records/profile/IdentityModel.h"

#include <cerrno>
#include <system_error>

namespace VORN::Tarnox {
namespace {

void ReportFailedWrite(const std::vector<Shared<ModelBase>>& models, const std::exception_ptr& error) {
    for (const auto& model : models) {
        FirebaseCrashlyticsWrapper::LogTarnoxException(
            Format("[ProfileSaveProcessor]::Write Locally Failed::{0}", model->GetCachedType().Name), error);
    }
}

/// Whether the write failed for want of room: the disk or the user's quota is full, or a file may grow no more.
bool IsOutOfSpace(const std::exception_ptr& error) {
    // An exception_ptr can only be examined by throwing it again.
    try {
        std::rethrow_exception(error);
    } catch (const std::system_error& failure) {
        const int code = failure.code().value();
        // The numbers are errno values in the generic category; in another category the same
        // number may mean something else.
        return failure.code().category() == std::generic_category() &&
               (code == ENOSPC || code == EDQUOT || code == EFBIG);
    } catch (...) {
        return false;
    }
}

} // namespace

bool ProfileSaveProcessor::IsQueued(const ModelBase& model) const {
    return std::ranges::any_of(_localQueue, [&](const auto& queued) { return queued.get() == &model; });
}

void ProfileSaveProcessor::EnqueueLocalSave(const Shared<ProfileModel>& profile, ModelBase& model) {
    if (!IsQueued(model))
        _localQueue.emplace_back(model.shared_from_this());
    // The sync tag changes because of an upload, and so is no reason for another.
    if (&model == profile->CloudSync.get())
        return;
    _isRemoteRequested = true;
    if (_remoteWritePolicy == RemoteWritePolicy::AfterLocal)
        EnqueueRemoteSave(profile);
}

void ProfileSaveProcessor::EnqueueRemoteSave(const Shared<ProfileModel>& profile) {
    // One slot is enough: the upload reads the profile when it starts, so requests made before
    // then share it.
    if (_isRemoteRequested && _remoteWritePolicy != RemoteWritePolicy::Disabled && _remoteProvider.CanUpload())
        _remoteQueue = profile;
}

void ProfileSaveProcessor::ExecuteLocalSavePoint(const Shared<ProfileModel>& profile) {
    for (const auto& model : profile->Models()) {
        if (model->Dirty)
            EnqueueLocalSave(profile, *model);
    }
}

void ProfileSaveProcessor::ExecuteRemoteSavePoint(const Shared<ProfileModel>& profile) {
    // This goes first, since queueing the changed models is what sets `_isRemoteRequested`,
    // without which no upload is queued.
    ExecuteLocalSavePoint(profile);
    if (_remoteWritePolicy == RemoteWritePolicy::BySavePoint)
        EnqueueRemoteSave(profile);
}

void ProfileSaveProcessor::EnableIf(RemoteWritePolicy defaultPolicyIs, bool value) {
    // Disabling leaves a waiting upload in `_remoteQueue`, and CheckSaveQueue can start it once
    // uploads are on again.
    if (defaultPolicyIs == DefaultPolicy)
        _remoteWritePolicy = value ? DefaultPolicy : RemoteWritePolicy::Disabled;
}

void ProfileSaveProcessor::CheckSaveQueue() {
    if (!_localSave.IsCompleted())
        return;
    // Each call starts one task at most. The queue is emptied as the write starts, so that later
    // changes gather in a new batch.
    if (!_localQueue.empty())
        _localSave = ExecuteLocalSave(std::exchange(_localQueue, {}));
    else if (_remoteQueue && _remoteSave.IsCompleted() && _remoteWritePolicy != RemoteWritePolicy::Disabled)
        _remoteSave = ExecuteRemoteSave(std::exchange(_remoteQueue, nullptr));
}

void ProfileSaveProcessor::Flush(const ProfileModel& profile) {
    // Their Dirty is already cleared, although their write may not have landed. Written again
    // here, they get a newer commit number, so the write in flight cannot put older text over
    // them.
    for (const auto& model : _writing)
        model->MarkAsDirty();
    std::vector<Shared<ModelBase>> dirty = profile.Models();
    std::erase_if(dirty, [](const auto& model) { return !model->Dirty; });
    try {
        if (!dirty.empty())
            _localProvider.WriteNow(dirty);
    } catch (...) {
        ReportFailedWrite(dirty, std::current_exception());
    }
}

Task<> ProfileSaveProcessor::ExecuteLocalSave(std::vector<Shared<ModelBase>> models) {
    std::exception_ptr error;
    // If A fails while B is queued, the second attempt writes A and B together; had A succeeded, B
    // would wait for the next batch.
    for (int attempt = 0; attempt < Attempts && (attempt == 0 || error); ++attempt) {
        // What changed meanwhile joins a second attempt, which takes the models as they are now.
        for (auto& changed : std::exchange(_localQueue, {})) {
            if (std::ranges::find(models, changed) == models.end())
                models.push_back(std::move(changed));
        }
        // Cleared now, not afterwards, so that a change during the write leaves its model dirty.
        for (const auto& model : models)
            model->Dirty = false;
        _writing = models;
        error = nullptr;
        try {
            co_await _localProvider.Write(models);
        } catch (...) {
            error = std::current_exception();
        }
    }
    if (error)
        ReportFailedWrite(models, error);
    // The write is settled before the events are raised, so that their handlers see the models'
    // final state.
    _writing.clear();
    // Or-ed rather than assigned, so that a change made during a successful write still leaves its
    // model dirty.
    for (const auto& model : models)
        model->Dirty |= error != nullptr;
    for (const auto& model : models)
        OnModelSaved.Raise(*model, !error);
    if (error && IsOutOfSpace(error))
        OnStorageFull.Raise();
}

Task<> ProfileSaveProcessor::ExecuteRemoteSave(Shared<ProfileModel> profile) {
    _isRemoteRequested = false; // A change during the upload asks again.
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        try {
            co_await _remoteProvider.Upload(profile);
        } catch (const std::exception& error) {
            _logger.ErrorFormat("[ProfileSaveProcessor]::Write Remotely Failed - {0}", error);
            continue;
        }
        OnRemoteSaved.Raise(true);
        co_return;
    }
    // Both attempts failed. The slot was emptied when this upload began, so another one needs a
    // new EnqueueRemoteSave.
    _isRemoteRequested = true;
    OnRemoteSaved.Raise(false);
}

} // namespace VORN::Tarnox

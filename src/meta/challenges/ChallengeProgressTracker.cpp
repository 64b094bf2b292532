/*
 * Passes runs to the registered score providers and sends what they have not yet submitted.
 * CountRun changes the local scores first, and SubmitChangedProgress then packs them into one
 * request and reports the single result to each provider that was packed.
 */
#include "meta/challenges/ChallengeProgressTracker.h"

#include "meta/challenges/IChallengeProgressProvider.h"
#include "services/accounts/backend/AppServices.h"

#include <algorithm>
#include <iterator>

namespace VORN::Tarnox {

// Stores the pointer without owning it, so the provider must outlive its use here. Null and
// repeated providers are ignored; a repeated one would have each run counted twice.
void ChallengeProgressTracker::RegisterProgressProvider(IChallengeProgressProvider* provider) {
    if (provider && std::ranges::find(_progressProviders, provider) == _progressProviders.end())
        _progressProviders.push_back(provider);
}

Task<> ChallengeProgressTracker::SubmitChallengesProgress(std::optional<ChallengeRunResult> run) {
    co_await SubmitChangedProgress(run ? CountRun(*run) : _progressProviders);
}

std::vector<IChallengeProgressProvider*> ChallengeProgressTracker::CountRun(const ChallengeRunResult& run) {
    std::vector<IChallengeProgressProvider*> changed;
    for (IChallengeProgressProvider* provider : _progressProviders)
        if (provider->UpdateLocalChallengeProgress(run))
            changed.push_back(provider);
    return changed;
}

Task<> ChallengeProgressTracker::SubmitChangedProgress(std::vector<IChallengeProgressProvider*> changed) {
    SubmitChallengeScoresRequest request;
    std::vector<IChallengeProgressProvider*> sent;
    for (IChallengeProgressProvider* provider : changed) {
        if (!provider->ShouldSubmitProgress())
            continue;
        std::vector<ChallengeScore> scores = provider->PackChallengeProgressForSubmission();
        request.Scores.insert(request.Scores.end(), std::make_move_iterator(scores.begin()),
                              std::make_move_iterator(scores.end()));
        sent.push_back(provider);
    }
    // A provider may have been packed without giving any scores; if that holds for all of them, no
    // request is sent and none hears of an outcome.
    if (request.Scores.empty()) {
        co_await Yield();
        co_return;
    }
    // One response settles all the packed providers: they succeed or fail together.
    const BaseResponse response = co_await AppServices::Instance().Challenges.SubmitNewHighScores(request);
    for (IChallengeProgressProvider* provider : sent)
        if (response.IsSuccess)
            provider->OnProgressSubmitSuccess();
        else
            provider->OnProgressSubmitFailed();
}

Task<> ChallengeProgressTracker::SubmitLocalChallengeProgress(IChallengeProgressProvider* provider) {
    if (!provider || !provider->ShouldSubmitProgress()) {
        co_await Yield();
        co_return;
    }
    SubmitChallengeScoresRequest request;
    request.Scores = provider->PackChallengeProgressForSubmission();
    // The provider is used again after the request, so it must stay alive until the task ends.
    const BaseResponse response = co_await AppServices::Instance().Challenges.SubmitNewHighScores(request);
    if (response.IsSuccess)
        provider->OnProgressSubmitSuccess();
    else
        provider->OnProgressSubmitFailed();
}

} // namespace VORN::Tarnox

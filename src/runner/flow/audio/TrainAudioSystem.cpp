/*
 * Keeps a fixed pool of looping sources and lends them to the registered trains nearest to the
 * camera. Each unmuted update ranks the trains by distance along z, takes sources back from those
 * that no longer qualify, lends to those that do, then moves every lent source to its train. A
 * source is either in the free queue or in the train mapping, and _allSources holds both kinds for
 * muting. Initialize must run before the first update, as it makes the sources and finds the
 * camera.
 */
#include "runner/flow/audio/TrainAudioSystem.h"

#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "records/AppManagers.h"
#include "records/profile/SettingsModel.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/world/entities/MovingTrain.h"

namespace VORN::Tarnox {

void TrainAudioSystem::Initialize() {
    Trace("Train audio system initialized");
    _movingTrains.clear();
    _allSources.clear();
    _availableAudioSources.clear();
    _trainToSourceMapping.clear();
    // No more trains than there are sources can hold one, so the map need not rehash during play.
    _trainToSourceMapping.reserve(_numberOfSources);
    const Ref<SceneObject> root = SceneObject::Create("TrainAudioSources");
    for (int i = 0; i < _numberOfSources; ++i) {
        const Ref<AudioSource> source =
            SceneObject::Create("TrainAudioSource", &root->GetTransform())->AddComponent<AudioSource>();
        // Applied first, so that the settings below win wherever the clip's own data touches the
        // same ones.
        _passingTrainAudioClip->ApplyTo(*source);
        source->MinDistance = _minDistance;
        source->MaxDistance = _maxDistance;
        source->SpatialBlend = 1;
        source->Loop = true;
        source->Output = _effectsMixerGroup;
        _allSources.push_back(source);
        _availableAudioSources.push_back(source);
    }
    _cameraTransform = &_mainCharacterSystem->MainCamera()->GetTransform();
    _movingTrainsComparerHelper.Comparison = [this](const Ref<MovingTrain>& a, const Ref<MovingTrain>& b) {
        return _movingTrainsComparerHelper.Distance(*a) < _movingTrainsComparerHelper.Distance(*b);
    };

    // These lapse with the sources, when their scene goes.
    _isGamePaused->OnChanged.Add(root.Get(), [this] { ApplyMuteState(); });
    AppManagers::Profiles().Current->Settings->OnSoundSettingsChanged.Add(root.Get(), [this] { ApplyMuteState(); });
    // The listeners run only on a change, so the state at the start is applied by hand.
    ApplyMuteState();
}

void TrainAudioSystem::Cleanup() {
    Trace("Train audio system disabled");
}

float TrainAudioSystem::SortComparerHelper::Distance(const MovingTrain& train) const {
    return std::abs(train.GetTransform().Position().z - SubstractValue);
}

void TrainAudioSystem::ApplyMuteState() {
    // Either cause is enough to mute. Lent sources stay lent meanwhile, since updates stop until
    // this turns false.
    _isCurrentlyMuted = _isGamePaused->Value() || !AppManagers::Profiles().Current->Settings->SoundEnabled;
    for (const Ref<AudioSource>& source : _allSources)
        source->Mute = _isCurrentlyMuted;
}

void TrainAudioSystem::RegisterMovingTrain(Ref<MovingTrain> train) {
    Trace("Registering train");
    // A train listed twice would fill two of the nearest ranks while using one source, which would
    // shut out another train.
    if (std::ranges::count(_movingTrains, train) > 0)
        return EngineLog::Warning("Train already registered!! This should not happen!");
    _movingTrains.push_back(train);
}

void TrainAudioSystem::UnregisterMovingTrain(Ref<MovingTrain> train) {
    Trace("unregistering train");
    // Ends the loan as well, because the update reads the position of every train that is in the
    // mapping.
    StopAudio(train);
    std::erase(_movingTrains, train);
}

void TrainAudioSystem::UpdateTrainAudio() {
    if (_isCurrentlyMuted)
        return;
    // Set before the sort, as both the comparison and the range check below measure from it. With
    // the camera at z 100, trains at 90 and 130 are 10 and 30 away.
    _movingTrainsComparerHelper.SubstractValue = _cameraTransform->Position().z;
    // The sort copies its comparator freely, so it gets a reference in place of the std::function
    // itself.
    std::ranges::sort(_movingTrains, std::ref(_movingTrainsComparerHelper.Comparison));
    // From the far end, so that sources are free by the time that the near trains ask.
    for (auto rank = std::ssize(_movingTrains) - 1; rank >= 0; --rank) {
        const Ref<MovingTrain>& train = _movingTrains[rank];
        // Both tests must pass. With 3 sources and a limit of 300, the fourth nearest train is
        // silent at any distance, and so is the nearest one at 350.
        if (rank < _numberOfSources && _movingTrainsComparerHelper.Distance(*train) < _maxDistanceForTrainAudio)
            PlayAudio(train);
        else
            StopAudio(train);
    }
    for (const auto& [train, source] : _trainToSourceMapping)
        source->GetTransform().SetPosition(train->GetTransform().Position());
}

void TrainAudioSystem::PlayAudio(Ref<MovingTrain> train) {
    // Called on each update for a near train, so one that already has a source just keeps its loop
    // running.
    if (_trainToSourceMapping.contains(train))
        return;
    if (_availableAudioSources.empty())
        return EngineLog::Warning("We're out of train audio sources for moving trains. This should never happen!?");
    const Ref<AudioSource> source = _availableAudioSources.front();
    _availableAudioSources.pop_front();
    _trainToSourceMapping.emplace(train, source);
    source->Play();
}

void TrainAudioSystem::StopAudio(Ref<MovingTrain> train) {
    const auto lent = _trainToSourceMapping.find(train);
    if (lent == _trainToSourceMapping.end())
        return;
    // Copied out first, since erasing the entry invalidates the iterator.
    const Ref<AudioSource> source = lent->second;
    _trainToSourceMapping.erase(lent);
    if (!source)
        return; // Its scene has gone.
    source->Stop();
    _availableAudioSources.push_back(source);
}

void TrainAudioSystem::Trace(std::string_view message) const {
    if (_debug)
        EngineLog::Info(message);
}

VORN_REFLECT(TrainAudioSystem, MovingTrainListener) {
    FIELDS(_numberOfSources, _maxDistanceForTrainAudio, _passingTrainAudioClip, _minDistance, _maxDistance,
           _isGamePaused, _mainCharacterSystem, _effectsMixerGroup, _debug);
}

} // namespace VORN::Tarnox

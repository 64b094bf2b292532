#include "runner/flow/audio/TrainAudioSystem.h"

#include "app/AppManagers.h"
#include "core/EngineLog.h"
#include "core/Reflect.h"
#include "profile/ProfileManager.h"
#include "profile/ProfileModel.h"
#include "profile/models/SettingsModel.h"
#include "runner/character/MainCharacterSystem.h"
#include "runner/character/camera/CameraController.h"
#include "runner/world/entities/MovingTrain.h"

namespace VORN::Tarnox {

void TrainAudioSystem::Initialize() {
    Trace("Train audio system initialized");
    _movingTrains.clear();
    _voices.clear();
    const Ref<SceneObject> root = SceneObject::Create("TrainAudioSources");
    for (int i = 0; i < _numberOfSources; ++i) {
        const Ref<AudioSource> source =
            SceneObject::Create("TrainAudioSource", &root->GetTransform())->AddComponent<AudioSource>();
        _passingTrainAudioClip->ApplyTo(*source);
        source->MinDistance = _minDistance;
        source->MaxDistance = _maxDistance;
        source->SpatialBlend = 1;
        source->Loop = true;
        source->Output = _effectsMixerGroup;
        _voices.push_back({source, nullptr});
    }
    _cameraTransform = &_mainCharacterSystem->MainCamera()->GetTransform();

    // These lapse with the sources, when their scene goes.
    _isGamePaused->OnChanged.Add(root.Get(), [this] { ApplyMuteState(); });
    AppManagers::Profiles().Current->Settings->OnSoundSettingsChanged.Add(root.Get(), [this] { ApplyMuteState(); });
    ApplyMuteState();
}

void TrainAudioSystem::ApplyMuteState() {
    _isCurrentlyMuted = _isGamePaused->Value() || !AppManagers::Profiles().Current->Settings->SoundEnabled;
    for (const Voice& voice : _voices)
        voice.Source->Mute = _isCurrentlyMuted;
}

void TrainAudioSystem::RegisterMovingTrain(Ref<MovingTrain> train) {
    Trace("Registering train");
    if (std::ranges::count(_movingTrains, train) > 0)
        return EngineLog::Warning("Train already registered!! This should not happen!");
    _movingTrains.push_back(train);
}

void TrainAudioSystem::UnregisterMovingTrain(Ref<MovingTrain> train) {
    Trace("unregistering train");
    StopAudio(train);
    std::erase(_movingTrains, train);
}

void TrainAudioSystem::UpdateTrainAudio() {
    if (_isCurrentlyMuted)
        return;
    const auto distance = [cameraZ = _cameraTransform->Position().z](const Ref<MovingTrain>& train) {
        return std::abs(train->GetTransform().Position().z - cameraZ);
    };
    std::ranges::sort(_movingTrains, {}, distance);
    // From the far end, so that sources are free by the time that the near trains ask.
    for (auto rank = std::ssize(_movingTrains) - 1; rank >= 0; --rank) {
        const Ref<MovingTrain>& train = _movingTrains[rank];
        if (rank < _numberOfSources && distance(train) < _maxDistanceForTrainAudio)
            PlayAudio(train);
        else
            StopAudio(train);
    }
    for (const Voice& voice : _voices) {
        if (voice.Train)
            voice.Source->GetTransform().SetPosition(voice.Train->GetTransform().Position());
    }
}

void TrainAudioSystem::PlayAudio(Ref<MovingTrain> train) {
    if (std::ranges::count(_voices, train, &Voice::Train) > 0)
        return;
    const auto free = std::ranges::find_if(_voices, [](const Voice& voice) { return !voice.Train; });
    if (free == _voices.end())
        return EngineLog::Warning("We're out of train audio sources for moving trains. This should never happen!?");
    free->Train = train;
    free->Source->Play();
}

void TrainAudioSystem::StopAudio(Ref<MovingTrain> train) {
    const auto voice = std::ranges::find(_voices, train, &Voice::Train);
    if (voice == _voices.end())
        return;
    voice->Train = nullptr;
    if (voice->Source)
        voice->Source->Stop();
}

void TrainAudioSystem::Trace(std::string_view message) const {
    if (_debug)
        EngineLog::Info(message);
}

VORN_REFLECT(TrainAudioSystem, AssetSystem) {
    FIELDS(_numberOfSources, _maxDistanceForTrainAudio, _passingTrainAudioClip, _minDistance, _maxDistance,
           _isGamePaused, _mainCharacterSystem, _effectsMixerGroup, _debug);
}

} // namespace VORN::Tarnox

#pragma once

#include "foundation/common/SystemProvider.h"
#include "runner/flow/audio/AudioHandler.h"

namespace VORN::Tarnox {

class MainCharacterSystem;
class MovingTrain;

/// Lends a few looping sources to the moving trains that are nearest to the camera.
class TrainAudioSystem final : public AssetSystem {
public:
    void Initialize() override;
    void RegisterMovingTrain(Ref<MovingTrain> train);
    void UnregisterMovingTrain(Ref<MovingTrain> train);
    /// Once a frame of play. Does nothing while muted.
    void UpdateTrainAudio();

    void PlayAudio(Ref<MovingTrain> train);
    void StopAudio(Ref<MovingTrain> train);

private:
    VORN_REFLECTED;
    struct Voice {
        Ref<AudioSource> Source;
        Ref<MovingTrain> Train; ///< Null while it is free.
    };

    void ApplyMuteState();
    void Trace(std::string_view message) const;

    int _numberOfSources = 3;
    float _maxDistanceForTrainAudio = 300; ///< Along z.
    Ref<AudioClipInfo> _passingTrainAudioClip;
    float _minDistance = 20; ///< The sources' fall-off.
    float _maxDistance = 50;
    Ref<BoolVariable> _isGamePaused;
    Ref<MainCharacterSystem> _mainCharacterSystem;
    Shared<AudioMixerGroup> _effectsMixerGroup;
    bool _debug = false;

    std::vector<Voice> _voices;
    std::vector<Ref<MovingTrain>> _movingTrains;
    Ref<Transform> _cameraTransform;
    bool _isCurrentlyMuted = false;
};

} // namespace VORN::Tarnox

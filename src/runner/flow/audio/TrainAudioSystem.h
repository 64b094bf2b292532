#pragma once

#include "runner/flow/audio/AudioClipInfo.h"
#include "runner/world/entities/MovingTrainListener.h"

#include <deque>
#include <functional>
#include <unordered_map>

namespace VORN::Tarnox {

class MainCharacterSystem;
class MovingTrain;

/// Lends a few looping sources to the moving trains that are nearest to the camera.
class TrainAudioSystem final : public MovingTrainListener {
public:
    void Initialize() override;
    /// Its listeners lapse with the sources, when their scene goes.
    void Cleanup() override;
    void RegisterMovingTrain(Ref<MovingTrain> train) override;
    void UnregisterMovingTrain(Ref<MovingTrain> train) override;
    /// Once a frame of play. Does nothing while muted.
    void UpdateTrainAudio();

    void PlayAudio(Ref<MovingTrain> train);
    void StopAudio(Ref<MovingTrain> train);

private:
    VORN_REFLECTED;
    /// Orders trains by their distance along z from a point, with no allocation.
    struct SortComparerHelper {
        float SubstractValue = 0; ///< The z that distances are taken from.
        std::function<bool(const Ref<MovingTrain>&, const Ref<MovingTrain>&)> Comparison;

        float Distance(const MovingTrain& train) const;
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

    std::vector<Ref<AudioSource>> _allSources; ///< Free or lent, to mute them all.
    std::deque<Ref<AudioSource>> _availableAudioSources;
    std::unordered_map<Ref<MovingTrain>, Ref<AudioSource>> _trainToSourceMapping;
    std::vector<Ref<MovingTrain>> _movingTrains;
    Ref<Transform> _cameraTransform;
    SortComparerHelper _movingTrainsComparerHelper;
    bool _isCurrentlyMuted = false;
};

} // namespace VORN::Tarnox

#pragma once

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/scene/Component.h"

#include <span>

namespace VORN {

/// The working copy of a clip in one sequencer. Derive from it to give a track's mixer what it needs.
struct SequenceBehaviour {
    virtual ~SequenceBehaviour() = default;
};

/// A stretch of a track.
struct SequenceClip {
    float Start = 0; ///< Seconds.
    float Duration = 1;

    virtual ~SequenceClip() = default;
    virtual std::unique_ptr<SequenceBehaviour> CreateBehaviour() const = 0;
};

/// One clip as its mixer sees it in one frame.
struct SequenceInput {
    std::unique_ptr<SequenceBehaviour> Behaviour;
    float Duration = 0;
    float Time = 0;   ///< Since the clip's start, kept within the clip.
    float Weight = 0; ///< 1 while the sequencer is inside the clip, else 0.
};

/// Turns the clips of one track into an effect on the object that the track is bound to.
struct SequenceMixer {
    virtual ~SequenceMixer() = default;
    /// `binding` may be null. There is one input for each clip, in the track's order.
    virtual void ProcessFrame(Object* binding, std::span<const SequenceInput> inputs) = 0;
};

struct SequenceTrack {
    std::string Name;
    std::vector<Shared<SequenceClip>> Clips;

    virtual ~SequenceTrack() = default;
    virtual std::unique_ptr<SequenceMixer> CreateMixer() const = 0;
};

/// Tracks of clips along one line of time. Shared by all who play it.
class SequenceAsset final : public DataAsset {
public:
    std::vector<Shared<SequenceTrack>> Tracks;

    /// To the end of the last clip.
    float Duration() const;
};

/// Plays a sequence: once a frame, every track's mixer acts on the object bound to that track's name.
class Sequencer final : public Component {
public:
    OrderedMap<std::string, Ref<Object>> Bindings;
    WrapMode Wrap = WrapMode::Once;
    bool PlayOnEnable = true;
    bool UnscaledTime = false;

    /// A sequence that plays once has reached its end.
    Event<> OnStopped;

    /// From the start.
    void Play();
    void Stop() { _playing = false; }
    bool IsPlaying() const { return _playing; }
    /// Goes to that moment and shows it.
    void Evaluate(double seconds);

private:
    VORN_REFLECTED;

    struct RunningTrack {
        std::unique_ptr<SequenceMixer> Mixer;
        std::vector<SequenceInput> Inputs;
    };

    void OnEnable() override;
    void Update() override;
    void BuildTracks();

    Shared<SequenceAsset> _sequence;
    std::vector<RunningTrack> _tracks;
    double _time = 0;
    bool _playing = false;
};

} // namespace VORN

#include "engine/audio/AudioClip.h"

#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"

namespace VORN {
namespace {

const AssetImporter importer(".ogg", [](AssetImport& import) {
    import.Add(New<AudioClip>(import.ReadBytes(), import.Settings["stream"].Text == "true"));
});

} // namespace

AudioClip::AudioClip(std::string oggFile, bool streamed)
    : _file(std::make_shared<std::string>(std::move(oggFile))), _streamed(streamed),
      _length(static_cast<float>(OpenVorbis(_file)->Seconds())) {}

void AudioClip::PlayOn(Voice& voice, float fromSeconds) const {
    if (!AudioDevice::IsOpen()) {
        return;
    }
    if (_streamed) {
        voice.Play(OpenVorbis(_file), fromSeconds);
        return;
    }
    if (!_decoded) {
        _decoded = std::make_shared<SoundBuffer>(*OpenVorbis(_file));
    }
    voice.Play(_decoded, fromSeconds);
}

VORN_REFLECT(AudioClip, DataAsset) {}

} // namespace VORN

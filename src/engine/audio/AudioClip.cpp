#include "engine/audio/AudioClip.h"

#include "core/EngineLog.h"
#include "core/Exception.h"
#include "core/Reflect.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"

#include <fmt/format.h>

namespace VORN {
namespace {

const AssetImporter importer(".ogg", [](AssetImport& import) {
    // The packed file stays where it is, so it is read again when the clip is heard.
    import.Add(New<AudioClip>(import.File, import.Settings["stream"].Text == "true"));
});

} // namespace

AudioClip::AudioClip(std::string oggFile, bool streamed)
    : _file(std::make_shared<std::string>(std::move(oggFile))), _streamed(streamed),
      _length(static_cast<float>(OpenVorbis(_file)->Seconds())) {}

AudioClip::AudioClip(const std::filesystem::path& oggFile, bool streamed)
    : _path(std::filesystem::absolute(oggFile)), _streamed(streamed),
      _length(static_cast<float>(OpenVorbis(_path)->Seconds())) {}

std::unique_ptr<SampleStream> AudioClip::Open() const {
    if (_path.empty()) {
        return OpenVorbis(_file);
    }
    if (_streamed) {
        return OpenVorbis(_path);
    }
    // A short clip is decoded whole at once, from the file read in one go; its bytes go once it is decoded.
    return OpenVorbis(std::make_shared<std::string>(Assets::ReadFile(_path)));
}

void AudioClip::PlayOn(Voice& voice, float fromSeconds) const {
    if (!AudioDevice::IsOpen() || _failed) {
        return;
    }
    try {
        if (_streamed) {
            voice.Play(Open(), fromSeconds);
            return;
        }
        if (!_decoded) {
            _decoded = std::make_shared<SoundBuffer>(*Open());
        }
        voice.Play(_decoded, fromSeconds);
    } catch (const Exception& error) {
        _failed = true;
        EngineLog::Error(fmt::format("Sound {}: {}", Name(), error.what()));
    }
}

VORN_REFLECT(AudioClip, DataAsset) {}

} // namespace VORN

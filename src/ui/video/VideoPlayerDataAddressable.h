/*
 * Video data that names an asset and owns the loader for it. The loader exists only from the first
 * preparation until `Destroy`, which does nothing but drop it.
 */
#pragma once

#include "content/assets/AbstractAssetLoader.h"
#include "engine/video/VideoPlayer.h"
#include "ui/video/VideoPlayerData.h"

namespace VORN::Tarnox {

class VideoPlayerDataAddressable final : public VideoPlayerData {
public:
    explicit VideoPlayerDataAddressable(std::string assetPath) : AssetPath(std::move(assetPath)) {}
    void Destroy() override { _loader.reset(); }

    std::string AssetPath;

private:
    void OnPreparePlayer(VideoPlayer& player) override;

    std::optional<AbstractAssetLoader<VideoClip>> _loader;
};

} // namespace VORN::Tarnox

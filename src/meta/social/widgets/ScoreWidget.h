/*
 * Gives list rows their shared look and lets the list reuse them for one player after another.
 * `BuildWidget` first clears what the last player left, then sets colours, name and picture
 * through the virtual colour setters, so a derived row can colour its extra parts in the same
 * pass. The score label is only coloured here; its number is left to others.
 */
#pragma once

#include "core/EngineLog.h"
#include "core/Math.h"
#include "core/Reflect.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/TextLabel.h"
#include "meta/social/widgets/ProfileImageLoaderWidget.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/scrolling/UIRecycleScrolling.h"
#include "ui/scrolling/UIRecycleScrollingElement.h"
#include "ui/text/NumberLocalized.h"

#include "core/Format.h"
#include <vector>

namespace VORN::Tarnox {

/// A row of a players' list: colours (the local player's own, the others' alternating by row), name and score. `T` is
/// the kind of player the list holds.
template <class T>
class ScoreWidget : public UIRecycleScrollingElement {
public:
    /// Shows `metaPlayer` at row `position`, counted from 0.
    virtual void BuildWidget(Shared<T> metaPlayer, int position) {
        // The row may have shown someone else: their picture request is dropped before the new
        // player is taken, also when the new player is null.
        if (_profileImage)
            _profileImage->ReleaseImageLoad();
        _metaPlayer = std::move(metaPlayer);
        if (_playerNameText)
            _playerNameText->SetText("");
        // A missing player still gets a coloured row, with an empty name and no picture, so the
        // stripes of the list go on unbroken.
        if (!_metaPlayer) {
            EngineLog::Error(Format(" Metaplayer data null for player in position {0}", position));
            SetBackgroundColor(AlternatingColor(position));
            SetTextColor(_defaultTextColor);
            return;
        }
        SetBackgroundColor(_metaPlayer->IsMe ? _meColor : AlternatingColor(position));
        SetTextColor(_metaPlayer->IsMe ? _meTextColor : _defaultTextColor);
        if (_playerNameText)
            _playerNameText->SetText(LocalizationHelper::GetMetaPlayerName(*_metaPlayer));
        RefreshImage();
    }
    virtual void SetBackgroundColor(Color backgroundColor) {
        if (_backgroundImage)
            _backgroundImage->SetColor(backgroundColor);
    }
    virtual void SetTextColor(Color textColor) {
        if (_playerNameText)
            _playerNameText->SetColor(textColor);
        if (_playerScoreText)
            _playerScoreText->SetColor(textColor);
    }

    // Asks for the picture again without rebuilding the row; does nothing on a row that holds no
    // player.
    void RefreshImage() {
        if (_metaPlayer && _profileImage)
            _profileImage->SetData(_metaPlayer, true);
    }
    // Drops only the row's own reference; the picture widget holds another until its next
    // `SetData`.
    void CleanupPlayerData() { _metaPlayer = nullptr; }

    const Shared<T>& Player() const { return _metaPlayer; }

    static void Describe(TypeBuilder<ScoreWidget>& type) {
        // The `template` keyword is needed because the builder's type depends on `T`.
        type.template Base<UIRecycleScrollingElement>();
        FIELDS(_meColor, _meTextColor, _alternatingColors, _defaultTextColor, _backgroundImage, _profileImage,
               _playerNameText, _playerScoreText);
    }

protected:
    // With two colours, rows 0, 1 and 2 take colours 0, 1 and 0. `position` must not be negative,
    // as the cast would turn it into a huge index before the modulo. The empty check also keeps
    // the modulo from dividing by zero.
    Color AlternatingColor(int position) const {
        if (_alternatingColors.empty())
            return Color{1, 1, 1, 1};
        return _alternatingColors[static_cast<size_t>(position) % _alternatingColors.size()];
    }

    Color _meColor{1, 1, 1, 1};
    Color _meTextColor{1, 1, 1, 1};
    std::vector<Color> _alternatingColors;
    Color _defaultTextColor{1, 1, 1, 1};
    Ref<Image> _backgroundImage;
    Ref<ProfileImageLoaderWidget> _profileImage;
    Ref<TextLabel> _playerNameText;
    Ref<NumberLocalized> _playerScoreText;
    Shared<T> _metaPlayer;
};

} // namespace VORN::Tarnox

#pragma once

#include "common/core/prelude.h"

namespace game {

class SliceLine;

/// The roll of the slicing game: strips of one picture side by side, with a cut line between each two. They are made
/// as children of this component's object, whose space must be the knife's too.
class SlicedRoll : public Component {
public:
    Ref<Image> sushiRollImage;  ///< Gives the pieces their place and size, and is hidden while they are there.
    int pieceCount = 6;
    int dashesPerLine = 5;
    float dashWidth = 6;
    float dashHeight = 10;
    float dashSpacing = 6;
    Color dashColor{1, 1, 1, 0.8f};
    float sliceSlideDistance = 12;
    float slideAnimDuration = 0.12f;
    float bounceScale = 1.08f;
    float bounceDuration = 0.08f;

    Event<> OnLineCompleted;

    /// Every line is cut. A roll without lines never is.
    bool IsSliced() const;

    /// Without a sprite, the roll image's own is used.
    void Generate(SpritePtr sprite);
    void ClearGeneratedObjects();
    void CheckSliceCollisions(Vec2 fromPos, Vec2 toPos, float radius);

private:
    RectTransform& AddRect(GameObject& parent, std::string name, Vec2 position, Vec2 size) const;
    void AddSliceLine(Vec2 position, float height);
    void OpenCut(int lineIndex);
    Routine SlideAndBouncePieces(int lineIndex);
    /// Up and back down from the scale the piece has when it starts.
    Routine BounceEffect(Ref<RectTransform> piece);

    std::vector<Ref<RectTransform>> sushiPieces;
    std::vector<Ref<SliceLine>> sliceLines;
};

}  // namespace game

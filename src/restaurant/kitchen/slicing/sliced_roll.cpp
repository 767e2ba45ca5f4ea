/*
 * Cuts a roll's picture into equal pieces with a dashed line at each inner border, and pushes the
 * pieces apart as lines are completed. Generate replaces the whole image with the pieces and
 * lines. CheckSliceCollisions passes the knife's path to the lines, and a completed one leads
 * through OpenCut to the slide and then the bounce. Line i lies between pieces i and i + 1, and
 * the indices into both lists depend on that.
 */
#include "restaurant/kitchen/slicing/sliced_roll.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "restaurant/kitchen/slicing/slice_line.h"

namespace game {

bool SlicedRoll::IsSliced() const {
    // all_of is true for an empty list, so a roll without lines must be ruled out first.
    return !sliceLines.empty() && std::ranges::all_of(sliceLines, &SliceLine::IsCompleted);
}

void SlicedRoll::Generate(SpritePtr sprite) {
    // Clearing shows the whole image again, so it has to come before the image is hidden below.
    ClearGeneratedObjects();
    if (!sushiRollImage) return;
    if (!sprite) sprite = sushiRollImage->GetSprite();
    SetActive(sushiRollImage, false);
    if (!sprite || pieceCount <= 0) return;

    const RectTransform& roll = RectTransform::Of(*sushiRollImage);
    const float share = 1 / static_cast<float>(pieceCount);
    // Turns a fraction of the roll's width into a position. With 4 pieces on a width of 400, piece
    // 0 is centred at 0.125, which is 150 left of the roll's position, and the first line lies at
    // 0.25, 100 left of it.
    const auto pointAt = [&](float across) {
        return roll.AnchoredPosition() + Vec2((across - 0.5f) * roll.Width(), 0);
    };
    for (int piece = 0; piece < pieceCount; ++piece) {
        const float left = share * static_cast<float>(piece);
        RectTransform& rect =
            AddRect(Object(), Format("SushiPiece_{0}", piece), pointAt(left + share / 2), roll.Size() * Vec2(share, 1));
        rect.Object().AddComponent<Image>().SetSprite(CropSprite(*sprite, {{left, 0}, {left + share, 1}}));
        sushiPieces.push_back(rect);
    }
    for (int piece = 1; piece < pieceCount; ++piece) {
        AddSliceLine(pointAt(share * static_cast<float>(piece)), roll.Height());
    }
}

RectTransform& SlicedRoll::AddRect(GameObject& parent, std::string name, Vec2 position, Vec2 size) const {
    RectTransform& rect = RectTransform::Of(parent.AddChild(std::move(name)));
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

void SlicedRoll::AddSliceLine(Vec2 position, float height) {
    const int index = Count(sliceLines);
    GameObject& object = AddRect(Object(), Format("SliceLine_{0}", index), position, {dashWidth, height}).Object();
    for (int dash = 0; dash < dashesPerLine; ++dash) {
        // Spreads the dashes evenly around the line's centre, top first: three dashes of height 20
        // with spacing 10 lie at 30, 0 and -30.
        const float y = (dashHeight + dashSpacing) * static_cast<float>(dashesPerLine - 1 - 2 * dash) / 2;
        const RectTransform& rect = AddRect(object, Format("Dash_{0}", dash), {0, y}, {dashWidth, dashHeight});
        rect.Object().AddComponent<Image>().SetColor(dashColor);
    }
    auto& line = object.AddComponent<SliceLine>();
    // The dashes must already be children here, because the line takes its list from them.
    line.CollectDashes();
    line.OnCompleted.Subscribe(this, [this, index] { OpenCut(index); });
    sliceLines.push_back(line);
}

void SlicedRoll::ClearGeneratedObjects() {
    // Routines stop first, so that no slide or bounce goes on with pieces that are being
    // destroyed.
    StopAllRoutines();
    for (const RectTransform* piece : std::exchange(sushiPieces, {})) piece->Object().Destroy();
    for (const SliceLine* line : std::exchange(sliceLines, {})) line->Object().Destroy();
    SetActive(sushiRollImage, true);
}

void SlicedRoll::CheckSliceCollisions(Vec2 fromPos, Vec2 toPos, float radius) {
    for (SliceLine* line : sliceLines) line->CheckKnifeCollision(fromPos, toPos, radius);
}

void SlicedRoll::OpenCut(int lineIndex) {
    SetActive(sliceLines[lineIndex], false);
    StartRoutine(SlideAndBouncePieces(lineIndex));
    OnLineCompleted.Raise();
}

// Everything right of the cut moves on from where it stands when the cut is made.
Routine SlicedRoll::SlideAndBouncePieces(int lineIndex) {
    std::vector<std::pair<Ref<RectTransform>, Vec2>> moving;
    const auto take = [&moving](RectTransform* rect) {
        if (rect) moving.emplace_back(rect, rect->AnchoredPosition());
    };
    for (int i = lineIndex + 1; i < Count(sushiPieces); ++i) take(sushiPieces[i].Get());
    if (moving.empty()) co_return;
    // The lines further right move along with the pieces, which keeps them on their borders and
    // their collision test in step with the picture.
    for (int i = lineIndex + 1; i < Count(sliceLines); ++i) {
        if (sliceLines[i]) take(&RectTransform::Of(*sliceLines[i]));
    }

    const auto place = [&moving, this](float share) {
        for (const auto& [rect, start] : moving) {
            // The reference is tested on every step because a piece or line may be destroyed while
            // the slide runs.
            if (rect) rect->SetAnchoredPosition(start + Vec2(share * sliceSlideDistance, 0));
        }
    };
    co_await Animate(slideAnimDuration, Ease::Smooth, place);
    for (int beside : {lineIndex, lineIndex + 1}) {
        if (beside < Count(sushiPieces) && sushiPieces[beside]) StartRoutine(BounceEffect(sushiPieces[beside]));
    }
}

Routine SlicedRoll::BounceEffect(Ref<RectTransform> piece) {
    const Vec3 original = piece->Object().LocalScale();
    const auto scale = [piece, original, this](float t) {
        // PingPong takes the scale up and back within one run: with a bounceScale of 1.2 the
        // factor is 1.1 at t = 0.25, 1.2 at 0.5 and 1 at the end.
        if (piece) piece->Object().SetLocalScale(original * Lerp(1, bounceScale, PingPong(2 * t, 1)));
    };
    co_await Animate(bounceDuration, Ease::Linear, scale);
    if (piece) piece->Object().SetLocalScale(original);
}

}  // namespace game

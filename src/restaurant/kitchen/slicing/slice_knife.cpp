/*
 * Moves the knife with the pointer and reports each frame's movement as a cut. HandleKnifeDrag
 * first updates the cutting mode from the input, then measures the way to the pointer, draws the
 * trail and moves the knife. The mode also sets the knife's rotation and sprite, and relies on the
 * resting values stored by OnCreate.
 */
#include "restaurant/kitchen/slicing/slice_knife.h"

#include "engine/input/input.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace game {

void SliceKnife::OnCreate() {
    originalKnifeRotation = Object().LocalRotation();
    // Stored before any cut, since SetKnifeCuttingMode replaces the image's sprite and needs this
    // one to return to.
    if (!knifeIdleSprite) knifeIdleSprite = Object().GetOrAddComponent<Image>().GetSprite();
}

void SliceKnife::ResetKnifePosition() {
    RectTransform::Of(*this).SetAnchoredPosition(knifeStartPosition);
    SetKnifeCuttingMode(false);
}

std::optional<SliceKnife::Cut> SliceKnife::HandleKnifeDrag() {
    if (Input::Pressed()) SetKnifeCuttingMode(true);
    // Release is handled before the movement, so the frame of release yields no cut, even if the
    // press came in that same frame.
    if (Input::Released()) SetKnifeCuttingMode(false);
    if (!isDraggingKnife) return std::nullopt;

    RectTransform& rect = RectTransform::Of(*this);
    const Cut cut{rect.AnchoredPosition(),
                  RectTransform::Of(*Object().Parent()).ScreenToLocal(Input::PointerPosition())};
    if (enableSlashTrail) CreateSlashTrail(cut);
    rect.SetAnchoredPosition(cut.to);
    return cut;
}

void SliceKnife::SetKnifeCuttingMode(bool cutting) {
    isDraggingKnife = cutting;
    Object().SetAsLastSibling();
    Object().SetLocalRotation(cutting ? knifeRotationWhileCutting : originalKnifeRotation);
    Object().GetOrAddComponent<Image>().SetSprite(cutting && knifeCuttingSprite ? knifeCuttingSprite : knifeIdleSprite);
}

void SliceKnife::CreateSlashTrail(const Cut& cut) {
    const float length = Distance(cut.from, cut.to);
    // A short move still cuts, because HandleKnifeDrag returns it regardless of the trail.
    if (length < trailSegmentDistance) return;

    GameObject& trail =
        slashTrailTemplate ? Instantiate(slashTrailTemplate, Object().Parent()) : CreateDefaultSlashTrail();
    RectTransform& rect = RectTransform::Of(trail);
    rect.SetSize({length, trailWidth});
    // The trail is centred on the middle of the cut, then shifted to the blade: from (0, 0) to
    // (30, 40) it is 50 long and centred on (15, 20) plus the rotated offset.
    rect.SetAnchoredPosition((cut.from + cut.to) / 2.f + Rotated(knifeBladeLocalOffset, Object().LocalRotation()));
    trail.SetLocalRotation(AngleOf(cut.to - cut.from));
    TweenFade(trail.GetOrAddComponent<CanvasGroup>(), 0, trailFadeDuration).SetEase(Ease::Linear);
    trail.DestroyAfter(trailFadeDuration);
}

GameObject& SliceKnife::CreateDefaultSlashTrail() const {
    GameObject& trail = Object().Parent()->AddChild("SlashTrail");
    trail.AddComponent<Image>().SetColor(slashTrailColor);
    return trail;
}

}  // namespace game

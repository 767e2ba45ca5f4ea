/*
 * Runs a coin drop through three states: it pops in, waits for the pointer, then credits its
 * amount and flies off before destroying itself. One routine handle, motion, carries both
 * animations, so collecting replaces a pop-in still under way. The floating amount is put on a
 * separate canvas, because it outlasts the drop: 1.5 seconds against 0.25 by default.
 */
#include "restaurant/day/money/money_drop.h"

#include "common/core/floating_text/floating_text_animation.h"
#include "common/core/ledger/event_data_manager.h"
#include "common/frontend/audio/sfx_helper.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"

namespace game {
namespace {

constexpr float POP_PEAK_SCALE = 1.15f;
constexpr float POP_PEAK_TIME = 0.7f;  ///< As a share of the pop-in.

constexpr int FLOATING_TEXT_CANVAS_SORTING_ORDER = 9000;
constexpr float MIN_FONT_SIZE = 24;
constexpr float MAX_FONT_SIZE = 72;
constexpr float MIN_RISE = 36;
constexpr float MAX_RISE = 120;
constexpr float PIXELS_PER_UNIT_WITHOUT_CAMERA = 10;
constexpr float RISE_WITHOUT_CAMERA = 60;

GameObject& GetFloatingTextCanvas() {
    constexpr const char* OWN_CANVAS = "MoneyDropFloatingTextCanvas";
    // The stats canvas is preferred; failing that, the first call creates a canvas that later
    // calls find by its name.
    for (const char* path : {"[ FUNCTIONAL ]/InGameStatsCanvas", OWN_CANVAS}) {
        if (GameObject* canvas = GameObject::Find(path)) return *canvas;
    }
    GameObject& canvas = GameObject::Create(OWN_CANVAS);
    canvas.AddComponent<Canvas>(Canvas::Mode::Overlay).sortingOrder = FLOATING_TEXT_CANVAS_SORTING_ORDER;
    return canvas;
}

}  // namespace

void MoneyDrop::Initialize(int moneyAmount) {
    amount = moneyAmount;
    state = State::Appearing;
    RestartRoutine(motion, PopIn());
}

void MoneyDrop::Collect() {
    // Keeps the ledger from being paid twice. A drop that is still appearing passes, so code may
    // collect it early, while the pointer handlers hold back until it is waiting.
    if (state == State::Collecting) return;
    state = State::Collecting;
    if (auto* ledger = EventDataManager::Instance()) ledger->AddMoney(amount);
    PlaySfx(&Object().GetOrAddComponent<AudioSource>(), collectSound);
    ShowFloatingText();
    RestartRoutine(motion, FlyOff());
}

void MoneyDrop::OnPointerEnter() {
    if (!IsCollectable()) return;
    spriteRenderer->SetColor(hoverColor);
    Object().SetLocalScale(baseScale * hoverScale);
}

void MoneyDrop::OnPointerExit() {
    if (!IsCollectable()) return;
    spriteRenderer->SetColor(normalColor);
    Object().SetLocalScale(baseScale);
}

void MoneyDrop::OnPointerDown() {
    if (IsCollectable()) Collect();
}

void MoneyDrop::OnCreate() {
    spriteRenderer = Object().GetOrAddComponent<SpriteRenderer>();
    // Kept as the reference for popping in and hovering, so repeated hovers do not add up.
    baseScale = Object().LocalScale();
}

Routine MoneyDrop::PopIn() {
    co_await Animate(spawnDuration, Ease::Linear, [this](float t) {
        // Rises in a straight line to the peak, then settles: t 0.35 gives 0.575, t 0.7 gives
        // 1.15, t 0.85 gives 1.075 and t 1 gives 1.
        const float factor = t < POP_PEAK_TIME ? POP_PEAK_SCALE * t / POP_PEAK_TIME
                                               : Lerp(POP_PEAK_SCALE, 1, InverseLerp(POP_PEAK_TIME, 1, t));
        Object().SetLocalScale(baseScale * factor);
    });
    state = State::Waiting;
}

Routine MoneyDrop::FlyOff() {
    if (auto* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    const Vec3 start = Position();
    // Starts from the current scale, which may be hovered or half popped in, so the shrinking
    // begins without a jump.
    const Vec3 startScale = Object().LocalScale();
    co_await Animate(collectDuration, Ease::Smooth, [this, start, startScale](float t) {
        SetPosition(start + Vec3(0, t * collectFloatY, 0));
        Object().SetLocalScale(startScale * (1 - t));
        spriteRenderer->SetAlpha(1 - t);
    });
    Object().Destroy();
}

void MoneyDrop::ShowFloatingText() const {
    const Camera* camera = Camera::Main();
    const float pixelsPerUnit = camera ? camera->PixelsPerUnit() : PIXELS_PER_UNIT_WITHOUT_CAMERA;
    // With the default size of 5, 10 pixels per unit give 50, while 100 give 500, which is cut to
    // 72.
    const float fontSize = Clamp(floatingTextSize * pixelsPerUnit, MIN_FONT_SIZE, MAX_FONT_SIZE);
    const float rise = camera ? Clamp(floatingTextFloatY * pixelsPerUnit, MIN_RISE, MAX_RISE) : RISE_WITHOUT_CAMERA;

    GameObject& canvas = GetFloatingTextCanvas();
    GameObject& text = canvas.AddChild("FloatingMoneyText");
    RectTransform& rect = RectTransform::Of(text);
    rect.SetSize({260, std::max(fontSize * 1.6f, 80.f)});
    // The drop's place is carried from the world through the screen onto the canvas; without a
    // camera the text stays where the canvas puts a new child.
    if (camera) text.SetPosition(RectTransform::Of(canvas).ScreenToWorld(camera->WorldToScreen(Position())));

    auto& label = text.AddComponent<Label>();
    label.SetText(Format("+¥{0}", amount));
    label.SetFontSize(fontSize);
    label.SetWrap(false);
    label.outline = floatingTextOutline;
    text.AddComponent<FloatingTextAnimation>().Initialize(floatingTextDuration, rise, floatingTextColor);
}

}  // namespace game

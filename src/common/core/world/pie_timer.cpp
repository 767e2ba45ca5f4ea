#include "common/core/world/pie_timer.h"

#include "common/core/world/soft_sprites.h"
#include "engine/graphics/draw_list.h"

namespace game {
namespace {

struct Diameters {
    float face;
    float wedge;
};

/// The rim of everything that can be taken: one weight of plum, whatever the size.
constexpr Color OUTLINE_COLOR = Color::Hex(0x54142C);
constexpr float OUTLINE_WIDTH = 0.06f;
/// The face is lit from the top left: a shade along its lower edge and a shine above the wedge.
constexpr float SHADE_DEPTH = 0.06f;  ///< As shares of the face.
constexpr float SHADE_DARKNESS = 0.88f;
const Vec2 SHINE_PLACE{-0.2f, 0.23f};
const Vec2 SHINE_SIZE{0.3f, 0.15f};
constexpr Color SHINE_COLOR{1, 1, 1, 0.65f};
constexpr float HUB_SIZE = 0.12f;

/// As shares of the style's size.
constexpr Diameters DiametersOf(PieStyle::Wedge wedge) {
    return wedge == PieStyle::Wedge::Grows ? Diameters{0.8f, 0.7f} : Diameters{1, 0.9f};
}

}  // namespace

PieTimer& PieTimer::Create(GameObject& parent, std::string name, Vec3 offset, const PieStyle& style) {
    auto& timer = GameObject::CreateInactive(std::move(name), &parent, offset).AddComponent<PieTimer>();
    timer.style = style;
    timer.sortingOrder = style.sortingOrder;
    return timer;
}

Rect PieTimer::Face() const {
    return Rect::Around({}, Vec2(style.size * DiametersOf(style.wedge).face));
}

Rect PieTimer::Bounds() const {
    return Object().LocalToWorld().Apply(Face().Expanded(OUTLINE_WIDTH));
}

void PieTimer::Draw(DrawList& list) {
    const Sprite& disc = *DiscSprite();
    const Rect face = Face();
    const float across = face.Width();
    const Fill wedge = style.wedge == PieStyle::Wedge::Grows ? Fill{Fill::Method::Clockwise, Progress()}
                                                             : Fill{Fill::Method::Anticlockwise, 1 - Progress()};
    const Color shade = (style.background * SHADE_DARKNESS).WithAlpha(style.background.a);
    list.AddSprite(disc, face.Expanded(OUTLINE_WIDTH), OUTLINE_COLOR);
    list.AddSprite(disc, face, shade);
    list.AddSprite(disc, Rect::Around(Vec2(0, across * SHADE_DEPTH / 2), Vec2(across * (1 - SHADE_DEPTH))),
                   style.background);
    list.AddFilled(disc, Rect::Around({}, Vec2(style.size * DiametersOf(style.wedge).wedge)), style.fill, wedge);
    list.AddSprite(disc, Rect::Around(SHINE_PLACE * across, SHINE_SIZE * across), SHINE_COLOR);
    list.AddSprite(disc, Rect::Around({}, Vec2(across * HUB_SIZE)), OUTLINE_COLOR);
}

}  // namespace game

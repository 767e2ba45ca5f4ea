#include "common/core/world/pie_timer.h"

#include "common/core/world/soft_sprites.h"
#include "engine/graphics/draw_list.h"

namespace game {
namespace {

struct Diameters {
    float face;
    float wedge;
};

constexpr Color OUTLINE_COLOR = Color::Hex(0x54142C);
constexpr float OUTLINE_WIDTH = 0.05f;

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
    const Fill wedge = style.wedge == PieStyle::Wedge::Grows ? Fill{Fill::Method::Clockwise, Progress()}
                                                             : Fill{Fill::Method::Anticlockwise, 1 - Progress()};
    list.AddSprite(disc, Face().Expanded(OUTLINE_WIDTH), OUTLINE_COLOR);
    list.AddSprite(disc, Face(), style.background);
    list.AddFilled(disc, Rect::Around({}, Vec2(style.size * DiametersOf(style.wedge).wedge)), style.fill, wedge);
}

}  // namespace game

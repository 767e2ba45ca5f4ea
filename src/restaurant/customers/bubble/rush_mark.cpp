/*
 * Lays a zone and an icon over a patience bar. Build creates both, hidden, beside the bar; Refresh
 * does nothing until then, and afterwards shows them for a rush order and colours them by whether
 * the bonus is in reach, still to be had or lost.
 */
#include "restaurant/customers/bubble/rush_mark.h"

#include "engine/graphics/sprite_renderer.h"
#include "restaurant/customers/customer.h"

namespace game {
namespace {

constexpr Color MISSED_COLOR{0.5f, 0.5f, 0.5f, 0.3f};
constexpr float ICON_SCALE = 0.3f;

}  // namespace

void RushMark::Build(SpriteRenderer& barBackground) {
    bar = barBackground;
    GameObject& parent = *bar->Object().Parent();
    const Vec2 position(bar->Object().LocalPosition());
    zone = AddSprite(parent, "RushZoneIndicator", bar->sprite, position, bar->sortingOrder + 1);
    icon = AddSprite(parent, "RushIcon", rushIconSprite, position + iconOffset, bar->sortingOrder + 2);
    icon->Object().SetLocalScale(ICON_SCALE);
    SetActive(zone, false);
    SetActive(icon, false);
}

void RushMark::Refresh(const Customer& customer) const {
    if (!zone) return;
    SetActive(zone, customer.IsRushOrder());
    SetActive(icon, customer.IsRushOrder());
    if (!customer.IsRushOrder()) return;

    const float share = customer.RushZonePercent();
    const Rect bounds = bar->Bounds();
    zone->Object().SetLocalScale(bar->Object().LocalScale() * Vec3(share, 1, 1));
    // Keeps the zone's right edge on the bar's. For a bar from 0 to 2 and a share of 0.4, the
    // centre goes to 1.6.
    zone->SetPosition(WithX(zone->Position(), bounds.max.x - share * bounds.Width() / 2));
    const Color color = customer.IsInRushZone() ? rushZoneActiveColor : rushZoneColor;
    zone->SetColor(customer.RushBonusAvailable() ? color : MISSED_COLOR);
    icon->SetColor(customer.RushBonusAvailable() ? colors::WHITE : MISSED_COLOR);
}

}  // namespace game

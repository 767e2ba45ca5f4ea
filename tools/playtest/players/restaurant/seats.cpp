/*
 * Finds what a guest left behind, be it money, dirty dishes or stains, and deals with one such
 * thing per call. The same searches serve the moves and HasSeatToTidy, so the question and the
 * work agree on what is left.
 */
#include "players/restaurant/seats.h"

#include "players/restaurant/getting_around.h"
#include "restaurant/day/money/money_drop.h"
#include "restaurant/dishwashing/tables/table_cloth.h"
#include "restaurant/dishwashing/tables/table_dirt.h"
#include "restaurant/tutorial/highlights/tutorial_targets.h"

namespace playtest {
namespace {

using namespace game;

const MoneyDrop* FindMoney() {
    return FindFirstWhere<MoneyDrop>(&MoneyDrop::IsCollectable);
}

// Passes over dishes already on the belt, or the one just sent off would be picked again.
GameObject* FindDirtyDish() {
    for (GameObject* dish : tutorial_targets::DirtyItemsAtSeats()) {
        if (!IsOnBelt(*dish)) return dish;
    }
    return nullptr;
}

}  // namespace

bool CollectMoney(Driver& driver) {
    const MoneyDrop* money = FindMoney();
    if (money) driver.Click(*money);
    return money != nullptr;
}

bool SendDirtyDishAway(Driver& driver) {
    GameObject* dish = FindDirtyDish();
    if (dish) PutOnBelt(driver, *dish);
    return dish != nullptr;
}

bool WipeStain(Driver& driver) {
    constexpr float REACH = 2.5f;
    constexpr int MOST_STROKES = 8;
    const Ref<TableDirt> stain = FindFirst<TableDirt>();
    if (!stain) return false;
    const Vec2 middle(stain->Position());
    driver.Press(*FindFirst<TableCloth>());
    // The strokes swing from 2.5 left of the stain to 2.5 right of it, and end early once the
    // handle shows that the stain is gone.
    for (int stroke = 0; stain && stroke < MOST_STROKES; ++stroke) {
        driver.Move(Target::InWorld(middle + Vec2(stroke % 2 ? REACH : -REACH, 0)), Driver::CARRY_TIME);
    }
    driver.Release();
    return true;
}

bool HasSeatToTidy() {
    return FindMoney() || FindFirst<TableDirt>() || FindDirtyDish();
}

}  // namespace playtest

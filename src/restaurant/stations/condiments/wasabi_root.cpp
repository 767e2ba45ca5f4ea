/*
 * Lets the player drag a root from its stock to a grater. A press starts the drag only when there
 * is stock, updates follow the pointer and show by the tint whether a drop would be accepted, and
 * the release spends one root and starts the grinding, or does neither. Either way the object
 * itself goes home, since it stands for the whole stock. Counting goes through the shared stock
 * manager or, failing that, through ownStock.
 */
#include "restaurant/stations/condiments/wasabi_root.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/core/world/reach.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/stock/stock_manager.h"
#include "restaurant/stations/condiments/wasabi_grater.h"

namespace game {

void WasabiRoot::OnStart() {
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
    home.Record(Object());
    ownStock = defaultStock;
    if (StockManager* stock = Inventory()) {
        stock->OnStockChanged.Subscribe(this, [this](const IngredientData* ingredient, int /*count*/) {
            // The event covers other ingredients too, and those do not affect this tint.
            if (ingredient == wasabiIngredientData) UpdateTint();
        });
    }
    UpdateTint();
}

StockManager* WasabiRoot::Inventory() const {
    // Null when no ingredient is assigned or no manager exists, and the callers then fall back on
    // ownStock.
    return wasabiIngredientData ? StockManager::Instance() : nullptr;
}

int WasabiRoot::CurrentStock() const {
    StockManager* stock = Inventory();
    return stock ? stock->GetStock(wasabiIngredientData) : ownStock;
}

// Does not test for stock itself. Its caller relies on the press, which starts no drag when there
// is none.
void WasabiRoot::UseStock() {
    if (StockManager* stock = Inventory()) {
        stock->UseStock(wasabiIngredientData);
    } else {
        --ownStock;
    }
    UpdateTint();
}

void WasabiRoot::AddStock(int amount) {
    if (StockManager* stock = Inventory()) {
        stock->AddStock(wasabiIngredientData, amount);
    } else {
        ownStock += amount;
    }
    UpdateTint();
}

void WasabiRoot::UpdateTint() {
    SetTint(spriteRenderer, HasStock() ? normalColor : emptyColor);
}

void WasabiRoot::OnPointerDown() {
    isDragging = HasStock();
    PlaySfx(sfxHelper, isDragging ? pickupSound : emptySound);
    if (isDragging && !FindFirst<WasabiGrater>()) Log::Warning("[WasabiRoot] Sahnede hiç WasabiGrater bulunamadı!");
}

void WasabiRoot::OnUpdate() {
    if (!isDragging) return;
    FollowPointer(Object(), dragZPosition);
    // Uses the same test as the release, so the ready colour shows just where a drop would be
    // taken.
    SetTint(spriteRenderer, FindAcceptingGrater() ? readyColor : draggingColor);
}

/// Only the nearest grater is asked.
WasabiGrater* WasabiRoot::FindAcceptingGrater() const {
    const Vec3 point = PointerAt(dragZPosition);
    const auto distance = [point](const WasabiGrater& grater) { return Distance(point, grater.Position()); };
    WasabiGrater* nearest = FindNearestBy<WasabiGrater>(
        distance, [&](const WasabiGrater& grater) { return distance(grater) < graterSnapDistance; });
    return nearest && nearest->CanAcceptWasabi() ? nearest : nullptr;
}

void WasabiRoot::OnPointerUp() {
    // Skips releases that follow a press without stock, and ends the drag in the same step.
    if (!std::exchange(isDragging, false)) return;
    if (WasabiGrater* grater = FindAcceptingGrater()) {
        // A root is spent only after a grater has agreed to take it, because StartGrinding returns
        // silently when it cannot accept one. Cancelling the pop-up later does not give the root
        // back.
        UseStock();
        grater->StartGrinding();
        PlaySfx(sfxHelper, dropSound);
    }
    home.SendHome(Object());
    // Replaces the drag colours, and shows the empty colour if that was the last root.
    UpdateTint();
}

std::string WasabiRoot::GetTooltipText() const {
    if (!HasStock()) return tooltip::Card(T("Wasabi Root"), T("Out of Stock!"), T("Buy from market"));
    return tooltip::Card(T("Wasabi Root"), Format("{0}: {1}", T("Stock"), CurrentStock()), T("Drag to grater"));
}

}  // namespace game

/*
 * Keeps at most one usable cup in its care and replaces it while stock lasts. At the start it
 * adopts a cup already in the scene and captures its settings and placement, or spawns one if
 * there is none. When a cup is served, OnActiveCupUsed only forgets it; the next stock change
 * above zero brings the new one. The cup itself takes the unit off the stock, not the spawner.
 */
#include "restaurant/stations/tea/tea_cup_spawner.h"

#include "common/core/tooltips/tooltip_text.h"
#include "common/frontend/audio/sfx_helper.h"
#include "common/frontend/localization/translate.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/sprite_renderer.h"
#include "restaurant/kitchen/stock/stock_manager.h"

namespace game {
namespace {

template <class Named>
std::string NameOf(const Ref<Named>& named) {
    return named ? named->Name() : "null";
}

}  // namespace

void TeaCupSpawner::OnCreate() {
    if (!ClaimInstance()) return;
    if (!spawnPoint) spawnPoint = Object();
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    if (!spriteRenderer) spriteRenderer = GetComponent<SpriteRenderer>();
}

void TeaCupSpawner::OnStart() {
    if (auto* stock = StockManager::Instance()) {
        stock->OnCupStockChanged.Subscribe(this, &TeaCupSpawner::OnCupStockChanged);
    }
    UpdateTint();
    FindExistingCup();
}

// False without a stock manager, though SpawnCup still spawns then, as it checks for the manager
// itself.
bool TeaCupSpawner::HasStock() const {
    const auto* stock = StockManager::Instance();
    return stock && stock->HasCupStock();
}

void TeaCupSpawner::UpdateTint() {
    SetTint(spriteRenderer, HasStock() ? normalColor : noStockColor);
}

void TeaCupSpawner::FindExistingCup() {
    Log::Info("[SPAWNER] FindExistingCup: {0} cup tarandı", FindAll<TeaCup>().size());
    activeCup = FindFirstWhere<TeaCup>(&TeaCup::IsInService);
    if (!activeCup) {
        Log::Info("[SPAWNER] Sahnede kullanılabilir cup yok — SpawnCup çağrılıyor");
        return SpawnCup();
    }
    // The adopted cup needs a template of its own for SpawnNewCupAtOriginalPosition.
    if (!activeCup->teaCupTemplate) activeCup->teaCupTemplate = teaCupTemplate;
    const GameObject& cup = activeCup->Object();
    // Taken while the cup still stands in its place. Later clones get this scale, parent and local
    // position, whatever the template says.
    captured = {*activeCup, cup.LocalScale(), cup.Parent(), cup.LocalPosition()};
    Log::Info("[TeaCupSpawner] Ayarlar yakalandı: scale={0}, pourOffset={1}", cup.LocalScale(),
              activeCup->pourPreviewOffset);
    Log::Info("[SPAWNER] Mevcut cup bulundu: {0}", cup.Name());
}

void TeaCupSpawner::OnActiveCupUsed() {
    Log::Info("[SPAWNER] OnActiveCupUsed çağrıldı. activeCup={0}", NameOf(activeCup));
    activeCup = nullptr;
}

void TeaCupSpawner::OnCupStockChanged(int count) {
    Log::Info("[SPAWNER] OnCupStockChanged: newStock={0} | activeCup={1}", count, NameOf(activeCup));
    UpdateTint();
    // Safe to call for each change above zero, since KeepActiveCup stops a second cup. At zero
    // nothing is tried, so the no-stock sound stays silent.
    if (count > 0) SpawnCup();
}

/// Forgets the cup unless it still stands ready for use.
bool TeaCupSpawner::KeepActiveCup() {
    if (!activeCup) return false;
    if (!activeCup->Object().IsActive()) {
        Log::Info("[SPAWNER] activeCup destroyed/inactive — null'lanıyor");
    } else if (!activeCup->IsInService()) {
        Log::Info("[SPAWNER] activeCup stale (dirty={0}, enabled={1}) — null'lanıyor", activeCup->IsDirtyDish(),
                  activeCup->IsEnabled());
    } else {
        Log::Info("[SPAWNER] ÇIKIŞ: Aktif cup zaten var: {0}", activeCup->Name());
        return true;
    }
    activeCup = nullptr;
    return false;
}

// Stock is checked before the active cup, so with none left the sound plays even while a cup
// stands ready.
void TeaCupSpawner::SpawnCup() {
    if (StockManager::Instance() && !HasStock()) {
        Log::Info("[SPAWNER] ÇIKIŞ: Stok yok");
        return PlaySfx(audioSource, noStockSound);
    }
    if (!teaCupTemplate) return Log::Warning("[SPAWNER] No cup template is assigned.");
    if (KeepActiveCup()) return;

    // Null when nothing was captured or the parent is gone. The clone then stays at the spawn
    // point instead of taking the captured local position.
    GameObject* parent = captured ? captured->parent.Get() : nullptr;
    GameObject& clone = Instantiate(teaCupTemplate, spawnPoint->Position(), parent);
    if (parent) clone.SetLocalPosition(captured->localPosition);
    clone.SetName("TeaCup");
    if (auto* cup = clone.GetComponent<TeaCup>()) {
        SetUp(*cup);
    } else {
        Log::Warning("[SPAWNER] The cup template has no TeaCup.");
    }
    PlaySfx(audioSource, spawnSound);
    UpdateTint();
}

void TeaCupSpawner::SetUp(TeaCup& cup) {
    GameObject& object = cup.Object();
    if (captured) object.SetLocalScale(captured->localScale);
    // With nothing captured, the cup is handed its own settings and so keeps those of the
    // template.
    cup.MakeFresh(captured ? captured->settings : cup, teaCupTemplate);
    // Set only after MakeFresh, when the cup is clean, enabled and in service.
    activeCup = cup;
    Log::Info("[SPAWNER] YENİ CUP SPAWN EDİLDİ: {0} | pos={1} | localPos={2} | scale={3} | parent={4}", object.Name(),
              object.Position(), object.LocalPosition(), object.LocalScale(), NameOf(Ref(object.Parent())));
}

std::string TeaCupSpawner::GetTooltipText() const {
    const auto* stock = StockManager::Instance();
    if (!stock) return T("Tea Cup") + '\n' + T("Click to take");
    const std::string text = T("Tea Cup") + '\n' + tooltip::Count(T("Stock"), stock->CupStock(), stock->maxCupStock);
    // The hint to wash cups shows only when a stock manager exists and has run out.
    return HasStock() ? text : text + '\n' + T("No stock! Wash the cups.");
}

}  // namespace game

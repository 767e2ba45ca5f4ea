/*
 * Sets up two cleaning games on the workshop's panels: scrubbing mud off a machine and rubbing
 * graffiti away. Both show the same close-up and use a cloth whose movement comes from a shared
 * component; a second component on the same object adds what the cloth does to the dirt. The mud
 * game spawns its chunks from a prefab, while the graffiti game works on a single paint picture.
 */
#include "scenes/vending/minigames/cleaning_games.h"

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "vending/logistics/layers.h"
#include "vending/minigames/clean_mini_game.h"
#include "vending/minigames/cleaning/cleaning_cloth.h"
#include "vending/minigames/cleaning/graffiti_cleaner.h"
#include "vending/minigames/cleaning/mud_chunk.h"
#include "vending/minigames/graffiti_clean_mini_game.h"

namespace game::vending {
namespace {

constexpr Vec2 MACHINE{0, -0.9f};
constexpr float MACHINE_SCALE = 1.25f;
constexpr Vec2 MARK{7.6f, 2};

constexpr float MUD_SCALE = 2.2f;
constexpr float MUD_RADIUS = 0.45f;
constexpr Vec3 RAG_REST{6.6f, -2.5f, 0};
/// High above, so that a cloth only leans.
constexpr Vec3 LEAN_TARGET{0, 16, 0};

// The machine's picture is left empty and the renderer returned, so that the game can show the
// machine being cleaned.
SpriteRenderer& AddMachineCloseUp(GameObject& panel) {
    AddSprite(panel, "Wall", MiniGameArt("wash_wall"), MACHINE, mini_game_order::BOARD);
    SpriteRenderer& machine = AddSprite(panel, "MachineCloseUp", nullptr, MACHINE, mini_game_order::ON_BOARD);
    machine.Object().SetLocalScale(MACHINE_SCALE);
    return machine;
}

// The picture is a child, so it can turn without turning the cloth's object. The target hangs on
// the panel, and so stays in place while the cloth moves.
CleaningClothRotation& AddCloth(GameObject& panel, std::string name, std::string_view art, SoundCue scrubSound) {
    GameObject& object = panel.AddChild(std::move(name));
    auto& motion = object.AddComponent<CleaningClothRotation>();
    motion.clothVisual = AddSprite(object, "Picture", MiniGameArt(art), {}, mini_game_order::TOOL).Object();
    motion.targetToLookAt = panel.AddChild("LeanTarget", LEAN_TARGET);
    motion.scrubRadius =
        0.15f;  // A circle the size of the close-up's cloth, which is drawn larger than the default expects.
    motion.scrubSound = scrubSound;
    return motion;
}

// Called as a prefab; the chunk stays inactive until it is activated.
GameObject& MakeMud() {
    GameObject& root = GameObject::CreateInactive("Mud");
    // The sponge's mask holds this layer and no other, so a chunk on a different layer would be
    // out of its reach.
    root.SetLayer(layers::Mud());
    root.SetLocalScale(MUD_SCALE);
    auto& mud = root.AddComponent<MudChunk>();
    mud.spriteRenderer = root.AddComponent<SpriteRenderer>();
    mud.spriteRenderer->sortingOrder = mini_game_order::WORK;
    mud.col = root.AddComponent<CircleCollider>(MUD_RADIUS);
    mud.sprites = {MiniGameArt("mud_1"), MiniGameArt("mud_2"), MiniGameArt("mud_3"), MiniGameArt("mud_4")};
    return root;
}

}  // namespace

MiniGameBase& AddMudGame(const Workshop& workshop) {
    auto& game = workshop.AddGame<CleanMiniGame>("MudGame", "Press and scrub off all the mud.", MARK);
    GameObject& panel = *game.mainPanel;
    game.muddyObject = AddMachineCloseUp(panel);
    game.mudParent = panel.AddChild("Blobs");
    game.mudPrefab = MakeMud;
    game.padding = 1;  // Keeps the mud off the close-up's frame and on the machine's front.
    game.randomSize = true;

    CleaningClothRotation& motion = AddCloth(panel, "Sponge", "sponge", workshop.Cue("common/wipe", 0.35f));
    auto& sponge = motion.Object().AddComponent<CleaningClothModel>();
    sponge.rotation = motion;
    sponge.mudLayerMask = {layers::Mud()};
    sponge.mudSound = workshop.Cue("common/squish");
    game.cleaningCloth = sponge;
    return game;
}

MiniGameBase& AddGraffitiGame(const Workshop& workshop) {
    auto& game = workshop.AddGame<GraffitiCleanMiniGame>("GraffitiGame", "Press and rub the paint away.", MARK);
    GameObject& panel = *game.mainPanel;
    game.objectToClean = AddMachineCloseUp(panel);
    game.graffities = {MiniGameArt("graffiti_cat"), MiniGameArt("graffiti_fish"), MiniGameArt("graffiti_ghost")};

    // Centred on the machine but a child of the panel, so MACHINE_SCALE does not enlarge it. It
    // starts empty; the game holds the three pictures to choose from.
    SpriteRenderer& paint = AddSprite(panel, "Paint", nullptr, MACHINE, mini_game_order::WORK);
    game.graffitiCleaner = paint.Object().AddComponent<GraffitiCleaner>();
    game.graffitiCleaner->graffitiRenderer = paint;

    CleaningClothRotation& motion = AddCloth(panel, "Rag", "rag", workshop.Cue("vending/rub", 0.25f));
    motion.Object().SetLocalPosition(RAG_REST);
    auto& rag = motion.Object().AddComponent<CleaningClothGraffiti>();
    rag.rotation = motion;
    // The rag and the game share one cleaner, so it must exist before the rag is linked.
    rag.cleaner = game.graffitiCleaner;
    return game;
}

}  // namespace game::vending

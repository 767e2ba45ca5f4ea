/*
 * Lays out the tea corner: a tray with the kettle, one cup on its coaster, a stack for further
 * cups, a slop bowl and a row of herb jars. AddTeaCorner makes the root, and the helpers hang
 * their objects on it at places measured from the tray's middle. Here pictures, sounds and
 * references are only handed over; the behaviours use them during play.
 */
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/stations/tea/slop_bowl.h"
#include "restaurant/stations/tea/tea_cup_spawner.h"
#include "restaurant/stations/tea/tea_herb_station.h"
#include "restaurant/stations/tea/tea_kettle.h"
#include "scenes/common/palette.h"
#include "scenes/restaurant/stations/props.h"
#include "scenes/restaurant/stations/stations.h"

namespace game {
namespace {

using namespace props;

const Vec3 TEA_CORNER{-7.4f, -4.5f, 0};

// From the middle of the tray.
const Vec2 KETTLE{-2.9f, 0.95f};
// Shared by the coaster, the first cup and the stack's spawn point, so moving it keeps the three
// together.
const Vec2 CUP{0.75f, 0.85f};
const Vec2 CUP_STACK{3.05f, 0.85f};
const Vec2 FIRST_JAR{-3.25f, -1.15f};
const Vec2 SLOP_BOWL{3.3f, -1.3f};
// With the first jar at -3.25 the next stand at -1.65, -0.05 and 1.55. A fifth would come to 3.15,
// on top of the slop bowl at 3.3.
constexpr float JAR_SPACING = 1.6f;

// The trivet hangs on the corner and stays put when the kettle is carried, while the steam hangs
// on the kettle and goes along.
void AddKettle(GameObject& corner) {
    AddScenery(corner, "trivet", KETTLE + Vec2(0, -0.8f), COASTER);
    auto& kettle = AddUsable<TeaKettle>(corner, "Teakettle", "kettle", KETTLE, HANDHELD);
    kettle.steamRenderer = AddScenery(kettle.Object(), "steam", {1.4f, 0.5f}, HANDHELD);
    kettle.dragSprite = Picture("kettle_carried");
    kettle.timerOffset = {0, 1.85f, 0};
    kettle.barBgSprite = Picture("bar_back");
    kettle.barFillSprite = Picture("bar_fill");
    kettle.barScale = 0.017f;  // As wide as the kettle's picture.
    kettle.timerFillColor = palette::RED;
    kettle.startBoilingSound = Sound("stations/ignite");
    kettle.boilingLoopSound = Sound("common/bubble_loop");
    kettle.readySound = Sound("stations/kettle_whistle");
    kettle.grabSound = Sound("common/clank");
    kettle.pourSound = Sound("common/steam");
    kettle.hoverSound = Sound("common/hover");
}

void AddCups(GameObject& corner) {
    AddScenery(corner, "coaster", CUP + Vec2(0, -0.62f), COASTER);
    // The cup's place is given in the world here, but within the corner for the spawn point below.
    Instantiate(MakeTeaCup, corner.ToWorld({CUP, 0}), &corner);

    auto& spawner = AddUsable<TeaCupSpawner>(corner, "TeaCupSpawner", "cup_stack", CUP_STACK, STANDING);
    spawner.GetComponent<CursorHoverable>()->isActive = false;
    spawner.teaCupTemplate = MakeTeaCup;
    spawner.spawnPoint = corner.AddChild("CupSpawnPoint", {CUP, 0});
    spawner.spawnSound = Sound("common/clink");
    spawner.noStockSound = Sound("common/refuse");

    AddUsable<SlopBowl>(corner, "SlopBowl", "slop_bowl", SLOP_BOWL, STANDING);
}

// The jar keeps the herb's address, so the herb must outlive it. A tea type needs a picture named
// "jar_" and its enum name in lower case. Jar and label draw at 58 and 59, behind the kettle and
// the cup at 60.
void AddJar(GameObject& shelf, const TeaHerbData& herb, Vec2 position) {
    const std::string picture = "jar_" + ToLower(EnumName(herb.teaType));
    auto& jar = AddUsable<TeaHerbStation>(shelf, herb.herbName + " Jar", picture, position, HANDHELD - 2);
    AddSprite(jar.Object(), "Label", herb.herbSprite, {0, -0.24f}, HANDHELD - 1).Object().SetLocalScale(0.56f);
    jar.herbData = &herb;
    jar.draggedHerbScale = Vec3(1);
    jar.pickupSound = Sound("stations/herb_rustle");
    jar.dropSound = Sound("common/whoosh");
    jar.errorSound = Sound("common/refuse");
}

}  // namespace

// Builds the first cup and is also the stack's template. The cup is made inactive, so its parts
// are in place before it goes live.
GameObject& MakeTeaCup() {
    GameObject& root = GameObject::CreateInactive("TeaCup");
    auto& body = root.AddComponent<SpriteRenderer>();
    body.sprite = Picture("cup");
    body.sortingOrder = HANDHELD;
    AddTrigger(root);
    root.AddComponent<CursorHoverable>();

    auto& cup = root.AddComponent<TeaCup>();
    // The tea's lowest and highest place inside the cup's picture.
    cup.contentFillStartY = 0.32f;
    cup.contentFillEndY = 0.47f;
    // Reads the fill's start, which must be set before this. The tea draws at 61, between the cup
    // at 60 and its front at 62, and so seems to lie inside.
    cup.contentRenderer = AddSprite(root, "Content", Picture("cup_tea"), {0, cup.contentFillStartY}, HANDHELD + 1);
    AddSprite(root, "FrontMask", Picture("cup_front"), {}, HANDHELD + 2);
    // The ghost is the tilted kettle itself, drawn so that its stream ends in the cup.
    cup.pourPreviewSprite = Picture("kettle_pouring");
    cup.pourPreviewOffset = {-0.4f, 0.9f, 0};
    cup.pourPreviewScale = 1;  // The kettle at its own size.
    cup.pourPreviewColor = colors::WHITE;
    cup.steamOffset = {0, 0.6f, 0};
    cup.steamColor = colors::WHITE;
    // Our puff picture is small and faint: more of them, larger, rising above the rim.
    cup.steamSize = 1.3f;
    cup.steamRiseSpeed = 1.2f;
    cup.steamParticleCount = 5;
    cup.sfxHelper = root.AddComponent<SFXHelper>();
    cup.addHerbSound = Sound("stations/herb_rustle");
    cup.addWaterSound = Sound("stations/tea_pour");
    cup.teaReadySound = Sound("common/ding");
    cup.pickupSound = Sound("common/pick_up");
    cup.dropSound = Sound("common/clink");
    return root;
}

void AddTeaCorner() {
    GameObject& corner = GameObject::Create("TeaCorner", nullptr, TEA_CORNER);
    AddScenery(corner, "tea_tray", {}, TRAY);
    AddKettle(corner);
    AddCups(corner);
    GameObject& shelf = corner.AddChild("HerbJars");
    Vec2 position = FIRST_JAR;
    for (const TeaHerbData* herb : Catalogue::Shipped().Herbs()) {
        AddShadow(shelf, position + Vec2(0, -0.6f), 1.45f);
        AddJar(shelf, *herb, position);
        position.x += JAR_SPACING;
    }
}

}  // namespace game

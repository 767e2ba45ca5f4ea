/*
 * Builds the soy sauce and wasabi stations and the pop-up in which wasabi is grated. Each station
 * object stands at its own place, and its parts are positioned relative to it. The wasabi parts
 * form a chain: the root is dragged to the grater, the grater holds the function that makes the
 * pop-up and a link to the main bowl, and the small bowls stand beside it. MakeGrindingPopUp is
 * public because it serves as that template.
 */
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "restaurant/kitchen/records/catalogue.h"
#include "restaurant/stations/condiments/main_wasabi_bowl.h"
#include "restaurant/stations/condiments/soy_sauce_bottle.h"
#include "restaurant/stations/condiments/soy_sauce_bowl.h"
#include "restaurant/stations/condiments/wasabi_bowl.h"
#include "restaurant/stations/condiments/wasabi_grater.h"
#include "restaurant/stations/condiments/wasabi_grinding_pop_up.h"
#include "restaurant/stations/condiments/wasabi_root.h"
#include "scenes/common/ui_kit.h"
#include "scenes/restaurant/stations/props.h"
#include "scenes/restaurant/stations/stations.h"

namespace game {
namespace {

using namespace props;

const Vec3 SOY_STATION{4.35f, -4.5f, 0};
// Relative to the station, like the bowls below: the bottle stands at (4.35 - 1.2, -4.5 + 0.5) =
// (3.15, -4) in the world.
const Vec2 BOTTLE{-1.2f, 0.5f};
// The bowls lie 1.8 apart. The bottle's previewDropRadius is tuned to this layout, so check it
// again when moving them or the bottle.
const Vec2 SOY_BOWLS[] = {{0.95f, 0.75f}, {0.95f, -1.05f}};

const Vec3 WASABI_STATION{9.5f, -4.5f, 0};
const Vec2 ROOT{-1.2f, 1.2f};
const Vec2 GRATER{1.45f, 0.85f};
const Vec2 MAIN_BOWL{-1.45f, -0.95f};
const Vec2 SMALL_BOWLS[] = {{0.45f, -1.25f}, {1.8f, -1.25f}};
constexpr int FULLEST_MAIN_BOWL = 5;  ///< Portions, in spring.

void AddBottle(GameObject& station) {
    // The shadow belongs to the station, not to the bottle, so it stays on the tray while the
    // bottle is carried. The bowls' shadows are added the same way.
    AddShadow(station, BOTTLE + Vec2(0, -1.12f), 1.5f);
    // The highest order at this station, so a carried bottle passes in front of the bowls, which
    // are at HANDHELD.
    auto& bottle = AddUsable<SoySauceBottle>(station, "SoySauceBottle", "soy_bottle", BOTTLE, HANDHELD + 5);
    bottle.snapSprite = Picture("soy_pouring");
    bottle.previewDropRadius = 1;  // Any wider, and the way to one bowl would cross the reach of the other.
    bottle.barOffset = {-0.6f, 2.2f, 0};
    bottle.barBgSprite = Picture("bar_back");
    bottle.barFillSprite = Picture("bar_fill");
    bottle.barScale = 0.014f;  // As wide as the bottle's picture.
    bottle.barFillColor = palette::WOOD_DARK;
    bottle.grabSound = Sound("common/pick_up");
    bottle.pourSound = Sound("stations/soy_glug");
    bottle.dropSound = Sound("common/put_down");
}

void AddSoyBowl(GameObject& station, Vec2 position) {
    AddShadow(station, position + Vec2(0, -0.35f), 1.8f);
    auto& bowl = AddUsable<SoySauceBowl>(station, "SoySauceBowl", "soy_bowl", position, HANDHELD);
    // The same picture the bowl starts with, kept so that a filled bowl can be shown empty again.
    bowl.emptySprite = Picture("soy_bowl");
    bowl.filledSprite = Picture("soy_bowl_filled");
    // The same picture as the bottle's snapSprite, so the preview over the bowl looks like the
    // bottle that pours.
    bowl.pourPreviewSprite = Picture("soy_pouring");
    bowl.pourPreviewOffset = {-0.3f, 0.7f, 0};
    bowl.pourPreviewScale = 1;  // The tilted bottle at its own size.
    bowl.pourPreviewColor = colors::WHITE;
    bowl.fillSound = Sound("common/drip");
    bowl.pickupSound = Sound("common/pick_up");
    bowl.placeSound = Sound("common/clink");
    bowl.errorSound = Sound("common/refuse");
}

// A template, as it sets fields by name on two bowl types. Only the sound of putting the bowl down
// differs between them.
template <class Bowl>
void SetWasabiBowlSounds(Bowl& bowl, const char* placeSound) {
    bowl.pickupSound = Sound("common/pick_up");
    bowl.placeSound = Sound(placeSound);
    bowl.emptySound = Sound("common/tick");
    bowl.errorSound = Sound("common/refuse");
}

void AddRoot(GameObject& station) {
    // Added to the station, so the basket stays behind when the root is taken out of it.
    AddScenery(station, "basket", ROOT + Vec2(0, -0.2f), COASTER);
    auto& root = AddUsable<WasabiRoot>(station, "WasabiRoot", "wasabi_root", ROOT, HANDHELD + 2);
    root.wasabiIngredientData = Catalogue::Shipped().FindIngredient("Wasabi Root");
    // Derived from the station's depth, here 0 - 0.5 = -0.5, so the root follows if the station is
    // moved nearer or further.
    root.dragZPosition = WASABI_STATION.z - 0.5f;  // The grater's reach counts depth.
    root.readyColor = {0.6f, 1, 0.6f, 1};
    root.pickupSound = Sound("common/pick_up");
    root.dropSound = Sound("common/put_down");
    root.emptySound = Sound("common/refuse");
}

MainWasabiBowl& AddMainBowl(GameObject& station) {
    AddShadow(station, MAIN_BOWL + Vec2(0, -0.88f), 1.9f);
    auto& bowl = AddUsable<MainWasabiBowl>(station, "MainWasabiBowl", "wasabi_main_0", MAIN_BOWL, HANDHELD + 3);
    // The bound is inclusive and the index is the number of portions: six pictures, from
    // wasabi_main_0 for an empty bowl to wasabi_main_5. Raising FULLEST_MAIN_BOWL calls for a
    // picture for each added portion.
    for (int portions = 0; portions <= FULLEST_MAIN_BOWL; ++portions) {
        bowl.fillLevelSprites.push_back(Picture(Format("wasabi_main_{0}", portions)));
    }
    bowl.fillSound = Sound("common/squish");
    SetWasabiBowlSounds(bowl, "common/squish");
    return bowl;
}

void AddGrater(GameObject& station, MainWasabiBowl& bowl) {
    auto& grater = AddUsable<WasabiGrater>(station, "WasabiGrater", "grater", GRATER, STANDING);
    grater.linkedMainBowl = bowl;
    // The function itself is stored, so the pop-up is not built together with the station.
    grater.grindingPopupTemplate = MakeGrindingPopUp;
    grater.clickSound = Sound("common/tick");
    grater.startGrindingSound = Sound("common/open");
    grater.completeSound = Sound("common/pop");
}

void AddSmallBowl(GameObject& station, Vec2 position) {
    AddShadow(station, position + Vec2(0, -0.34f), 1.2f);
    auto& bowl = AddUsable<WasabiBowl>(station, "WasabiBowl", "wasabi_bowl", position, HANDHELD);
    // The dab is a child of the bowl and one step in front, so it travels with the bowl and can be
    // shown or hidden apart from it.
    bowl.wasabiVisual = AddScenery(bowl.Object(), "wasabi_dab", {}, HANDHELD + 1).Object();
    bowl.wasabiOnPlateSprite = Picture("wasabi_served");
    SetWasabiBowlSounds(bowl, "common/clink");
}

/// At its own size, with its pivot on `position`.
Image& AddPicture(kit::Node parent, const std::string& name, Vec2 position) {
    const SpritePtr sprite = Picture(name);
    // Taking the pivot from the sprite puts the picture's own anchor point on `position`, whatever
    // its size, so art with another pivot shifts without a change here.
    return kit::AddImage(parent, name, sprite,
                         {.pivot = sprite->pivot, .position = position, .sizeDelta = sprite->PixelSize()});
}

}  // namespace

void AddSoySauceStation() {
    GameObject& station = GameObject::Create("SoySauceStation", nullptr, SOY_STATION);
    AddScenery(station, "soy_tray", {}, TRAY);
    AddBottle(station);
    for (const Vec2& position : SOY_BOWLS) AddSoyBowl(station, position);
}

void AddWasabiStation() {
    GameObject& station = GameObject::Create("WasabiStation", nullptr, WASABI_STATION);
    AddScenery(station, "wasabi_mat", {}, TRAY);
    AddRoot(station);
    // The main bowl is an argument and so is built before the grater, which needs it for its link.
    AddGrater(station, AddMainBowl(station));
    for (const Vec2& position : SMALL_BOWLS) AddSmallBowl(station, position);
}

GameObject& MakeGrindingPopUp() {
    // Where the root rests, to the right of the grater. The grating area is 320 wide around x =
    // -150 and ends at x = 10, so a resting root at 230 lies outside it.
    const Vec2 rootPosition(230, -10);
    // Comes back inactive with its fields filled in; the caller has to activate it.
    GameObject& root = GameObject::CreateInactive("WasabiGrindingPopUp");
    auto& popUp = root.AddComponent<WasabiGrindingPopUp>();
    popUp.popupSize = {860, 800};
    // The grater and swirl pictures below are placed with this same value, so the area that counts
    // as the grater moves with what is drawn.
    popUp.graterCenterOffset = {-150, -25};
    popUp.graterAreaSize = {320, 340};
    popUp.wasabiRootCheckOffset = {0, 100};
    popUp.maxPasteScale = 3.6f;  // The paste picture is small beside our grater; full, it covers the grater's face.
    popUp.normalProgressColor = palette::GOLD;
    popUp.circularProgressColor = palette::GREEN;

    kit::SetPlace(root, kit::Center(popUp.popupSize));
    Image& panel = kit::AddPanel(root, "Panel", kit::Center(popUp.popupSize), kit::PanelStyle::Wood);
    popUp.popupPanel = RectTransform::Of(panel);
    kit::AddLabel(panel, "Title", "Grate the Wasabi", kit::TopBand(80, 44, 130), kit::TITLE);
    popUp.closeButton = kit::AddIconButton(panel, "Close", kit::Icon("close"), kit::TopRight({88, 88}, {-36, -36}));
    AddPicture(panel, "popup_grater", popUp.graterCenterOffset);
    AddPicture(panel, "popup_swirl", popUp.graterCenterOffset);
    // Shares the resting place of the root but is not stored in the pop-up, so the leaf stays
    // there when the root is moved.
    AddPicture(panel, "popup_leaf", rootPosition);
    kit::AddLabel(panel, "Hint", "Rub the root on the grater. Circles are faster!", kit::BottomBand(50, 112, 50));
    // The bar is 580 wide around x = -60 and ends at 230; the percentage is 120 wide around 300
    // and starts at 240, which leaves 10 between them.
    popUp.progressBarFill = kit::AddBar(panel, "Progress", kit::Bottom({580, 40}, {-60, 60}));
    popUp.progressText = kit::AddValue(panel, "Percent", "0%", kit::Bottom({120, 50}, {300, 55}), kit::HEADING);
    popUp.wasabiRootImage = AddPicture(panel, "popup_root", rootPosition);

    // The grinding loop has an audio source on a child of its own, apart from the SFXHelper on the
    // root.
    popUp.audioSource = root.AddChild("GrindingLoopAudio").AddComponent<AudioSource>();
    popUp.sfxHelper = root.AddComponent<SFXHelper>();
    popUp.grindingLoopSound = Sound("stations/grate_loop");
    popUp.grabSound = Sound("common/pick_up");
    popUp.circularBonusSound = Sound("common/sparkle");
    popUp.completeSound = Sound("common/success");
    return root;
}

}  // namespace game

/*
 * Builds the game in which money is dragged from the machine's box on the left to the collector on
 * the right. The box gets solid walls that keep pieces in, while the collector gets two trigger
 * trays that accept pieces and a place for each kind of coin to pile up. Pieces themselves are not
 * made here: the game receives one factory per money type and calls on them for its money. The
 * steps share state through the game object, so the box must be built before the magnet, which
 * reads the parent of the pieces from it.
 */
#include "scenes/vending/minigames/money_game.h"

#include "common/core/extensions/tags_and_layers.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/text/world_text.h"
#include "vending/logistics/layers.h"
#include "vending/minigames/money/money_collect_coin_stack_manager.h"
#include "vending/minigames/money/money_drop_area.h"
#include "vending/minigames/money/money_generator.h"
#include "vending/minigames/money/money_magnet_collector.h"
#include "vending/minigames/money_collect_mini_game.h"

namespace game::vending {
namespace {

constexpr Vec2 MONEY_BOX{-7, -1.9f};
// The free space between the walls; their thickness is added outside it.
constexpr Vec2 MONEY_BOX_INSIDE{14, 11.8f};
constexpr Vec2 MONEY_BOX_DISPLAY{0, 7.15f};
constexpr float WALL_THICKNESS = 0.5f;
constexpr float PIECE_DAMPING = 8;

/// The collecting box, and places from its origin.
constexpr Vec2 COLLECTOR{8.6f, 0};
constexpr Vec2 COLLECTOR_DISPLAY{0, -7.3f};
constexpr float MOUTH_Y = 3.3f;
constexpr float COIN_MOUTH_X = -2;
constexpr float BILL_MOUTH_X = 3.9f;
constexpr float PILE_Y = -5.85f;
constexpr float FIRST_STACK_X = -5.15f;
constexpr float STACK_PITCH = 1.3f;
constexpr Vec2 COIN_TRAY_SIZE{8, 20};
constexpr Vec2 BILL_TRAY_SIZE{5, 20};

constexpr Color DISPLAY_DIGITS = Color::Hex(0xB8F5A8);

// Serves as the prefab for one money type: each call makes a new piece, inactive so that its parts
// are all wired before it wakes. The caller has to place and activate it.
GameObject& MakePiece(MoneyType type) {
    // Coins are named by cents and bills by whole units of 100 cents, so a 25-cent coin uses
    // "coin_25" and a 500-cent bill uses "bill_5". A new money type needs pictures under both that
    // name and the "_flat" one.
    const std::string art = Format("{0}_{1}", IsCoin(type) ? "coin" : "bill",
                                   MoneyValueLibrary::GetValueInCents(type) / (IsCoin(type) ? 1 : 100));
    GameObject& root = GameObject::CreateInactive(std::string(EnumName(type)));
    root.SetTag(std::string(TagsAndLayers::CollectableMoney));
    root.SetLayer(layers::MiniGamePiece());

    auto& piece = root.AddComponent<MoneyDraggable>();
    piece.moneyType = type;
    piece.spriteRend = root.AddComponent<SpriteRenderer>();
    piece.spriteRend->sprite = MiniGameArt(art);
    piece.rotatedSprite = MiniGameArt(art + "_flat");
    if (IsCoin(type)) {
        piece.col2D = root.AddComponent<CircleCollider>();
    } else {
        piece.col2D = root.AddComponent<BoxCollider>();
    }
    piece.rb2D = root.AddComponent<Body>();
    piece.rb2D->gravityScale = 0;  // Thrown money slides to rest; it does not fall.
    piece.rb2D->linearDamping = PIECE_DAMPING;
    piece.rb2D->angularDamping = PIECE_DAMPING;
    return root;
}

WorldText& AddDisplay(GameObject& box, Vec2 position) {
    return AddWorldText(box, "Amount", "", position, 54, DISPLAY_DIGITS, mini_game_order::ON_BOARD);
}

// Needs `mainPanel`, which AddGame has already set. The pieces' parent and the walls are children
// of the box picture, so moving MONEY_BOX moves everything together.
void AddMoneyBox(MoneyCollectMiniGame& game) {
    GameObject& box =
        AddSprite(*game.mainPanel, "MoneyBox", MiniGameArt("money_box"), MONEY_BOX, mini_game_order::BOARD).Object();
    game.storageMoneyAmountText = AddDisplay(box, MONEY_BOX_DISPLAY);
    game.machineStorageMoneyParent = box.AddChild("Pieces");

    GameObject& walls = box.AddChild("Walls");
    walls.SetLayer(layers::MiniGameFixture());
    for (const Vec2& side : {Vec2(-1, 0), Vec2(1, 0), Vec2(0, -1), Vec2(0, 1)}) {
        // The mix picks the wall's thickness along the axis it faces and the inside length along
        // the other. For the left side (-1, 0) the size is 0.5 by 11.8 and the centre is x = -(14
        // + 0.5) / 2 = -7.25, which puts the inner face at -7, exactly half the inside width.
        const Vec2 size = glm::mix(MONEY_BOX_INSIDE, Vec2(WALL_THICKNESS), glm::abs(side));
        game.machineBoxColliders.emplace_back(
            walls.AddComponent<BoxCollider>(size, side * (MONEY_BOX_INSIDE + WALL_THICKNESS) / 2.f));
    }
}

/// Either tray takes any piece, which then jumps to its own mouth: one left lying here would be hidden by the front.
MoneyDropArea& AddTray(GameObject& collector, std::string name, float x, Vec2 size) {
    GameObject& object = collector.AddChild(std::move(name), {x, 0, 0});
    object.SetLayer(layers::MiniGameFixture());
    AddTrigger(object, size);
    auto& tray = object.AddComponent<MoneyDropArea>();
    for (const MoneyType type : EnumValues<MoneyType>()) tray.acceptedMoneyTypes.push_back(type);
    // The point is a child of the tray and so shares its x; only the height has to be given.
    tray.jumpObject = object.AddChild("JumpPoint", {0, MOUTH_Y, 0});
    return tray;
}

MoneyCollectCoinStackManager& AddCoinStacks(GameObject& collector) {
    auto& stacks = collector.AddComponent<MoneyCollectCoinStackManager>();
    for (const MoneyType type : EnumValues<MoneyType>()) {
        if (!IsCoin(type)) continue;
        // The x counts the stacks made so far, not the enum's position, so skipped bills leave no
        // gap: the first three coins stand at -5.15, -3.85 and -2.55.
        const float x = FIRST_STACK_X + STACK_PITCH * static_cast<float>(stacks.coinStacks.size());
        stacks.coinStacks.push_back({type, collector.AddChild(Format("{0}Stack", type), {x, PILE_Y, 0})});
    }
    return stacks;
}

void AddCollector(MoneyCollectMiniGame& game) {
    GameObject& box =
        AddSprite(*game.mainPanel, "Collector", MiniGameArt("collector_back"), COLLECTOR, mini_game_order::BOARD)
            .Object();
    game.frontPanel_Top = AddSprite(box, "Top", MiniGameArt("collector_top"));
    game.frontPanel_CoinStack = AddSprite(box, "Glass", MiniGameArt("collector_glass"));
    game.frontPanel_Bottom = AddSprite(box, "Bottom", MiniGameArt("collector_bottom"));
    game.playerBoxMoneyAmountText = AddDisplay(box, COLLECTOR_DISPLAY);
    game.coinDropArea = AddTray(box, "CoinTray", COIN_MOUTH_X, COIN_TRAY_SIZE);
    game.billDropArea = AddTray(box, "BillTray", BILL_MOUTH_X, BILL_TRAY_SIZE);
    game.moneyCollectCoinStackManager = AddCoinStacks(box);
    game.billStackParent = box.AddChild("BillStack", {BILL_MOUTH_X, PILE_Y, 0});
}

MoneyMagnetCollector& AddMagnet(MoneyCollectMiniGame& game, const Workshop& workshop) {
    auto& magnet = game.Object().AddComponent<MoneyMagnetCollector>();
    // Empty unless AddMoneyBox has run before.
    magnet.machineBoxParent = game.machineStorageMoneyParent;
    magnet.allowBillTypeStacking = true;
    magnet.coinSound = workshop.Cue("vending/coin_touch");
    magnet.billSound = workshop.Cue("vending/bill_rustle");
    return magnet;
}

}  // namespace

MiniGameBase& AddMoneyGame(const City& city, const Workshop& workshop) {
    city.AddController<MoneyGeneratorController>("MoneyGenerator").moneySettings = MoneySettingsSO::Load();

    // The last argument places the completion tick, here over the money box.
    auto& game = workshop.AddGame<MoneyCollectMiniGame>(
        "MoneyGame", "Drag the money to your box. Like pieces stick together.", MONEY_BOX);
    AddMoneyBox(game);
    AddCollector(game);
    game.moneyMagnetCollector = AddMagnet(game, workshop);
    for (const MoneyType type : EnumValues<MoneyType>()) {
        // Binding the type leaves a factory without arguments; nothing is created until the game
        // calls it.
        game.moneyPrefabLibrary.moneyPrefabs.push_back({type, std::bind_front(MakePiece, type)});
    }
    game.coinLandSound = workshop.Cue("common/coin");
    game.billLandSound = workshop.Cue("vending/bill_rustle");
    game.coinStackSound = workshop.Cue("vending/coin_touch");
    return game;
}

}  // namespace game::vending

#include "scenes/common/pop_ups.h"

#include "common/core/actions/item_actions_pop_up.h"
#include "common/core/base/base_anim_object.h"
#include "common/core/tooltips/tool_tip_info_pop_up.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

constexpr int ACTION_POP_UP_ORDER = 900;
constexpr int TEST_PIECE_ORDER = 100;
constexpr kit::Font TOOLTIP_FONT{.size = 24, .align = TextAlign::Left};

/// Shoots a little past full size and settles.
Curve PopCurve() {
    return {{0, 0, 0, 3}, {0.65f, 1.08f}, {1, 1}};
}

GameObject& MakeActionButton(kit::ButtonStyle style) {
    GameObject& root = GameObject::CreateInactive("ActionButton");
    kit::SetPlace(root, kit::Sized(300, 68));
    const Button& button = kit::MakeButton(root, style);
    kit::AddValue(*button.face, "Caption", "", kit::Stretch(), {.size = 26, .color = palette::PAPER});
    return root;
}

}  // namespace

GameAssets& AddGameAssets() {
    auto& assets = GameObject::Create("GameAssets").AddComponent<GameAssets>();
    assets.TestBaseAnimObject = MakeTestPiece;
    assets.ActionPopUp = MakeActionPopUp;
    assets.ToolTipInfoPopUp = MakeWorldTooltip;
    return assets;
}

GameObject& MakeWorldTooltip() {
    GameObject& root = GameObject::CreateInactive("ToolTipInfoPopUp");
    const Canvas& canvas = kit::AddWorldCanvas(root, "Canvas", {}, {}, 0);
    const Image& card =
        kit::AddPanel(canvas, "Background", kit::Center({}).Pivoted(anchor::BOTTOM_LEFT), kit::PanelStyle::Tooltip);

    auto& popUp = root.AddComponent<ToolTipInfoPopUp>();
    popUp.backgroundRect = RectTransform::Of(card);
    // Lifted clear of the card's shadow.
    popUp.text = kit::AddValue(card, "Text", "", kit::Center({}, {0, 3}), TOOLTIP_FONT);
    return root;
}

GameObject& MakeActionPopUp() {
    GameObject& root = GameObject::CreateInactive("ActionPopUp");
    root.AddComponent<BoxCollider>().isTrigger = true;
    const Canvas& canvas = kit::AddWorldCanvas(root, "Canvas", {}, {}, ACTION_POP_UP_ORDER);

    ColumnLayout& column = kit::AddColumn(canvas, "Panel", kit::Center({}), 6);
    column.padding = {.left = 22, .right = 22, .top = 22, .bottom = 28};
    column.Object().AddComponent<SizeFitter>().fitWidth = true;
    kit::MakePanel(column, kit::PanelStyle::Tooltip);

    auto& popUp = root.AddComponent<ItemActionsPopUp>();
    popUp.popupPanel = column.Object();
    popUp.DefaulActionButtonRef = std::bind_front(MakeActionButton, kit::ButtonStyle::Primary);
    popUp.WarningActionButtonRef = std::bind_front(MakeActionButton, kit::ButtonStyle::Danger);
    popUp.startAnimCurve = PopCurve();
    return root;
}

GameObject& MakeTestPiece() {
    GameObject& root = GameObject::CreateInactive("TestBaseAnimObject");
    auto& picture = root.AddComponent<SpriteRenderer>();
    picture.sprite = kit::Icon("star");
    picture.sortingOrder = TEST_PIECE_ORDER;
    root.AddComponent<BoxCollider>();
    root.AddComponent<Body>();
    root.AddComponent<BaseAnimObject>().startAnimationCurve = PopCurve();
    return root;
}

}  // namespace game

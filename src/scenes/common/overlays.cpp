#include "scenes/common/overlays.h"

#include "common/core/floating_text/floating_text_model.h"
#include "common/core/floating_text/floating_text_spawner.h"
#include "common/core/pointer/pointer_view_controller.h"
#include "common/core/pointer/text_panel_view_controller.h"
#include "common/core/tooltips/tooltip_ui.h"
#include "common/core/widgets/player_notice.h"
#include "engine/input/system_cursor.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/raycasters.h"
#include "scenes/common/ui_kit.h"

namespace game {
namespace {

constexpr int FLOATING_TEXT_ORDER = 980;
constexpr int TOOLTIP_ORDER = 990;
constexpr int POINTER_ORDER = 999;

constexpr Vec2 HAND_SIZE{64, 64};
constexpr Vec2 FINGERTIP{0.36f, 0.95f};

Canvas& AddOverlay(std::string name, int sortingOrder) {
    Canvas& canvas = kit::AddCanvas(std::move(name), sortingOrder);
    canvas.GetComponent<GraphicRaycaster>()->SetEnabled(false);
    return canvas;
}

GameObject& MakeFloatingText() {
    GameObject& root = GameObject::CreateInactive("FloatingText");
    kit::SetPlace(root, kit::Center({800, 64}));
    auto& model = root.AddComponent<FloatingTextModel>();
    model.group = root.AddComponent<CanvasGroup>();
    // On a card of its own, the dark notice colours read on any street, wall or crate.
    Image& card = kit::AddPanel(root, "Card", kit::Center({0, 64}), kit::PanelStyle::Tooltip);
    model.text = kit::AddValue(card, "Text", "", kit::Inset(0, 0, 0, 6), {.size = 34});
    model.text->SetWrap(false);
    auto& fit = card.Object().AddComponent<TextPanelViewController>();
    fit.text = model.text;
    fit.image = card;
    fit.padding = 48;  // The card picture's border and a margin either side of the text.
    return root;
}

/// A tip that grows away from the pointer, to the right for `direction` 1 and to the left for -1.
Label& AddTip(const RectTransform& pointer, std::string name, float direction) {
    const Vec2 nearEnd = direction > 0 ? anchor::LEFT : anchor::RIGHT;
    const kit::Place place = kit::Center({0, 66}, {direction * 48, -32}).Pivoted(nearEnd);
    Image& card = kit::AddPanel(pointer, std::move(name), place, kit::PanelStyle::Tooltip);
    Label& text = kit::AddValue(card, "Text", "", kit::Inset(0, 0, 0, 6), {.size = 24});
    text.SetWrap(false);

    auto& panel = card.Object().AddComponent<TextPanelViewController>();
    panel.text = text;
    panel.image = card;
    panel.padding = 44;  // The card picture's border and a margin.
    panel.SetExecutionOrder(PointerViewController::EXECUTION_ORDER + 1);
    card.Object().SetActive(false);
    return text;
}

Image& AddHand(const RectTransform& pointer, std::string name) {
    return kit::AddImage(pointer, std::move(name), Art("cursor/point"), {.pivot = FINGERTIP, .sizeDelta = HAND_SIZE});
}

}  // namespace

TooltipUI& AddOverlayTooltip() {
    const Canvas& canvas = AddOverlay("TooltipOverlay", TOOLTIP_ORDER);
    ColumnLayout& column = kit::AddColumn(canvas, "Panel", kit::Center({}), 6, anchor::CENTER);
    column.padding = {.left = 20, .right = 20, .bottom = 6};
    column.controlChildWidth = column.controlChildHeight = column.expandChildWidth = true;
    kit::MakePanel(column, kit::PanelStyle::Tooltip);

    auto& tooltip = canvas.Object().AddComponent<TooltipUI>();
    tooltip.overlayCanvasRect = RectTransform::Of(canvas);
    tooltip.elementTransform = RectTransform::Of(column);
    tooltip.titleText = kit::AddValue(column, "Title", "", {}, kit::BODY);
    tooltip.bodyText = kit::AddValue(column, "Body", "", {}, {.size = 24, .color = palette::MUTED});
    tooltip.horizontalPadding = 44;  // As the text panel's, so that both cards read alike.
    tooltip.Hide();
    return tooltip;
}

FloatingTextSpawner& AddFloatingTexts() {
    const Canvas& canvas = AddOverlay("FloatingTexts", FLOATING_TEXT_ORDER);
    auto& spawner = canvas.Object().AddComponent<FloatingTextSpawner>();
    spawner.floatingTextPrefab = MakeFloatingText;
    spawner.uiCanvasTransform = RectTransform::Of(canvas);
    return spawner;
}

DrawnPointer AddDrawnPointer(const Canvas& hoverCanvas) {
    SystemCursor::Current().visible = false;
    const RectTransform& pointer = kit::AddRect(AddOverlay("PointerCanvas", POINTER_ORDER), "Pointer", kit::Center({}));
    auto& view = pointer.Object().AddComponent<PointerViewController>();
    view.TooltipText = AddTip(pointer, "Tip", 1);
    view.TooltipDisplay = view.TooltipText->Object().Parent();
    view.TooltipTextLeft = AddTip(pointer, "TipLeft", -1);
    view.TooltipDisplayLeft = view.TooltipTextLeft->Object().Parent();

    Image& hand = AddHand(pointer, "Normal");
    view.NormalPointerDisplay = hand.Object();
    view.LockedPointerDisplay = AddHand(pointer, "Locked").Object();
    kit::AddIcon(*view.LockedPointerDisplay, "Lock", kit::Icon("lock"), kit::BottomRight({36, 36}, {12, -8}));

    auto& control = GameObject::Create("ControlSystem").AddComponent<ControlSystem>();
    control.Raycaster = hoverCanvas.GetComponent<GraphicRaycaster>();
    control.Pointer = view;
    view.Control = control;
    return {control, hand};
}

PlayerNotice& BuildPlayerNotice(Canvas& canvas, const std::function<PlayerNotice&(GameObject&)>& addNotice) {
    CanvasGroup& group = kit::AddGroup(canvas, "SaveNotice");
    group.SetShown(false);
    PlayerNotice& notice = addNotice(group.Object());
    notice.group = group;
    kit::AddBackdrop(group, "Shield", 0.4f);
    Image& sheet = kit::AddPanel(group, "Sheet", kit::Center({1100, 420}));
    Label& message = kit::AddValue(sheet, "Text", "", kit::Inset(40, 40, 30, 130));
    message.ShrinkToFit(18);
    notice.message = message;
    notice.okButton = kit::AddButton(sheet, "Ok", "OK", kit::Bottom({240, 80}, {0, 30}));
    notice.okButton->OnClick.Subscribe(&notice, &PlayerNotice::Dismiss);
    return notice;
}

}  // namespace game

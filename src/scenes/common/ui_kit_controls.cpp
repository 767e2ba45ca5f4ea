/*
 * Builds the interactive controls as small trees of objects. Buttons and dropdowns pass through
 * MakeKey, and they, the slider, the toggle and the text field share MakeControl, which wires the
 * picture, the sounds and the focus ring. A builder creates the child pictures, hands them to the
 * control component, and only then sets a starting value or options, so that the control finds its
 * parts in place. Captions and icons of keys hang on the control's face, not on its root.
 */
#include "common/frontend/audio/button_sfx.h"
#include "common/frontend/localization/localized_text.h"
#include "engine/ui/pointer_trigger.h"
#include "engine/ui/rect_mask.h"
#include "scenes/common/ui_kit.h"

namespace game::kit {
namespace {

constexpr float CAPTION_SIZE = 30;
constexpr float FOCUS_RING_REACH = 9;
constexpr float SCROLL_BAR_WIDTH = 20;
constexpr float SCROLL_BAR_GAP = 8;
constexpr Vec2 KNOB_SIZE{52, 56};
constexpr float SLIDER_TRACK_HEIGHT = 28;
constexpr float DROPDOWN_ENTRY_HEIGHT = 64;
/// Over every screen, and under the pointers.
constexpr int DROPDOWN_SORTING_ORDER = 900;

// MakeKey appends "_hover" and "_pressed" to this name, so a new style needs three pictures. The
// disabled one is shared.
std::string ButtonArtName(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return "ui/button_primary";
        case ButtonStyle::Secondary: return "ui/button_secondary";
        case ButtonStyle::Danger: return "ui/button_danger";
        case ButtonStyle::Gold: return "ui/button_gold";
    }
    return {};
}

Font CaptionFont(ButtonStyle style) {
    const bool isDark = style == ButtonStyle::Primary || style == ButtonStyle::Danger;
    return {.size = CAPTION_SIZE, .color = isDark ? colors::WHITE : palette::PLUM};
}

/// Adds the control, with its sounds and the ring that shows when the keys are on it.
template <class Control>
Control& MakeControl(Node node, Image& target) {
    // The control sits on the node while its looks play on the target, which may be another
    // object: a slider's node is its hit area and its target the knob, so the ring surrounds the
    // knob.
    auto& control = node->AddComponent<Control>();
    control.targetGraphic = target;
    target.raycastTarget = true;
    node->AddComponent<ButtonSFX>();

    GameObject& ring = AddImage(target, "FocusRing", Art("ui/focus_ring"), Stretch(-FOCUS_RING_REACH)).Object();
    // Without this, a layout group put on the target would arrange the ring as one of its items.
    ring.AddComponent<LayoutElement>().ignoreLayout = true;
    ring.SetActive(false);
    control.focusMarker = ring;
    return control;
}

/// A raised key that lights up, sinks and greys out.
template <class Control>
Control& MakeKey(Node node, const std::string& art, const std::string& disabledArt, const Place& face) {
    auto& image = node->GetOrAddComponent<Image>();
    image.SetSprite(Art(art));
    auto& control = MakeControl<Control>(node, image);
    control.hoverLook = {Art(art + "_hover")};
    control.pressedLook = {Art(art + "_pressed")};
    control.disabledLook = {Art(disabledArt)};
    control.face = AddGroup(node, "Face", face);
    return control;
}

template <class Control>
Control& MakeSlab(Node node, ButtonStyle style) {
    return MakeKey<Control>(node, ButtonArtName(style), "ui/button_disabled", Inset(16, 16, 4, 14));
}

/// Unseen, but a hit target all the same.
Image& AddHitArea(Node parent, std::string name, const Place& place) {
    Image& area = AddImage(parent, std::move(name), nullptr, place, colors::CLEAR);
    area.raycastTarget = true;
    return area;
}

/// Everything but the content.
ScrollView& AddScrollFrame(Node parent, std::string name, const Place& place) {
    auto& view = AddHitArea(parent, std::move(name), place).Object().AddComponent<ScrollView>();
    // Leaves 20 + 8 = 28 units free on the right for the bar and its gap, so a frame 400 wide
    // shows 372 of content.
    view.viewport = AddRect(view, "Viewport", Inset(0, SCROLL_BAR_WIDTH + SCROLL_BAR_GAP, 0, 0));
    view.viewport->Object().AddComponent<RectMask>();

    const Place rightEdge{anchor::BOTTOM_RIGHT, anchor::TOP_RIGHT, anchor::RIGHT, {}, {SCROLL_BAR_WIDTH, 0}};
    Image& track = AddImage(view, "ScrollBar", Art("ui/scroll_track"), rightEdge);
    track.raycastTarget = true;
    auto& bar = track.Object().AddComponent<ScrollBar>();
    bar.view = view;
    bar.thumb = RectTransform::Of(AddImage(track, "Thumb", Art("ui/scroll_thumb"), Stretch()));
    // The view has no content yet; the caller must pass it to SetContent.
    return view;
}

ScrollView& SetContent(ScrollView& view, const LayoutGroup& content) {
    content.Object().AddComponent<SizeFitter>();
    view.content = RectTransform::Of(content);
    return view;
}

// Made by hand instead of through MakeControl, so an entry has sounds but no focus ring. No click
// handler is attached here.
Button& AddDropdownEntry(GameObject& parent, const std::string& text, bool isChosen) {
    Image& strip = AddImage(parent, "Entry", Art("ui/rounded"), Sized(0, DROPDOWN_ENTRY_HEIGHT), palette::PAPER);
    auto& entry = strip.Object().AddComponent<Button>();
    entry.hoverLook.tint = Color::Hex(0xFFEDB8);
    entry.pressedLook.tint = Color::Hex(0xFBDF8A);
    strip.Object().AddComponent<ButtonSFX>();
    // The 52 on the right clears the check mark, which takes 36 plus a margin of 10, with 6 to
    // spare.
    AddValue(strip, "Label", text, Inset(16, 52, 0, 0), BODY_LEFT);
    if (isChosen) AddIcon(strip, "Check", Icon("check"), Right({36, 36}, {-10, 0}));
    return entry;
}

void AddDropdownPopup(Dropdown& dropdown) {
    // The popup is placed on the dropdown, not on the screen, so the shield must be large enough
    // wherever the dropdown stands: 8000 reaches 4000 to either side of its centre.
    constexpr Vec2 BEYOND_THE_SCREEN{8000};
    Canvas& popup = AddCanvas("Popup", DROPDOWN_SORTING_ORDER, &dropdown.Object());
    SetPlace(popup, Stretch());
    popup.Object().SetActive(false);
    dropdown.popup = popup.Object();

    // Added before the panel, so it lies beneath it: a click on the panel goes to the panel, and a
    // click elsewhere closes the list.
    auto& shield = AddHitArea(popup, "Shield", Center(BEYOND_THE_SCREEN)).Object().AddComponent<Button>();
    shield.navigable = false;
    shield.OnClick.Subscribe(&dropdown, &Dropdown::Close);

    Image& panel = AddPanel(popup, "Panel", BottomBand(dropdown.maxPanelHeight, 0, 0), PanelStyle::Card);
    // Keeps a click on the rim from reaching the dropdown itself, further up the tree.
    panel.Object().AddComponent<PointerTrigger>();
    dropdown.panel = RectTransform::Of(panel);
    dropdown.list = AddScrollList(panel, "List", Inset(12, 12, 12, 20), 0);
    dropdown.makeEntry = AddDropdownEntry;
}

/// Keeps the caption of the dropdown beside it in the player's language.
class LocalizedDropdown : public LocalizedLabel {
public:
    void UpdateText() override { GetComponent<Dropdown>()->RefreshShownValue(); }
};

}  // namespace

Button& AddButton(Node parent, std::string name, const std::string& caption, const Place& place, ButtonStyle style) {
    Button& button = AddValueButton(parent, std::move(name), caption, place, style);
    // The one difference from AddValueButton, which shows its caption as given and suits numbers
    // or names.
    CaptionOf(button).Object().AddComponent<LocalizedText>();
    return button;
}

Button& AddValueButton(Node parent, std::string name, const std::string& caption, const Place& place,
                       ButtonStyle style) {
    Button& button = MakeButton(AddRect(parent, std::move(name), place), style);
    AddValue(*button.face, "Caption", caption, Stretch(), CaptionFont(style)).SetBold(true);
    return button;
}

Label& CaptionOf(const Button& button) {
    // Includes inactive objects, so the caption is found while the button or its panel is hidden.
    auto* caption = button.Object().GetComponentInChildren<Label>(Include::Inactive);
    // AddIconButton adds no label, and MakeButton leaves the face empty. Panic must not return, as
    // the next line dereferences the pointer.
    if (!caption) Panic(Format("The button \"{0}\" has no caption", button.Name()));
    return *caption;
}

Button& MakeButton(Node node, ButtonStyle style) {
    return MakeSlab<Button>(node, style);
}

Button& AddIconButton(Node parent, std::string name, SpritePtr icon, const Place& place) {
    // Anchors as fractions of the button, so the icon scales with it: on a 100 by 100 button the
    // face is 58 by 58, centred 3 above the middle.
    const Place middle{{0.21f, 0.24f}, {0.79f, 0.82f}};
    const RectTransform& rect = AddRect(parent, std::move(name), place);
    auto& button = MakeKey<Button>(rect, "ui/button_round", "ui/button_round_disabled", middle);
    button.targetGraphic->preserveAspect = true;
    AddIcon(*button.face, "Icon", std::move(icon), Stretch());
    return button;
}

ScrollView& AddScrollList(Node parent, std::string name, const Place& place, float spacing) {
    ScrollView& view = AddScrollFrame(parent, std::move(name), place);
    ColumnLayout& column = AddColumn(*view.viewport, "Content", TopBand(0, 0, 0), spacing);
    column.controlChildWidth = column.expandChildWidth = true;
    return SetContent(view, column);
}

ScrollView& AddScrollGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing) {
    ScrollView& view = AddScrollFrame(parent, std::move(name), place);
    return SetContent(view, AddGrid(*view.viewport, "Content", TopBand(0, 0, 0), cellSize, spacing));
}

Slider& AddSlider(Node parent, std::string name, const Place& place, float value) {
    const Image& area = AddHitArea(parent, std::move(name), place);
    const auto middleStrip = [](float height, float sideMargin) {
        // The size is added to the span between the anchors, so the negative width trims both
        // ends: with a margin of 8, a 400 wide area gives a 384 wide strip.
        return Place{anchor::LEFT, anchor::RIGHT, anchor::CENTER, {}, {-2 * sideMargin, height}};
    };
    const Image& fill = AddBar(area, "Track", middleStrip(SLIDER_TRACK_HEIGHT, 8), palette::GOLD);
    // Half a knob of margin at each end keeps the knob inside the area: at 400 wide its centre
    // runs from 26 to 374.
    const RectTransform& rail = AddRect(area, "Rail", middleStrip(0, KNOB_SIZE.x / 2));
    Image& knob = AddImage(rail, "Knob", Art("ui/slider_knob"), Center(KNOB_SIZE, {0, -2}));

    auto& slider = MakeControl<Slider>(area, knob);
    slider.fill = RectTransform::Of(fill);
    slider.handle = RectTransform::Of(knob);
    // Comes after fill and handle, which show the value, and does not raise the change event, as
    // the player has changed nothing.
    slider.SetValueWithoutNotify(value);
    return slider;
}

Toggle& AddToggle(Node parent, std::string name, const Place& place, bool isOn) {
    Image& off = AddIcon(parent, std::move(name), Art("ui/toggle_off"), place);
    const Image& on = AddIcon(off, "On", Art("ui/toggle_on"), Stretch());
    auto& toggle = MakeControl<Toggle>(off, off);
    toggle.checkmark = on.Object();
    toggle.SetOnWithoutNotify(isOn);
    return toggle;
}

Dropdown& AddDropdown(Node parent, std::string name, const Place& place, std::vector<std::string> options) {
    auto& dropdown = MakeSlab<Dropdown>(AddRect(parent, std::move(name), place), ButtonStyle::Secondary);
    dropdown.caption = AddValue(*dropdown.face, "Caption", "", Inset(12, 40, 0, 0), BODY_LEFT);
    AddIcon(*dropdown.face, "Arrow", Icon("arrow_down"), Right({32, 32}, {-2, 0}));
    AddDropdownPopup(dropdown);
    dropdown.present = T;
    // Comes after the caption, the popup and the presenter are set, so that the options find all
    // they are shown with.
    dropdown.SetOptions(std::move(options));
    dropdown.Object().AddComponent<LocalizedDropdown>();
    return dropdown;
}

TextField& AddTextField(Node parent, std::string name, const Place& place, const std::string& placeholder) {
    constexpr Font TYPED{.size = 30, .align = TextAlign::Left};
    constexpr Font HINT{.size = 28, .color = palette::MUTED, .align = TextAlign::Left};
    constexpr float MARK_HEIGHT = 36;

    Image& box = AddImage(parent, std::move(name), Art("ui/field"), place);
    auto& field = MakeControl<TextField>(box, box);
    field.pressedLook = field.hoverLook;
    const RectTransform& window = AddRect(box, "Window", Inset(14, 14, 6, 4));
    window.Object().AddComponent<RectMask>();
    const RectTransform& line = AddRect(window, "Line", Inset(4, 4, 0, 0));
    field.placeholder = AddLabel(line, "Placeholder", placeholder, Stretch(), HINT).Object();
    field.label = AddValue(line, "Text", "", Stretch(), TYPED);
    // One line only, and rich text off so that typed tags appear as plain characters.
    field.label->SetStyle({.size = TYPED.size, .align = TYPED.align, .wrap = false, .richText = false});

    const auto addMark = [&field](std::string markName, Color color) -> RectTransform& {
        const Place mark{anchor::LEFT, anchor::LEFT, anchor::CENTER, {}, {3, MARK_HEIGHT}};
        return RectTransform::Of(AddImage(*field.label, std::move(markName), nullptr, mark, color));
    };
    // Drawn over the text, hence the low alpha that lets the letters through. The caret is added
    // later and so lies on top.
    field.selectionMark = addMark("Selection", palette::GOLD.WithAlpha(0.35f));
    field.caretMark = addMark("Caret", palette::PLUM);
    return field;
}

}  // namespace game::kit

#include "scenes/common/ui_kit.h"

#include "common/frontend/localization/localized_text.h"
#include "engine/ui/raycasters.h"

namespace game::kit {
namespace {

/// How far a text may shrink to fit its box.
constexpr float SMALLEST_FONT_SHARE = 0.6f;
constexpr float BAR_RIM = 4;

SpritePtr PanelArt(PanelStyle style) {
    switch (style) {
        case PanelStyle::Paper: return Art("ui/panel_paper");
        case PanelStyle::Card: return Art("ui/panel_card");
        case PanelStyle::Wood: return Art("ui/panel_wood");
        case PanelStyle::Board: return Art("ui/panel_board");
        case PanelStyle::Indigo: return Art("ui/panel_indigo");
        case PanelStyle::Pill: return Art("ui/panel_pill");
        case PanelStyle::Tooltip: return Art("ui/panel_tooltip");
        case PanelStyle::Well: return Art("ui/panel_well");
    }
    return nullptr;
}

template <class T>
T& AddPlaced(Node parent, std::string name, const Place& place) {
    return AddRect(parent, std::move(name), place).Object().AddComponent<T>();
}

template <class Line>
Line& AddLine(Node parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    auto& line = AddPlaced<Line>(parent, std::move(name), place);
    line.spacing = spacing;
    line.childAlignment = alignment;
    return line;
}

Canvas& MakeCanvas(GameObject& object, Canvas::Mode mode, int sortingOrder) {
    auto& canvas = object.AddComponent<Canvas>(mode);
    canvas.sortingOrder = sortingOrder;
    canvas.overrideSorting = true;
    canvas.FitToScreen();
    object.AddComponent<GraphicRaycaster>();
    return canvas;
}

}  // namespace

Canvas& AddCanvas(std::string name, int sortingOrder, GameObject* parent) {
    GameObject& object = GameObject::Create(std::move(name), parent);
    object.SetLayer(Layer::UI);
    if (object.GetComponentInParent<Canvas>()) SetPlace(object, Stretch());
    return MakeCanvas(object, Canvas::Mode::Overlay, sortingOrder);
}

Canvas& AddWorldCanvas(Node parent, std::string name, Vec2 position, Vec2 size, int sortingOrder) {
    GameObject& object = parent->AddChild(std::move(name), {position, 0});
    object.SetLocalScale(1 / ART_PIXELS_PER_UNIT);
    RectTransform::Of(object).SetSize(size);
    return MakeCanvas(object, Canvas::Mode::World, sortingOrder);
}

RectTransform& SetPlace(Node node, const Place& place) {
    RectTransform& rect = RectTransform::Of(*node);
    rect.SetAnchors(place.anchorMin, place.anchorMax);
    rect.SetPivot(place.pivot);
    rect.SetSizeDelta(place.sizeDelta);
    rect.SetAnchoredPosition(place.position);
    return rect;
}

RectTransform& AddRect(Node parent, std::string name, const Place& place) {
    return SetPlace(parent->AddChild(std::move(name)), place);
}

CanvasGroup& AddGroup(Node parent, std::string name, const Place& place) {
    return AddPlaced<CanvasGroup>(parent, std::move(name), place);
}

Image& AddImage(Node parent, std::string name, SpritePtr sprite, const Place& place, Color color) {
    auto& image = AddPlaced<Image>(parent, std::move(name), place);
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

Image& AddIcon(Node parent, std::string name, SpritePtr sprite, const Place& place) {
    Image& image = AddImage(parent, std::move(name), std::move(sprite), place);
    image.preserveAspect = true;
    return image;
}

SpritePtr Icon(std::string_view name) {
    return Art("ui/icons/" + std::string(name));
}

Image& AddPanel(Node parent, std::string name, const Place& place, PanelStyle style) {
    return MakePanel(AddRect(parent, std::move(name), place), style);
}

Image& MakePanel(Node node, PanelStyle style) {
    auto& image = node->GetOrAddComponent<Image>();
    image.SetSprite(PanelArt(style));
    image.raycastTarget = true;
    return image;
}

Image& AddBackdrop(Node parent, std::string name, float opacity) {
    Image& image = AddImage(parent, std::move(name), nullptr, Stretch(), palette::NIGHT.WithAlpha(opacity));
    image.raycastTarget = true;
    return image;
}

Image& AddBar(Node parent, std::string name, const Place& place, Color color) {
    const Image& track = AddImage(parent, std::move(name), Art("ui/bar_track"), place);
    return AddImage(track, "Fill", Art("ui/bar_fill"), Stretch(BAR_RIM), color);
}

Label& AddLabel(Node parent, std::string name, const std::string& text, const Place& place, const Font& font) {
    Label& label = AddValue(parent, std::move(name), text, place, font);
    label.Object().AddComponent<LocalizedText>();
    return label;
}

Label& AddValue(Node parent, std::string name, const std::string& text, const Place& place, const Font& font) {
    auto& label = AddPlaced<Label>(parent, std::move(name), place);
    label.SetStyle({.size = font.size,
                    .minSize = font.size * SMALLEST_FONT_SHARE,
                    .align = font.align,
                    .verticalAlign = font.verticalAlign});
    label.SetText(text);
    label.SetColor(font.color);
    if (font.outlined) label.outline.color = palette::PLUM;
    return label;
}

RowLayout& AddRow(Node parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    return AddLine<RowLayout>(parent, std::move(name), place, spacing, alignment);
}

ColumnLayout& AddColumn(Node parent, std::string name, const Place& place, float spacing, Vec2 alignment) {
    return AddLine<ColumnLayout>(parent, std::move(name), place, spacing, alignment);
}

GridLayout& AddGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing, int columns) {
    auto& grid = AddPlaced<GridLayout>(parent, std::move(name), place);
    grid.cellSize = cellSize;
    grid.spacing = spacing;
    grid.columns = columns;
    grid.childAlignment = anchor::TOP;
    return grid;
}

}  // namespace game::kit

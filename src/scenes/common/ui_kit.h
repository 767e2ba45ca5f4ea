#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/core/prelude.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "scenes/common/palette.h"

/// The panels, labels and controls that every screen is made of. Each builder adds one named child:
///
///     Canvas& canvas = kit::AddCanvas("PauseCanvas", 50);
///     Image& panel = kit::AddPanel(canvas, "Panel", kit::Center({600, 400}));
///     kit::AddLabel(panel, "Title", "Paused", kit::TopBand(80, 30), kit::TITLE);
///     kit::AddButton(panel, "Resume", "Resume", kit::Bottom({280, 76}, {0, 40})).OnClick.Subscribe(...);

namespace game::kit {

/// An object, or any component standing for its object.
class Node {
public:
    Node(GameObject& object) : object(&object) {}
    Node(const Component& component) : object(&component.Object()) {}

    GameObject& operator*() const { return *object; }
    GameObject* operator->() const { return object; }

private:
    GameObject* object;
};

/// Where a rectangle sits in its parent, in pixels of the frame, y up.
struct Place {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 position{0};
    Vec2 sizeDelta{0};

    /// The same rectangle, scaling and turning about another point.
    Place Pivoted(Vec2 point) const {
        return {anchorMin, anchorMax, point, position + (point - pivot) * sizeDelta, sizeDelta};
    }
};

/// Puts the same point of the rectangle on that point of the parent (see `anchor::`), moved by `offset`.
inline Place At(Vec2 point, Vec2 size, Vec2 offset = {}) {
    return {point, point, point, offset, size};
}
/// The offsets of these are plain x and y too: inwards from the top right is (-20, -20).
// clang-format off
inline Place Center(Vec2 size, Vec2 offset = {})      { return At(anchor::CENTER, size, offset); }
inline Place Top(Vec2 size, Vec2 offset = {})         { return At(anchor::TOP, size, offset); }
inline Place Bottom(Vec2 size, Vec2 offset = {})      { return At(anchor::BOTTOM, size, offset); }
inline Place Left(Vec2 size, Vec2 offset = {})        { return At(anchor::LEFT, size, offset); }
inline Place Right(Vec2 size, Vec2 offset = {})       { return At(anchor::RIGHT, size, offset); }
inline Place TopLeft(Vec2 size, Vec2 offset = {})     { return At(anchor::TOP_LEFT, size, offset); }
inline Place TopRight(Vec2 size, Vec2 offset = {})    { return At(anchor::TOP_RIGHT, size, offset); }
inline Place BottomLeft(Vec2 size, Vec2 offset = {})  { return At(anchor::BOTTOM_LEFT, size, offset); }
inline Place BottomRight(Vec2 size, Vec2 offset = {}) { return At(anchor::BOTTOM_RIGHT, size, offset); }
// clang-format on
/// For the members of a row or column, which places them itself.
inline Place Sized(float width, float height) {
    return Center({width, height});
}
/// The whole parent, less a margin on each side.
inline Place Inset(float left, float right, float top, float bottom) {
    return {Vec2(0), Vec2(1), anchor::CENTER, Vec2(left - right, bottom - top) / 2.f,
            -Vec2(left + right, top + bottom)};
}
inline Place Stretch(float margin = 0) {
    return Inset(margin, margin, margin, margin);
}
/// A strip across the parent, `gap` away from that edge.
inline Place TopBand(float height, float gap = 0, float sideMargin = 24) {
    return {anchor::TOP_LEFT, anchor::TOP_RIGHT, anchor::TOP, {0, -gap}, {-2 * sideMargin, height}};
}
inline Place BottomBand(float height, float gap = 0, float sideMargin = 24) {
    return {anchor::BOTTOM_LEFT, anchor::BOTTOM_RIGHT, anchor::BOTTOM, {0, gap}, {-2 * sideMargin, height}};
}

/// `{.size = 32, .align = TextAlign::Left}`, or one of the constants below. A text too large for its box shrinks.
struct Font {
    float size = 28;
    Color color = palette::PLUM;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool outlined = false;  ///< In plum, for light text on a busy backdrop.
};
inline constexpr Font TITLE{.size = 52};
inline constexpr Font HEADING{.size = 36};
inline constexpr Font BODY{.size = 28};
inline constexpr Font BODY_LEFT{.size = 28, .align = TextAlign::Left};
inline constexpr Font BODY_RIGHT{.size = 28, .align = TextAlign::Right};
inline constexpr Font SMALL{.size = 22};
inline constexpr Font LIGHT{.size = 28, .color = palette::PAPER, .outlined = true};

enum class PanelStyle {
    Paper,    ///< Dialogues.
    Card,     ///< A small plain sheet: rows and tiles.
    Wood,     ///< Paper in a wooden frame 24 pixels wide: large screens.
    Board,    ///< A plain wooden sign.
    Indigo,   ///< For light text.
    Pill,     ///< Status displays, about 76 high.
    Tooltip,  ///< The thinnest.
    Well,     ///< Sunk into another panel.
};
enum class ButtonStyle { Primary, Secondary, Danger, Gold };

/// The colours of every pie timer in the world. The timer itself gives it the rim, shade and shine of the art.
inline constexpr Color PIE_FACE = palette::PAPER;
inline constexpr Color PIE_WEDGE = palette::GREEN;
/// Gives a station's pie timer those colours.
template <class Station>
void ColorPieTimer(Station& station) {
    station.pieTimerBgColor = PIE_FACE;
    station.pieTimerFillColor = PIE_WEDGE;
}

/// An overlay canvas that takes the pointer.
Canvas& AddCanvas(std::string name, int sortingOrder, GameObject* parent = nullptr);
/// A canvas among the sprites that takes the pointer. Its units are pixels as the restaurant's camera shows them.
Canvas& AddWorldCanvas(Node parent, std::string name, Vec2 position, Vec2 size, int sortingOrder);

/// Gives an existing object, such as a template's root, its rectangle.
RectTransform& SetPlace(Node node, const Place& place);
/// An empty rectangle that holds others.
RectTransform& AddRect(Node parent, std::string name, const Place& place = Stretch());
/// The same with a `CanvasGroup`, to fade as one.
CanvasGroup& AddGroup(Node parent, std::string name, const Place& place = Stretch());

/// Stretched, or nine-sliced if the sprite has a border; a plain rectangle for no sprite. Takes no hits.
Image& AddImage(Node parent, std::string name, SpritePtr sprite, const Place& place, Color color = {});
/// A picture that keeps its proportions. Takes no hits.
Image& AddIcon(Node parent, std::string name, SpritePtr sprite, const Place& place);
/// A picture of assets/art/ui/icons: `Icon("coin")`.
SpritePtr Icon(std::string_view name);
/// Keeps the pointer from what lies behind it; clear `raycastTarget` for one that is only a label's backing.
Image& AddPanel(Node parent, std::string name, const Place& place, PanelStyle style = PanelStyle::Paper);
/// Makes an existing object that panel.
Image& MakePanel(Node node, PanelStyle style = PanelStyle::Paper);
/// Darkens and shields the whole parent.
inline constexpr float BACKDROP_OPACITY = 0.6f;
Image& AddBackdrop(Node parent, std::string name = "Backdrop", float opacity = BACKDROP_OPACITY);
/// A progress bar, about 28 high. Returns the fill, for `SetFillAmount`.
Image& AddBar(Node parent, std::string name, const Place& place, Color color = palette::GREEN);

/// A fixed text, given in English, that follows the language.
Label& AddLabel(Node parent, std::string name, const std::string& text, const Place& place, const Font& font = BODY);
/// A text that code writes; it is shown as given.
Label& AddValue(Node parent, std::string name, const std::string& text, const Place& place, const Font& font = BODY);

/// With a fixed caption that follows the language. 64 to 90 high looks right.
Button& AddButton(Node parent, std::string name, const std::string& caption, const Place& place,
                  ButtonStyle style = ButtonStyle::Primary);
/// With a caption that code writes.
Button& AddValueButton(Node parent, std::string name, const std::string& caption, const Place& place,
                       ButtonStyle style = ButtonStyle::Primary);
Label& CaptionOf(const Button& button);
/// Makes an existing object a button with nothing on it yet. Put its contents under `*button.face`.
Button& MakeButton(Node node, ButtonStyle style = ButtonStyle::Primary);
/// Round; 88 by 88 is its natural size.
Button& AddIconButton(Node parent, std::string name, SpritePtr icon, const Place& place);

/// Members keep the sizes they were given, unless the returned group is told to control them.
RowLayout& AddRow(Node parent, std::string name, const Place& place, float spacing = 16,
                  Vec2 alignment = anchor::CENTER);
ColumnLayout& AddColumn(Node parent, std::string name, const Place& place, float spacing = 16,
                        Vec2 alignment = anchor::TOP);
GridLayout& AddGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing = Vec2(16),
                    int columns = 0);
/// Entries go under `*view.content`. They keep their heights and are made as wide as the list.
ScrollView& AddScrollList(Node parent, std::string name, const Place& place, float spacing = 12);
ScrollView& AddScrollGrid(Node parent, std::string name, const Place& place, Vec2 cellSize, Vec2 spacing = Vec2(16));

/// These four look right 64 high; a toggle is 104 wide.
Slider& AddSlider(Node parent, std::string name, const Place& place, float value = 0);
Toggle& AddToggle(Node parent, std::string name, const Place& place, bool isOn = false);
/// The options are given in English and shown translated; clear `present` to show them as they are.
Dropdown& AddDropdown(Node parent, std::string name, const Place& place, std::vector<std::string> options);
TextField& AddTextField(Node parent, std::string name, const Place& place, const std::string& placeholder = "");

}  // namespace game::kit

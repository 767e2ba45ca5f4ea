#pragma once

#include "scenes/common/loading_page.h"
#include "scenes/common/ui_kit.h"

/// What the main menu and the pause menu have in common.

namespace game {

class Menu;
class Settings;

/// A wooden board with a sign over it, in front of a dimmed screen. The board's parent is the whole page.
Image& AddSignedBoard(kit::Node canvas, std::string name, const std::string& title, Vec2 size);
/// A button with a picture before its caption, so that it can be told without reading.
Button& AddMenuButton(kit::Node parent, const std::string& caption, const char* icon, const kit::Place& place,
                      kit::ButtonStyle style = kit::ButtonStyle::Secondary);

/// Back leads to that panel of the menu.
Settings& AddSettingsPage(Menu& menu, int backPanel);
/// The restaurant's loading page shows a nigiri: the page that the menus show as they leave, and the scene it leads to
/// as it opens.
SpritePtr LoadingPicture();
void AddLoadingPage(Menu& menu);

}  // namespace game

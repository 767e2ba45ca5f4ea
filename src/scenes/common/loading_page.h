#pragma once

#include "scenes/common/ui_kit.h"

namespace game {

/// The page that stands while a scene loads: the game's picture over "Loading..." and a wave along three dots under it.
Image& AddLoadingLook(kit::Node parent, std::string name, SpritePtr picture);
/// The same page on a canvas of its own at that order, over a scene that opens behind it, until what the scene shows
/// first is on the graphics card.
void AddLoadingCover(int sortingOrder, SpritePtr picture, GameObject* parent = nullptr);
/// A scene of the page alone, for a program to open on: once a window has shown it, it loads that scene, which is to
/// open behind its own `AddLoadingCover`.
void BuildLoadingStart(SpritePtr picture, std::string scene);

}  // namespace game

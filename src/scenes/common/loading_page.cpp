#include "scenes/common/loading_page.h"

#include "common/frontend/loading/loading_cover.h"
#include "common/frontend/loading/loading_mark.h"
#include "common/frontend/loading/loading_start.h"
#include "engine/graphics/camera.h"
#include "scenes/common/palette.h"

namespace game {

Image& AddLoadingLook(kit::Node parent, std::string name, SpritePtr picture) {
    Image& page = kit::AddBackdrop(parent, std::move(name), 1);
    kit::AddIcon(page, "Picture", std::move(picture), kit::Center({200, 160}, {0, 60}));
    kit::AddLabel(page, "Text", "Loading...", kit::Center({700, 80}, {0, -80}), {.size = 44, .color = palette::PAPER});
    // Under the words, a wave along three dots for as long as the page stands.
    GameObject& row = kit::AddGroup(page, "Working", kit::Center({180, 60}, {0, -160})).Object();
    auto& mark = row.AddComponent<LoadingMark>();
    for (const float x : {-54.f, 0.f, 54.f}) {
        mark.dots.emplace_back(
            kit::AddImage(row, "Dot", Art("ui/circle"), kit::Center({28, 28}, {x, 0}), palette::PAPER));
    }
    return page;
}

void AddLoadingCover(int sortingOrder, SpritePtr picture, GameObject* parent) {
    Canvas& cover = kit::AddCanvas("LoadingCover", sortingOrder, parent);
    AddLoadingLook(cover, "Page", std::move(picture));
    cover.Object().AddComponent<LoadingCover>();
}

void BuildLoadingStart(SpritePtr picture, std::string scene) {
    GameObject::Create("MainCamera", nullptr, {0, 0, -10}).AddComponent<Camera>().background = palette::NIGHT;
    Canvas& canvas = kit::AddCanvas("LoadingStart", 0);
    AddLoadingLook(canvas, "Page", std::move(picture));
    canvas.Object().AddComponent<LoadingStart>().scene = std::move(scene);
}

}  // namespace game

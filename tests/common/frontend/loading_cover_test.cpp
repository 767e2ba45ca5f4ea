#include "common/frontend/loading/loading_cover.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/scene_painter.h"
#include "engine/graphics/sprite_renderer.h"
#include "scenes/common/ui_kit.h"
#include "support/play_test.h"
#include "support/window_pixels.h"

namespace game {
namespace {

/// A scene whose first view has more textures than a window's frame sends, made in memory so that only their bytes
/// keep them from the graphics card, under the loading page that it opens behind.
class LoadingCoverTest : public PlayTest {
protected:
    void Enter() {
        Compose([this] {
            Spawn<Camera>("Camera").background = colors::BLUE;
            GameObject& view = GameObject::Create("View");
            for (int i = 0; i < 8; ++i) {
                textures.push_back(std::make_shared<Texture>(PaintBitmap(1024, 1024, [i](int x, int y) {
                    return Color{(x ^ y) % 256 / 255.f, i / 8.f, 0, 1};
                })));
                AddSprite(view, "Part", MakeSprite(textures.back(), 1024), {i - 3.5f, 0});
            }
            Canvas& cover = kit::AddCanvas("LoadingCover", 950);
            kit::AddBackdrop(cover, "Page", 1);
            cover.Object().AddComponent<LoadingCover>();
            page = cover.Object();
        });
    }

    std::vector<TexturePtr> textures;
    Ref<GameObject> page;
};

TEST_F(LoadingCoverTest, ThePageGoesOnceWhatTheSceneShowsFirstIsOnTheCard) {
    const DrivenClock clock;  // Stands still: only bytes bound what a frame sends.
    const WindowPixels framebuffer;
    ScenePainter window;
    Enter();
    int frames = 0;
    for (; frames < 60 && page->IsActiveSelf(); ++frames) {
        window.Paint(192, 108);
        Step();
    }
    EXPECT_GT(frames, 2) << "the textures take more than a frame's sending";
    EXPECT_FALSE(page->IsActiveSelf());
    EXPECT_TRUE(window.Textures().HoldsAll(textures)) << "as the page goes, in frame " << frames;
    EXPECT_TRUE(window.Paint(192, 108));
    EXPECT_EQ(window.IncompleteFrames(), 0);
}

/// A window that paints no frame, as one minimised, never tells the page that the scene beneath it is on the card: the
/// page goes after a second all the same.
TEST_F(LoadingCoverTest, ThePageGoesAfterASecondAtTheMost) {
    const WindowPixels framebuffer;
    const ScenePainter window;
    Enter();
    int frames = 0;
    for (; frames < 300 && page->IsActiveSelf(); ++frames) engine->Step(1.f / 64);
    EXPECT_EQ(frames, 64);
}

TEST_F(LoadingCoverTest, WhereNoWindowPaintsThePageGoesAtOnce) {
    Enter();
    EXPECT_FALSE(page->IsActiveSelf());
}

}  // namespace
}  // namespace game

#include "frame_cost.h"

#include <numeric>

#include <SDL.h>

#include "engine/base/c_handle.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/scene_drawing.h"
#include "engine/graphics/screenshot.h"

namespace bench {
namespace {

using namespace engine;

constexpr int WIDTH = 1920;
constexpr int HEIGHT = 1080;
constexpr int SIMULATED_FRAMES = 600;
constexpr int DRAWN_FRAMES = 40;

using HiddenWindow = CHandle<SDL_Window, SDL_DestroyWindow>;

HiddenWindow OpenHiddenWindow() {
    return HiddenWindow(SDL_CreateWindow("Bench", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
}

/// The yardstick: a list's quads, with their textures ready, given to SDL's own renderer.
class PlainSdlFrame {
public:
    explicit PlainSdlFrame(const DrawList& list) {
        for (const DrawBatch& batch : list.Batches()) {
            Run& run = runs.emplace_back(Upload(*batch.texture));
            for (const Quad& quad : list.Quads().subspan(batch.firstQuad, batch.quadCount)) {
                for (const int corner : {0, 1, 2, 0, 2, 3}) run.vertices.push_back(ToSdl(quad[corner]));
            }
        }
    }

    void Draw() const {
        SDL_RenderClear(renderer.get());
        for (const auto& [texture, vertices] : runs)
            SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderFlush(renderer.get());
        glFinish();
    }

private:
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
    };

    static SDL_Vertex ToSdl(const Vertex& v) {
        return {{v.position.x, HEIGHT - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }

    SDL_Texture* Upload(const Texture& original) {
        SDL_Texture*& copy = textures[&original];
        if (copy) return copy;
        const Bitmap bitmap = original.FullResolution();
        copy = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.Width(),
                                 bitmap.Height());
        SDL_UpdateTexture(copy, nullptr, bitmap.Data().data(), bitmap.Width() * sizeof(Pixel));
        SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
        return copy;
    }

    HiddenWindow window = OpenHiddenWindow();
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)};
    std::map<const Texture*, SDL_Texture*> textures;  ///< Freed with the renderer.
    std::vector<Run> runs;
};

/// The two take turns, so that whatever else the machine is doing falls on both.
void MeasureDrawing(benchmark::State& state, playtest::Driver& driver, DrawList& list) {
    CaptureFrame();  // Starts the video driver.
    const PlainSdlFrame plain(list);
    const HiddenWindow window = OpenHiddenWindow();
    const CHandle<void, SDL_GL_DeleteContext> context(SDL_GL_CreateContext(window.get()));
    opengl::Rasterizer rasterizer;
    const auto drawWholeFrame = [&] {
        SDL_GL_MakeCurrent(window.get(), context.get());
        driver.Step();
        DrawScene(list);
        rasterizer.Draw(list, WIDTH, HEIGHT);
        glFinish();
    };

    drawWholeFrame();
    plain.Draw();
    double ours = 0, theirs = 0;
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
        ours += Milliseconds(drawWholeFrame);
        theirs += Milliseconds([&plain] { plain.Draw(); });
    }
    state.counters["drawn_ms"] = ours / DRAWN_FRAMES;
    state.counters["drawn_to_sdl"] = ours / theirs;
}

}  // namespace

void MeasureFrames(benchmark::State& state, playtest::Driver& driver) {
    DrawList list;
    std::vector<double> times(SIMULATED_FRAMES);
    for (double& time : times) time = Milliseconds([&] { driver.Step(), DrawScene(list); });
    std::ranges::sort(times);
    state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / SIMULATED_FRAMES;
    state.counters["p99_ms"] = times[SIMULATED_FRAMES * 99 / 100];
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    MeasureDrawing(state, driver, list);
}

}  // namespace bench

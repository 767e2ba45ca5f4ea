#include "frame_cost.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <string_view>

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

/// On OpenGL, as ours draws, so that the two share a driver and mipmaps can be added to SDL's textures.
SDL_Renderer* CreateOpenGlRenderer(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    if (std::string_view(info.name) != "opengl") throw std::runtime_error("SDL drew with another driver than OpenGL");
    return renderer;
}

/// The yardstick: a list's quads, with their textures ready, given to SDL's own renderer, doing the work that ours
/// does: batches that cover all below them are drawn without blending, and textures drawn small are read from their
/// mipmaps. SDL has neither distance fields nor masks, so those batches are drawn as plain blended textures.
class PlainSdlFrame {
public:
    explicit PlainSdlFrame(const DrawList& list) {
        std::map<const Texture*, Bitmap> textures;
        for (const DrawBatch& batch : list.Batches()) {
            const std::span<const Quad> quads = list.Quads().subspan(batch.firstQuad, batch.quadCount);
            auto [read, isNew] = textures.try_emplace(batch.texture.get());
            if (isNew) read->second = AsOursHoldsIt(*batch.texture);
            const bool isPlain = batch.field.slope == 0 && !batch.mask;
            const bool mipmapped = isPlain && IsDrawnSmall(read->second, quads);
            const Copy& copy = Upload(batch.texture.get(), read->second, mipmapped);
            const bool isOpaque =
                isPlain && copy.isOpaque && std::ranges::all_of(quads, [](const Quad& quad) {
                    return std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == 255; });
                });
            Run& run = runs.emplace_back(copy.texture, isOpaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            for (const Quad& quad : quads) {
                for (const int corner : {0, 1, 2, 0, 2, 3}) run.vertices.push_back(ToSdl(quad[corner]));
            }
        }
    }

    void Draw() const {
        SDL_RenderClear(renderer.get());
        for (const auto& [texture, blending, vertices] : runs) {
            SDL_SetTextureBlendMode(texture, blending);
            SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        }
        SDL_RenderFlush(renderer.get());
        glFinish();
    }

private:
    struct Run {
        SDL_Texture* texture;
        SDL_BlendMode blending;
        std::vector<SDL_Vertex> vertices;
    };

    struct Copy {
        SDL_Texture* texture = nullptr;
        bool isOpaque = false;
    };

    /// In a window of the frame's size, ours holds a texture at its nominal size, or at its file's if that is smaller.
    static Bitmap AsOursHoldsIt(const Texture& texture) {
        Bitmap full = texture.FullResolution();
        const int width = std::min(full.Width(), texture.Width());
        const int height = std::min(full.Height(), texture.Height());
        return width == full.Width() && height == full.Height() ? full : full.Resized(width, height);
    }

    /// Whether some pixel spans more texels than the largest level alone can serve, the test by which our renderer
    /// reads mipmaps (with its margin for rounding).
    static bool IsDrawnSmall(const Bitmap& bitmap, std::span<const Quad> quads) {
        constexpr float LARGEST_LEVEL_ONLY = 1.4f;
        const Vec2 texels(bitmap.Width(), bitmap.Height());
        return std::ranges::any_of(quads, [&](const Quad& quad) {
            const Vec2 across = quad[1].position - quad[0].position;
            const Vec2 up = quad[3].position - quad[0].position;
            const float area = across.x * up.y - up.x * across.y;
            if (area == 0) return false;
            const Vec2 uvAcross = (quad[1].uv - quad[0].uv) * texels;
            const Vec2 uvUp = (quad[3].uv - quad[0].uv) * texels;
            const Vec2 alongX = glm::abs((uvAcross * up.y - uvUp * across.y) / area);
            const Vec2 alongY = glm::abs((uvUp * across.x - uvAcross * up.x) / area);
            return std::max(alongX.x + alongX.y, alongY.x + alongY.y) > LARGEST_LEVEL_ONLY;
        });
    }

    static SDL_Vertex ToSdl(const Vertex& v) {
        return {{v.position.x, HEIGHT - v.position.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {v.uv.x, v.uv.y}};
    }

    /// One copy with mipmaps and one without, as the batches need them.
    const Copy& Upload(const Texture* original, const Bitmap& bitmap, bool mipmapped) {
        Copy& copy = copies[{original, mipmapped}];
        if (copy.texture) return copy;
        copy.isOpaque = std::ranges::all_of(bitmap.Data(), [](const Pixel& pixel) { return pixel.a == 255; });
        copy.texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         bitmap.Width(), bitmap.Height());
        SDL_UpdateTexture(copy.texture, nullptr, bitmap.Data().data(), bitmap.Width() * sizeof(Pixel));
        SDL_SetTextureScaleMode(copy.texture, SDL_ScaleModeLinear);
        if (mipmapped) {
            // SDL's renderer has no mipmaps of its own; they are added to its texture as ours builds them.
            SDL_GL_BindTexture(copy.texture, nullptr, nullptr);
            glGenerateMipmap(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, -0.5f);
            SDL_GL_UnbindTexture(copy.texture);
            if (glGetError() != GL_NO_ERROR) throw std::runtime_error("SDL's texture took no mipmaps");
        }
        return copy;
    }

    HiddenWindow window = OpenHiddenWindow();
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer{CreateOpenGlRenderer(window.get())};
    std::map<std::pair<const Texture*, bool>, Copy> copies;  ///< Their textures are freed with the renderer.
    std::vector<Run> runs;
};

std::vector<std::string>& DrawnFrames() {
    static std::vector<std::string> lines;
    return lines;
}

double Median(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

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
    std::vector<double> ours, theirs;
    for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
        ours.push_back(Milliseconds(drawWholeFrame));
        theirs.push_back(Milliseconds([&plain] { plain.Draw(); }));
    }
    state.counters["hidden_quads"] = static_cast<double>(rasterizer.HiddenQuads());
    state.counters["draw_calls"] = rasterizer.DrawCalls();
    state.counters["drawn_ms"] = Median(ours);
    state.counters["sdl_ms"] = Median(theirs);
    state.counters["drawn_to_sdl"] = Median(ours) / Median(theirs);
}

}  // namespace

ViewSurvey::ViewSurvey(std::function<std::string()> nameView) : nameView(std::move(nameView)) {}

void ViewSurvey::CountFrame() {
    if (isStopped || ++frames % FRAMES_BETWEEN_LOOKS != 0) return;
    DrawScene(list);
    context.MakeCurrent();
    Drawings& view = views[nameView()];
    // The same read back follows every view's drawing, so it does not change their order.
    view.milliseconds.push_back(Milliseconds([this] { rasterizer.DrawToBitmap(list, WIDTH, HEIGHT); }));
    view.mostQuads = std::max(view.mostQuads, static_cast<int>(list.Quads().size()));
    view.mostDrawCalls = std::max(view.mostDrawCalls, rasterizer.DrawCalls());
}

std::vector<ViewSurvey::View> ViewSurvey::Views() const {
    std::vector<View> result;
    for (const auto& [name, drawings] : views) {
        result.push_back({name, Median(drawings.milliseconds), static_cast<int>(drawings.milliseconds.size()),
                          drawings.mostQuads, drawings.mostDrawCalls});
    }
    std::ranges::sort(result, std::greater{}, &View::medianMs);
    return result;
}

std::string ViewSurvey::Describe() const {
    std::string text;
    for (const View& view : Views()) {
        text += Format("{0}{1}: {2} ms, {3} quads, {4} draw calls", text.empty() ? "" : "; ", view.name,
                       RoundToInt(view.medianMs * 10) / 10.0, view.mostQuads, view.mostDrawCalls);
    }
    return text;
}

void MeasureFrames(benchmark::State& state, playtest::Driver& driver, const std::string& game,
                   const std::string& view) {
    DrawList list;
    std::vector<double> times(SIMULATED_FRAMES);
    for (double& time : times) time = Milliseconds([&] { driver.Step(), DrawScene(list); });
    std::ranges::sort(times);
    state.counters["mean_ms"] = std::reduce(times.begin(), times.end()) / SIMULATED_FRAMES;
    state.counters["p99_ms"] = times[SIMULATED_FRAMES * 99 / 100];
    state.counters["quads"] = static_cast<double>(list.Quads().size());
    state.counters["batches"] = static_cast<double>(list.Batches().size());
    MeasureDrawing(state, driver, list);
    const auto counter = [&state](const char* name) { return static_cast<double>(state.counters[name]); };
    DrawnFrames().push_back(
        Format("{0}, view {1}: {2} quads, {3} batches in {4} draw calls; drawn frame "
               "{5:F1} ms against the floor's {6:F1} ms, {7:F2} of it",
               game, view, RoundToInt(counter("quads")), RoundToInt(counter("batches")),
               RoundToInt(counter("draw_calls")), counter("drawn_ms"), counter("sdl_ms"), counter("drawn_to_sdl")));
}

std::string DescribeDrawnFrames() {
    std::string text;
    for (const std::string& line : DrawnFrames()) text += "Drawn frame against the floor, " + line + "\n";
    return text;
}

}  // namespace bench

#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/opengl/context.h"
#include "engine/graphics/opengl/rasterizer.h"

namespace bench {

double Milliseconds(const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// Lets the running game go on untouched for a few seconds. Reports the mean and the 99th percentile of a frame's
/// simulation and draw list, its quads, batches and draw calls, and the median drawn frame against the median of the
/// same quads handed straight to SDL. What `game` shows in `view` is also kept for `DescribeDrawnFrames`.
void MeasureFrames(benchmark::State& state, playtest::Driver& driver, const std::string& game, const std::string& view);
/// A line for each view measured: the game, the view, its quads and draw calls, and the drawn frame against the floor.
std::string DescribeDrawnFrames();

/// Draws, at 1920 x 1080, every few frames of play, and times each drawing by the view the player was in, to find the
/// view that costs the most to draw. The first drawings of a view send its textures, so a view is judged by its median.
class ViewSurvey {
public:
    struct View {
        std::string name;
        double medianMs = 0;
        int drawings = 0;
        int mostQuads = 0;
        int mostDrawCalls = 0;
    };

    /// `nameView` names what is on the screen.
    explicit ViewSurvey(std::function<std::string()> nameView);

    void CountFrame();
    void Stop() { isStopped = true; }

    /// The costliest first.
    std::vector<View> Views() const;
    /// Names each view with its median drawing, its most quads and draw calls, the costliest first.
    std::string Describe() const;

private:
    struct Drawings {
        std::vector<double> milliseconds;
        int mostQuads = 0;
        int mostDrawCalls = 0;
    };

    static constexpr int FRAMES_BETWEEN_LOOKS = 30;

    std::function<std::string()> nameView;
    engine::opengl::Context context{engine::opengl::Context::Kind::Offscreen, "Survey"};
    engine::opengl::Rasterizer rasterizer;
    engine::DrawList list;
    std::map<std::string, Drawings> views;
    int frames = 0;
    bool isStopped = false;
};

}  // namespace bench

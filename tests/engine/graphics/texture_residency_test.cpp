#include "driver/eventually.h"
#include "engine/graphics/opengl/frame_checks.h"
#include "engine/graphics/opengl/gl.h"
#include "engine/graphics/opengl/rasterizer.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/screenshot.h"
#include "engine/time/real_clock.h"
#include "support/engine_test.h"

namespace engine::opengl {

void PrintTo(TextureCache::Residency state, std::ostream* out) {
    using enum TextureCache::Residency;
    switch (state) {
        case Queued: *out << "Queued"; return;
        case Decoding: *out << "Decoding"; return;
        case Decoded: *out << "Decoded"; return;
        case Sending: *out << "Sending"; return;
        case OnCard: *out << "OnCard"; return;
        case Evicted: *out << "Evicted"; return;
        case Unreadable: *out << "Unreadable"; return;
    }
    *out << "Residency " << static_cast<int>(state);
}

namespace {

using playtest::Eventually;

using namespace std::chrono_literals;

Quad Corners(const Rect& box) {
    const auto at = [&](Vec2 share) { return Vertex{box.min + box.Size() * share, share, {255, 255, 255, 255}}; };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

/// What the graphics card holds for the textures that the lists draw, as it tells itself: every level of each copy,
/// and the shared pages.
std::size_t HeldOnCard(const TextureCache& cache, std::span<const DrawList> lists) {
    std::size_t total = 0;
    std::vector<const Texture*> counted;
    for (const DrawList& list : lists) {
        for (const DrawBatch& batch : list.Batches()) {
            if (!cache.Holds(batch.texture) || std::ranges::find(counted, batch.texture.get()) != counted.end())
                continue;
            counted.push_back(batch.texture.get());
            glBindTexture(GL_TEXTURE_2D, cache.Name(batch.texture));
            for (int level = 0;; ++level) {
                GLint width = 0, height = 0;
                glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
                glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_HEIGHT, &height);
                if (width == 0 || height == 0) break;
                total += static_cast<std::size_t>(width) * height * 4;
            }
        }
    }
    const auto pageSide = static_cast<std::size_t>(cache.Atlas().PageSide());
    return total + cache.Atlas().PageCount() * pageSide * pageSide * 4;
}

/// Draws lists as a window of the frame's size does, in the screenshots' context, with baked textures of its own. Its
/// frames run on a clock that stands still unless a test moves it on: none waits for the loader's threads, and only its
/// bytes limit what it sends.
class Residency : public EngineTest {
protected:
    /// One colour, opaque, in a file of that size.
    TexturePtr Baked(glm::ivec2 file, glm::ivec2 nominal, std::uint8_t shade = 0) {
        const std::string path = dataFolder.Path() + "/" + std::to_string(files++) + ".png";
        EXPECT_TRUE(Bitmap(file.x, file.y, {shade, 90, 200, 255}).SavePng(path));
        return std::make_shared<Texture>(path, nominal.x, nominal.y);
    }

    Bitmap Draw(const DrawList& list) { return window.DrawToBitmap(list, WIDTH, HEIGHT); }

    static constexpr int WIDTH = 1920;
    static constexpr int HEIGHT = 1080;

    static bool InContext() {
        UseScreenshotContext();
        return true;
    }

    DrivenClock clock;
    int files = 0;
    bool isInContext = InContext();
    Rasterizer window{TextureCache::Frames::Timely};
};

/// A frame asks only for what it shows. Four backdrops that fill the frame under an opaque panel that fills it too are
/// hidden once the panel is on the graphics card; what was read of them before is let go, and reading ahead goes on.
TEST_F(Residency, BackdropsHiddenUnderAnOpaquePanelLeaveNothingWaitingAndReadingAheadGoesOn) {
    DrawList list;
    for (int i = 0; i < 4; ++i) {
        list.AddQuad(Baked({2560, 1440}, {1920, 1080}, static_cast<std::uint8_t>(i * 60)), Corners(Screen::FRAME));
    }
    list.AddQuad(Baked({16, 9}, {1920, 1080}), Corners({{-10, -10}, {1930, 1090}}));
    const TexturePtr next = Baked({256, 256}, {256, 256});
    const std::vector<TexturePtr> ahead{next};
    const TexturePtr& panel = list.Batches().back().texture;
    ASSERT_TRUE(Eventually([&] {
        Draw(list);
        return window.Textures().Holds(panel);
    }));
    // What no frame wants is let go once another frame has not wanted it either.
    for (int frame = 0; frame < 2; ++frame) Draw(list);
    EXPECT_EQ(window.Textures().PendingBytes(), 0u);
    for (const DrawBatch& batch : list.Batches()) {
        EXPECT_THAT(window.Textures().StateOf(batch.texture),
                    testing::AnyOf(TextureCache::Residency::Evicted, TextureCache::Residency::OnCard))
            << "nothing under way";
    }
    EXPECT_TRUE(Eventually([&] {
        window.LoadAhead(ahead);
        Draw(list);
        return window.Textures().Holds(next);
    })) << "read ahead";
    EXPECT_EQ(window.MissingTextures(), 0u);
}

/// Read ahead, textures reach the graphics card in a share of every frame however late the frames come, as on a
/// machine where each takes 25 ms, and those that cannot be read give their places to the next.
TEST_F(Residency, ReadingAheadReachesTheCardWithEveryFrameLateAndPastFilesThatCannotBeRead) {
    struct Case {
        const char* name;
        std::chrono::milliseconds lateness;
        int unreadable;
    };
    for (const Case& test : {Case{"on time", 0ms, 0}, Case{"every frame 25 ms late", 25ms, 0},
                             Case{"six unreadable files first", 0ms, 6}, Case{"both", 25ms, 6}}) {
        // Each frame takes 16 ms of time that the test drives; the loader's threads read meanwhile.
        Rasterizer rasterizer(TextureCache::Frames::Timely);
        std::vector<TexturePtr> ahead;
        for (int i = 0; i < test.unreadable; ++i) {
            ahead.push_back(
                std::make_shared<Texture>(dataFolder.Path() + "/missing" + std::to_string(i) + ".png", 256, 256));
        }
        for (int i = 0; i < 10; ++i) ahead.push_back(Baked({512, 512}, {512, 512}, static_cast<std::uint8_t>(i)));
        DrawList list;
        list.AddQuad(Baked({16, 16}, {16, 16}), Corners({{0, 0}, {16, 16}}));
        const auto onCard = [&] {
            return std::ranges::count_if(
                std::span(ahead).subspan(static_cast<std::size_t>(test.unreadable)),
                [&](const TexturePtr& texture) { return rasterizer.Textures().Holds(texture); });
        };
        EXPECT_TRUE(Eventually([&] {
            rasterizer.LoadAhead(ahead);
            rasterizer.StartFrame(list, WIDTH, HEIGHT, RealClock::now() - test.lateness);
            rasterizer.Draw(list, WIDTH, HEIGHT);
            clock.Advance(16ms);
            return onCard() == 10;
        })) << test.name
            << ": " << onCard() << " of 10 on the card";
        for (const TexturePtr& missing : std::span(ahead).first(static_cast<std::size_t>(test.unreadable)))
            EXPECT_EQ(rasterizer.Textures().StateOf(missing), TextureCache::Residency::Unreadable) << test.name;
    }
}

/// A texture edited since it was sent is no longer on the graphics card as it stands, though its copy from before is
/// drawn until the new one is there; baked or made in memory.
TEST_F(Residency, ATextureEditedSinceItWasSentIsNotOnTheCardUntilItIsSentAgain) {
    const auto baked = std::const_pointer_cast<Texture>(Baked({64, 64}, {64, 64}));
    const auto made = std::make_shared<Texture>(Bitmap(64, 64, {9, 9, 9, 255}));
    for (const std::shared_ptr<Texture>& texture : {baked, made}) {
        DrawList list;
        list.AddQuad(texture, Corners({{0, 0}, {64, 64}}));
        const auto isSent = [&] {
            Draw(list);
            return window.Textures().Holds(texture);
        };
        ASSERT_TRUE(Eventually(isSent));
        ASSERT_EQ(window.Textures().StateOf(texture), TextureCache::Residency::OnCard);
        for (Pixel& pixel : texture->EditPixels().Data()) pixel = {255, 0, 0, 255};
        EXPECT_EQ(window.Textures().StateOf(texture), TextureCache::Residency::Evicted) << "edited";
        EXPECT_FALSE(window.Textures().Holds(texture));
        EXPECT_TRUE(Eventually(isSent)) << "sent again";
        EXPECT_EQ(window.Textures().StateOf(texture), TextureCache::Residency::OnCard) << "sent again";
        EXPECT_EQ(Draw(list).At(32, 32), (Pixel{255, 0, 0, 255}));
    }
}

/// A texture made in memory and edited in a box, as glyphs are added to their page, is sent again only where it
/// changed, into the copy that the graphics card holds, and shows the edit there and what it held elsewhere, also when
/// it is drawn from a shared page.
TEST_F(Residency, ATextureEditedInABoxIsSentOnlyThere) {
    for (const float side : {512.f, 64.f}) {
        const auto texture = std::make_shared<Texture>(Bitmap(512, 512, {0, 0, 255, 255}));
        DrawList list;
        list.AddQuad(texture, Corners({{0, 0}, {side, side}}));
        for (int frame = 0; frame < 300 && !window.Textures().Holds(texture); ++frame) Draw(list);
        ASSERT_TRUE(window.Textures().Holds(texture));
        const std::size_t before = window.Textures().Tallied().bytes;
        Bitmap& pixels = texture->EditPixels({0, 0}, {256, 256});
        for (int y = 0; y < 256; ++y) {
            for (int x = 0; x < 256; ++x) pixels.At(x, y) = {255, 0, 0, 255};
        }
        Bitmap shown;
        for (int frame = 0; frame < 300 && !window.Textures().Holds(texture); ++frame) shown = Draw(list);
        EXPECT_EQ(window.Textures().Tallied().bytes - before, 256u * 256 * sizeof(Pixel)) << side;
        // One quarter edited, the other three as they were, whichever way up the bitmap is.
        const int quarter = static_cast<int>(side / 4);
        std::vector<Pixel> middles;
        for (const int y : {quarter, 3 * quarter}) {
            for (const int x : {quarter, 3 * quarter}) middles.push_back(shown.At(x, y));
        }
        EXPECT_EQ(std::ranges::count(middles, Pixel{255, 0, 0, 255}), 1) << side;
        EXPECT_EQ(std::ranges::count(middles, Pixel{0, 0, 255, 255}), 3) << side;
    }
}

/// A few glyphs added to their page cost too little to send to be left for a later frame, which would hold the frame
/// that draws them however late the frames come. A window's frame sends an edit of a texture made in memory of up to a
/// band whatever its time, and a larger one as its time allows.
TEST_F(Residency, ASmallEditIsSentHoweverLateTheFrameThatDrawsIt) {
    struct Case {
        const char* name;
        glm::ivec2 edited;
        bool isSentAtOnce;
    };
    for (const Case& test : {Case{"a few glyphs", {128, 64}, true}, Case{"half of it", {512, 256}, false}}) {
        const auto texture = std::make_shared<Texture>(Bitmap(512, 512, {0, 0, 255, 255}));
        DrawList list;
        list.AddQuad(texture, Corners({{0, 0}, {512, 512}}));
        for (int frame = 0; frame < 300 && !window.Textures().Holds(texture); ++frame) Draw(list);
        ASSERT_TRUE(window.Textures().Holds(texture));
        Bitmap& pixels = texture->EditPixels({0, 0}, test.edited);
        for (int y = 0; y < test.edited.y; ++y) {
            for (int x = 0; x < test.edited.x; ++x) pixels.At(x, y) = {255, 0, 0, 255};
        }
        // The frame comes 40 ms late, and each look at the clock takes 2 ms: its time for sending is up before it
        // sends.
        clock.AdvanceEachReading(2ms);
        const bool isWhole = window.StartFrame(list, WIDTH, HEIGHT, RealClock::now() - 40ms);
        clock.AdvanceEachReading(0s);
        EXPECT_EQ(isWhole, test.isSentAtOnce) << test.name;
        const Bitmap shown = window.DrawToBitmap(list, WIDTH, HEIGHT);
        if (test.isSentAtOnce) {
            EXPECT_EQ(shown.At(8, 8), (Pixel{255, 0, 0, 255})) << test.name;
        }
        for (int frame = 0; frame < 300 && !window.Textures().Holds(texture); ++frame) Draw(list);
    }
}

/// An edit of a texture made in memory, too large to send whatever the frame's time, waits for a frame with bytes to
/// spare. When a frame without the texture meanwhile frees the copy that the edit was to go into, as the card is over
/// its budget, the next frame that draws it sends it whole, as a texture never sent, and shows it edited.
TEST_F(Residency, AnEditWhoseCopyGoesBeyondTheBudgetWhileItWaitsIsSentWhole) {
    // A small window, whose budget the two textures exceed.
    constexpr int SMALL_WIDTH = 480;
    constexpr int SMALL_HEIGHT = 270;
    const auto edited = std::make_shared<Texture>(Bitmap(1024, 1024, {0, 0, 255, 255}));
    // All that a window's frame may send.
    const auto large = std::make_shared<Texture>(Bitmap(2048, 2048, {0, 255, 0, 255}));
    ASSERT_EQ(std::size_t{2048} * 2048 * sizeof(Pixel), TextureCache::SEND_BYTES);
    DrawList alone, both, without;
    alone.AddQuad(edited, Corners({{0, 0}, {1024, 1024}}));
    both.AddQuad(large, Corners({{1024, 0}, {1920, 1080}}));
    both.AddQuad(edited, Corners({{0, 0}, {1024, 1024}}));
    without.AddQuad(large, Corners({{1024, 0}, {1920, 1080}}));
    const auto draw = [&](const DrawList& list) { return window.DrawToBitmap(list, SMALL_WIDTH, SMALL_HEIGHT); };
    for (int frame = 0; frame < 300 && !window.Textures().Holds(edited); ++frame) draw(alone);
    ASSERT_TRUE(window.Textures().Holds(edited));
    ASSERT_GT(TextureCache::SEND_BYTES + window.Textures().CardBytes(), window.Textures().CardBudget());

    // More than a band, so not sent whatever the frame's time.
    Bitmap& pixels = edited->EditPixels({0, 0}, {1024, 128});
    for (int y = 0; y < 128; ++y) {
        for (int x = 0; x < 1024; ++x) pixels.At(x, y) = {255, 0, 0, 255};
    }
    draw(both);
    ASSERT_TRUE(window.Textures().Holds(large));
    ASSERT_EQ(window.Textures().StateOf(edited), TextureCache::Residency::Decoded) << "no bytes left for the edit";
    draw(without);
    const Bitmap shown = draw(both);
    EXPECT_TRUE(window.Textures().Holds(edited));
    EXPECT_EQ(window.Textures().StateOf(edited), TextureCache::Residency::OnCard);
    EXPECT_EQ(window.MissingTextures(), 0u);
    // The rows edited, and the others as they were, whichever way up the bitmap is.
    const std::vector<Pixel> rows{shown.At(64, 16), shown.At(64, SMALL_HEIGHT - 1 - 16)};
    EXPECT_EQ(std::ranges::count(rows, Pixel{255, 0, 0, 255}), 1);
    EXPECT_EQ(std::ranges::count(rows, Pixel{0, 0, 255, 255}), 1);
}

/// A texture too large for one frame's bytes, let go halfway through sending as the frames stop drawing it, frees the
/// copy that was being filled: the card holds nothing more for it, and it is sent anew when it is drawn again.
TEST_F(Residency, ATextureLetGoHalfwaySentFreesTheCopyBeingFilled) {
    const auto large = std::make_shared<Texture>(Bitmap(4096, 2048, {0, 255, 0, 255}));
    DrawList list, empty;
    list.AddQuad(large, Corners({{0, 0}, {1920, 1080}}));
    Draw(empty);
    const std::size_t copies = TextureCache::AllCopies();
    const std::size_t held = window.Textures().CardBytes();
    Draw(list);
    ASSERT_EQ(window.Textures().StateOf(large), TextureCache::Residency::Sending) << "more than a frame may send";
    ASSERT_EQ(TextureCache::AllCopies(), copies + 1);
    Draw(empty);
    Draw(empty);
    EXPECT_EQ(window.Textures().StateOf(large), TextureCache::Residency::Evicted);
    EXPECT_EQ(TextureCache::AllCopies(), copies) << "the copy being filled is freed";
    EXPECT_EQ(window.Textures().CardBytes(), held);
    for (int frame = 0; frame < 4 && !window.Textures().Holds(large); ++frame) Draw(list);
    EXPECT_TRUE(window.Textures().Holds(large));
}

/// A texture that a panel already on the graphics card wholly covers is never asked for: it is neither read nor sent.
TEST_F(Residency, BackdropsUnderAPanelAlreadyThereAreNeverRead) {
    DrawList panel;
    const TexturePtr cover = Baked({16, 9}, {1920, 1080});
    panel.AddQuad(cover, Corners({{-10, -10}, {1930, 1090}}));
    ASSERT_TRUE(Eventually([&] {
        Draw(panel);
        return window.Textures().Holds(cover);
    }));

    DrawList list;
    for (int i = 0; i < 4; ++i) {
        list.AddQuad(Baked({2560, 1440}, {1920, 1080}, static_cast<std::uint8_t>(i * 60)), Corners(Screen::FRAME));
    }
    list.AddQuad(cover, Corners({{-10, -10}, {1930, 1090}}));
    for (int frame = 0; frame < 20; ++frame) Draw(list);
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.texture == cover) continue;
        EXPECT_EQ(window.Textures().StateOf(batch.texture), std::nullopt) << "never asked for";
    }
    EXPECT_EQ(window.Textures().CopyCount(), 1u);
    EXPECT_EQ(window.MissingTextures(), 0u);
}

/// However many of its textures have been read meanwhile, with their mipmaps, a window's frame sends no more than its
/// budget, also when it has all the time it wants, and those it cannot send yet follow in the next frames.
TEST_F(Residency, AWindowsFrameNeverSendsMoreThanItsBudget) {
    DrawList list;
    for (int i = 0; i < 8; ++i) {
        const float x = static_cast<float>(i) * 220;
        list.AddQuad(Baked({1024, 1024}, {1024, 1024}, static_cast<std::uint8_t>(i * 30)),
                     Corners({{x, 100}, {x + 200, 300}}));
    }
    // Frames whose time is up at once take what is read, and send none of it, until all of it is read.
    clock.AdvanceEachReading(1s);
    const auto isRead = [&] {
        return std::ranges::all_of(list.Batches(), [&](const DrawBatch& batch) {
            return window.Textures().StateOf(batch.texture) == TextureCache::Residency::Decoded;
        });
    };
    ASSERT_TRUE(Eventually([&] {
        Draw(list);
        return isRead();
    }));
    EXPECT_EQ(window.Textures().Tallied().mostInAFrame, 0u);

    clock.AdvanceEachReading(0s);
    Draw(list);
    EXPECT_GT(window.MissingTextures(), 0u) << "more than a frame may send";
    EXPECT_LE(window.Textures().Tallied().mostInAFrame, TextureCache::SEND_BYTES);
    EXPECT_GT(window.Textures().Tallied().mostInAFrame, TextureCache::SEND_BYTES / 2);
    for (int frame = 0; frame < 8 && window.MissingTextures() > 0; ++frame) Draw(list);
    EXPECT_EQ(window.MissingTextures(), 0u);
    EXPECT_LE(window.Textures().Tallied().mostInAFrame, TextureCache::SEND_BYTES);
}

/// Whatever it draws from, a texture's own copy with its mipmaps, a shared page, or a copy being sent in bands, the
/// graphics card holds no more than its budget at the end of any frame, as long as one frame's textures fit in it.
TEST_F(Residency, TheCardHoldsNoMoreThanItsBudgetWithPagesAndMipmapsCounted) {
    for (const auto frames : {TextureCache::Frames::Whole, TextureCache::Frames::Timely}) {
        Rasterizer rasterizer(frames);
        std::size_t most = 0;
        std::vector<DrawList> drawn(10);  // Which keep their textures.
        for (int set = 0; set < 10; ++set) {
            DrawList& list = drawn[set];
            // Drawn small, so that their mipmaps are read.
            for (int i = 0; i < 4; ++i) {
                const float x = static_cast<float>(i) * 220;
                list.AddQuad(Baked({1024, 1024}, {1024, 1024}, static_cast<std::uint8_t>(set * 20 + i)),
                             Corners({{x, 100}, {x + 200, 300}}));
            }
            // At its size, from a shared page.
            list.AddQuad(Baked({64, 64}, {64, 64}, static_cast<std::uint8_t>(set)), Corners({{0, 500}, {64, 564}}));
            EXPECT_TRUE(Eventually([&] {
                rasterizer.DrawToBitmap(list, WIDTH, HEIGHT);
                most = std::max(most, rasterizer.Textures().CardBytes());
                EXPECT_LE(rasterizer.Textures().CardBytes(), rasterizer.Textures().CardBudget()) << "set " << set;
                EXPECT_LE(HeldOnCard(rasterizer.Textures(), std::span(drawn).first(set + 1)),
                          rasterizer.Textures().CardBytes())
                    << "as the card tells it, set " << set;
                return rasterizer.MissingTextures() == 0 && rasterizer.Textures().PendingBytes() == 0;
            })) << "set "
                << set;
        }
        // The first to be drawn went to make room, and the last are there; what was never asked for is not known.
        using Residency = TextureCache::Residency;
        EXPECT_EQ(rasterizer.Textures().StateOf(drawn.front().Batches().front().texture), Residency::Evicted);
        EXPECT_EQ(rasterizer.Textures().StateOf(drawn.back().Batches().front().texture), Residency::OnCard);
        EXPECT_EQ(rasterizer.Textures().StateOf(Baked({4, 4}, {4, 4})), std::nullopt);
        EXPECT_GT(rasterizer.Textures().Atlas().PageCount(), 0u);
        EXPECT_GT(most, rasterizer.Textures().CardBudget() * 3 / 4) << "the budget was reached";
    }
}

/// Each frame drawn in a test is checked, so that a fault fails the test that drew it: an error that OpenGL recorded
/// during a frame is reported as it ends, once.
TEST_F(Residency, AnOpenGlErrorInAFrameIsReportedAsTheFrameEnds) {
    std::vector<std::string> faults;
    const FaultReport before = CheckFrames([&](const std::string& fault) { faults.push_back(fault); });
    DrawList list;
    list.AddQuad(std::make_shared<Texture>(Bitmap(16, 16, {9, 9, 9, 255})), Corners({{0, 0}, {16, 16}}));
    Draw(list);
    const std::vector<std::string> whole = faults;
    // Pixels sent into a texture that holds none yet.
    GLuint empty = 0;
    glGenTextures(1, &empty);
    glBindTexture(GL_TEXTURE_2D, empty);
    const Bitmap pixels(16, 16);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 16, 16, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Data().data());
    glDeleteTextures(1, &empty);
    Draw(list);
    const std::vector<std::string> broken = faults;
    Draw(list);
    CheckFrames(before);
    EXPECT_THAT(whole, testing::IsEmpty());
    EXPECT_THAT(broken, testing::ElementsAre(testing::HasSubstr("GL_INVALID_OPERATION")));
    EXPECT_EQ(faults, broken) << "reported once";
}

}  // namespace
}  // namespace engine::opengl

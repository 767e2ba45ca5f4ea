#include "engine/graphics/texture_loader.h"

#include "driver/eventually.h"
#include "engine/base/startup_error.h"
#include "engine/base/temporary_folder.h"

namespace engine {
namespace {

using playtest::Eventually;

using namespace std::chrono_literals;
using Clock = TextureLoader::Clock;
using Need = TextureLoader::Need;

const auto LATEST = Clock::time_point::max();

class TextureLoaderTest : public testing::Test {
protected:
    /// Half-transparent red, in a file of its own.
    TexturePtr Baked(const std::string& name, int side = 6) {
        const std::string path = folder.Path() + "/" + name + ".png";
        EXPECT_TRUE(Bitmap(side, side, {255, 0, 0, 128}).SavePng(path));
        return std::make_shared<Texture>(path, side, side);
    }

    /// Until the loader's threads have read that many, without reading any here.
    static bool AwaitRead(TextureLoader& loader, std::size_t count) {
        return Eventually([&] { return loader.Tally().read >= count; });
    }

    /// Until the loader's threads have begun, and finished, all that they may begin.
    static bool AwaitIdle(TextureLoader& loader) { return loader.AwaitIdle(Clock::now() + playtest::LONGEST_WAIT); }

    TemporaryFolder folder;
};

TEST_F(TextureLoaderTest, ReadsOnItsThreadsAndHandsOverPremultipliedPixelsWithTheirLevels) {
    TextureLoader loader(2);
    const TexturePtr texture = Baked("red", 5);
    loader.Request(texture, Need::Ahead, true);
    ASSERT_TRUE(AwaitRead(loader, 1));

    std::optional<LoadedTexture> loaded = loader.Take(texture);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bitmap.At(4, 4), (Pixel{128, 0, 0, 128}));
    EXPECT_FALSE(loaded->isOpaque);
    std::vector<int> widths;
    for (const Bitmap& level : loaded->smallerLevels) widths.push_back(level.Width());
    EXPECT_EQ(widths, (std::vector<int>{2, 1}));
    EXPECT_EQ(loaded->smallerLevels.back().At(0, 0), (Pixel{128, 0, 0, 128}));
    EXPECT_TRUE(ReadyTexture(Bitmap(1, 1), true).hasLevels) << "a single pixel is all its levels";
    EXPECT_EQ(loader.ProgressOf(texture), std::nullopt) << "handed over";
    EXPECT_FALSE(loader.Take(texture)) << "handed over once";
}

TEST(HalfSize, AveragesEachTwoByTwoAndRepeatsASideOfOne) {
    Bitmap square(2, 2);
    square.At(0, 0) = {0, 0, 0, 0};
    square.At(1, 0) = {100, 0, 0, 255};
    square.At(0, 1) = {200, 0, 0, 255};
    square.At(1, 1) = {101, 0, 0, 255};
    EXPECT_EQ(HalfSize(square).At(0, 0), (Pixel{100, 0, 0, 191}));

    Bitmap column(1, 4);
    column.At(0, 0) = {10, 0, 0, 255};
    column.At(0, 1) = {20, 0, 0, 255};
    column.At(0, 2) = {0, 30, 0, 255};
    const Bitmap half = HalfSize(column);
    ASSERT_EQ(half.Width(), 1);
    ASSERT_EQ(half.Height(), 2);
    EXPECT_EQ(half.At(0, 0), (Pixel{15, 0, 0, 255}));
    EXPECT_EQ(half.At(0, 1), (Pixel{0, 15, 0, 128}));
}

TEST(Shrunk, EachPixelIsTheMeanOfTheTexelsItCoversByHowMuchOfEach) {
    struct Case {
        std::vector<int> texels;
        std::vector<int> pixels;
    };
    for (const auto& [texels, pixels] : {Case{{0, 100, 200, 255}, {25, 150, 241}}, Case{{10, 20, 30, 40}, {25}},
                                         Case{{0, 90, 180}, {30, 150}}, Case{{7, 9}, {7, 9}}}) {
        Bitmap row(static_cast<int>(texels.size()), 2);
        for (int x = 0; x < row.Width(); ++x) {
            const auto value = static_cast<std::uint8_t>(texels[x]);
            row.At(x, 0) = {value, 0, 0, 255};
            row.At(x, 1) = {0, value, 0, value};
        }
        const Bitmap shrunk = Shrunk(row, {static_cast<int>(pixels.size()), 2});
        ASSERT_EQ(shrunk.Width(), static_cast<int>(pixels.size()));
        ASSERT_EQ(shrunk.Height(), 2) << "a side that is not larger stays";
        for (int x = 0; x < shrunk.Width(); ++x) {
            const auto value = static_cast<std::uint8_t>(pixels[x]);
            EXPECT_EQ(shrunk.At(x, 0), (Pixel{value, 0, 0, 255})) << testing::PrintToString(texels);
            EXPECT_EQ(shrunk.At(x, 1), (Pixel{0, value, 0, value})) << testing::PrintToString(texels);
        }
    }
    Bitmap square(3, 3, {0, 0, 0, 0});
    square.At(1, 1) = {90, 0, 0, 90};
    EXPECT_EQ(Shrunk(square, {2, 2}).At(1, 1), (Pixel{10, 0, 0, 10})) << "a quarter of the middle texel of nine";
}

TEST_F(TextureLoaderTest, AFileLargerThanAskedForIsShrunkAndReadAgainForAnotherSize) {
    TextureLoader loader(1);
    const TexturePtr texture = Baked("large", 8);
    loader.Request(texture, Need::Now, true, {6, 4});
    std::optional<LoadedTexture> loaded = loader.Take(texture, LATEST);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(glm::ivec2(loaded->bitmap.Width(), loaded->bitmap.Height()), glm::ivec2(6, 4));
    EXPECT_TRUE(loaded->isShrunk);
    EXPECT_EQ(loaded->bitmap.At(5, 3), (Pixel{128, 0, 0, 128}));
    EXPECT_EQ(loaded->smallerLevels.front().Width(), 3);

    loader.Request(texture, Need::Now, false, {6, 4});
    loader.Request(texture, Need::Now, false, {16, 16});
    loaded = loader.Take(texture, LATEST);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bitmap.Width(), 8) << "never larger than the file";
    EXPECT_FALSE(loaded->isShrunk);
    EXPECT_EQ(loader.Tally().requested, 3u);
}

TEST_F(TextureLoaderTest, AskingTwiceReadsOnceAndAskingForLevelsReadsAgain) {
    TextureLoader loader(1);
    const TexturePtr texture = Baked("twice");
    loader.Request(texture, Need::Ahead, false);
    loader.Request(texture, Need::Now, false);
    EXPECT_TRUE(loader.ProgressOf(texture));
    EXPECT_TRUE(loader.Take(texture, LATEST));
    EXPECT_EQ(loader.Tally().requested, 1u);

    loader.Request(texture, Need::Now, false);
    loader.Request(texture, Need::Now, true);
    const std::optional<LoadedTexture> withLevels = loader.Take(texture, LATEST);
    ASSERT_TRUE(withLevels);
    EXPECT_FALSE(withLevels->smallerLevels.empty());
    EXPECT_EQ(loader.Tally().requested, 3u);
    EXPECT_EQ(loader.ProgressOf(texture), std::nullopt);
}

/// A large texture can take longer to read than a frame lasts, so a frame with a deadline leaves the reading to the
/// loader's threads and only waits for them. One that waits for every texture reads it on the spot when no thread has
/// begun it: with no thread of its own, nothing is read until then.
TEST_F(TextureLoaderTest, OnlyAFrameThatWaitsForEveryTextureReadsOneOnItsOwnThread) {
    TextureLoader loader(0);
    const TexturePtr texture = Baked("now");
    loader.Request(texture, Need::Now, false);
    EXPECT_FALSE(loader.Take(texture)) << "past its deadline";
    EXPECT_FALSE(loader.Take(texture, Clock::now() + 20ms)) << "left to the loader's threads";
    EXPECT_TRUE(loader.Take(texture, LATEST));
}

TEST_F(TextureLoaderTest, ReadingAheadStopsWhileTooMuchWaitsButWhatIsNeededNowGoesOn) {
    TextureLoader loader(1, 1);
    const TexturePtr first = Baked("first");
    const TexturePtr second = Baked("second");
    const TexturePtr needed = Baked("needed");
    loader.Request(first, Need::Ahead, false);
    loader.Request(second, Need::Ahead, false);
    ASSERT_TRUE(AwaitRead(loader, 1));
    loader.Request(needed, Need::Now, false);
    ASSERT_TRUE(AwaitRead(loader, 2));
    ASSERT_TRUE(AwaitIdle(loader));
    EXPECT_EQ(loader.Tally().read, 2u) << "the second waits";
    EXPECT_EQ(loader.ProgressOf(second), TextureLoader::Progress::Queued);

    EXPECT_TRUE(loader.Take(needed));
    EXPECT_EQ(loader.ProgressOf(first), TextureLoader::Progress::Decoded);
    EXPECT_TRUE(loader.Take(first));
    EXPECT_TRUE(AwaitRead(loader, 3)) << "once nothing waits";
}

/// A texture read ahead and waiting behind the limit goes on at once when a frame comes to need it now, as a texture
/// asked for now would, without waiting for something else to change.
TEST_F(TextureLoaderTest, WhatWasReadAheadAndIsNeededNowGoesOnPastTheLimit) {
    TextureLoader loader(1, 1);
    const TexturePtr first = Baked("first");
    const TexturePtr second = Baked("second");
    loader.Request(first, Need::Ahead, false);
    loader.Request(second, Need::Ahead, false);
    ASSERT_TRUE(AwaitRead(loader, 1));
    ASSERT_TRUE(AwaitIdle(loader));
    ASSERT_EQ(loader.ProgressOf(second), TextureLoader::Progress::Queued) << "waits behind the first";

    loader.Request(second, Need::Now, false);
    ASSERT_TRUE(AwaitIdle(loader));
    EXPECT_EQ(loader.ProgressOf(second), TextureLoader::Progress::Decoded);
    EXPECT_EQ(loader.Tally().requested, 2u) << "hastened, not asked for anew";
}

/// However many threads it has, what is read ahead at once is no more than the limit allows. The first file is held
/// while it is read, as on a machine too busy to read it yet, while the other thread looks at the queue.
TEST_F(TextureLoaderTest, ReadingAheadCountsWhatIsBeingReadAgainstTheLimit) {
    TextureLoader loader(2, 1);
    const TexturePtr first = Baked("first", 600);
    const TexturePtr second = Baked("second", 600);
    loader.HoldReading(true);
    loader.Request(first, Need::Ahead, true);
    loader.Request(second, Need::Ahead, true);
    ASSERT_TRUE(AwaitIdle(loader));
    EXPECT_EQ(loader.ProgressOf(first), TextureLoader::Progress::Decoding);
    EXPECT_EQ(loader.ProgressOf(second), TextureLoader::Progress::Queued) << "not begun beside the first";
    EXPECT_EQ(loader.Tally().mostDecodingBytes, DecodingBytes({600, 600}, {600, 600}, true));

    loader.HoldReading(false);
    ASSERT_TRUE(AwaitRead(loader, 1));
    ASSERT_TRUE(AwaitIdle(loader));
    EXPECT_EQ(loader.Tally().read, 1u) << "nor once the first waits to be taken";
    const TexturePtr& read = loader.ProgressOf(first) == TextureLoader::Progress::Decoded ? first : second;
    EXPECT_TRUE(loader.Take(read));
    EXPECT_TRUE(AwaitRead(loader, 2));
}

/// A file is decoded at its own size before it is shrunk to the size it is kept at, which can be many times smaller:
/// the limit counts what decoding takes.
TEST_F(TextureLoaderTest, ReadingAheadCountsWhatAFileTakesAsItIsDecodedAgainstTheLimit) {
    constexpr std::size_t LIMIT = 14 << 20;  // Two of them at once, not three.
    TextureLoader loader(3, LIMIT);
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 3; ++i) textures.push_back(Baked("large" + std::to_string(i), 1200));
    for (const TexturePtr& texture : textures) loader.Request(texture, Need::Ahead, false, {150, 150});
    ASSERT_TRUE(AwaitRead(loader, 3));
    EXPECT_LE(loader.Tally().mostDecodingBytes, LIMIT);
    EXPECT_GE(loader.Tally().mostDecodingBytes, 1200u * 1200 * sizeof(Pixel)) << "a file as decoded";
}

TEST_F(TextureLoaderTest, ATextureDestroyedOrEditedMeanwhileIsDropped) {
    // Reading ahead only while nothing else is read or waits to be taken.
    TextureLoader loader(1, 1);
    TexturePtr destroyed = Baked("destroyed", 512);
    const auto edited = std::const_pointer_cast<Texture>(Baked("edited"));
    loader.Request(destroyed, Need::Now, true);
    loader.Request(edited, Need::Now, false);
    destroyed.reset();
    edited->EditPixels();
    loader.DropStale();
    EXPECT_FALSE(loader.Take(edited, LATEST));
    EXPECT_EQ(loader.Tally().dropped, 2u);

    // What was in flight is let go when it ends, and leaves nothing counted as waiting: what is asked for afterwards
    // is read as usual, also ahead of need.
    const TexturePtr next = Baked("next");
    loader.Request(next, Need::Now, false);
    EXPECT_TRUE(loader.Take(next, LATEST));
    const TexturePtr ahead = Baked("ahead");
    loader.Request(ahead, Need::Ahead, false);
    EXPECT_TRUE(loader.Take(ahead, Clock::now() + playtest::LONGEST_WAIT)) << "read on the loader's thread";
}

TEST_F(TextureLoaderTest, AFileThatCannotBeReadGivesItsError) {
    TextureLoader loader(1);
    const auto missing = std::make_shared<const Texture>(folder.Path() + "/missing.png", 4, 4);
    loader.Request(missing, Need::Now, false);
    const std::optional<LoadedTexture> loaded = loader.Take(missing, LATEST);
    ASSERT_TRUE(loaded);
    EXPECT_THROW(std::rethrow_exception(loaded->error), StartupError);
}

TEST_F(TextureLoaderTest, ShutsDownWithTexturesQueuedAndBeingRead) {
    std::vector<TexturePtr> textures;
    for (int i = 0; i < 12; ++i) textures.push_back(Baked("big" + std::to_string(i), 700));
    for (const bool readsAny : {false, true}) {
        TextureLoader loader(3);
        for (const TexturePtr& texture : textures) loader.Request(texture, Need::Ahead, true);
        if (readsAny) {
            EXPECT_TRUE(AwaitRead(loader, 1));
        }
    }
}

}  // namespace
}  // namespace engine

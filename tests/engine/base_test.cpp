/*
 * Pins down the exact results of the engine's basic helpers: text formatting and parsing, log
 * truncation, rounding, seeded random numbers, noise, events and per-run state. The plain tests
 * compare return values with fixed expectations. The last two use the engine fixture, since they
 * need components to own subscriptions and a restart to begin a new run.
 */
#include "engine/base/color.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

// The gap before 3 leaves 2 without a name, so formatting it has to fall back to the number.
enum class Fish { Tuna, Eel = 3 };

TEST(Format, FillsPlacesInEveryStyle) {
    const std::pair<std::string, std::string> cases[] = {
        {Format("{1}-{0}-{1}", 1, "b"), "b-1-b"},
        {Format("{0} {1} {2}", 0.1f, 2.f, true), "0.1 2 True"},
        {Format("{0:F2} {1:F0} {2:F0} {3:F1}", 3.14159f, 2.5f, 3.5f, -0.01f), "3.14 2 4 0.0"},
        {Format("{0:N0} {1:N0} {2:N2}", 1234567, -100, 1000.5f), "1,234,567 -100 1,000.50"},
        {Format("{0:P0} {1:D2}:{2:D2}", 0.95f, 4, 123), "95% 04:123"},
        {Format("{0} {1}", Fish::Eel, static_cast<Fish>(2)), "Eel 2"},
        {Format("{{0}} {7} {x} {", 1), "{0} {7} {x} {"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Parsing, TakesWholeNumbersAndNothingElse) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-.5"), -0.5f);
    // The last text is one more than the largest 32-bit int.
    for (const char* text : {"", "1x", "+-1", "1.5", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
    for (const char* text : {"", "nan", "inf", "1e99", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
    EXPECT_EQ(Color::Parse("#54142C")->ToHex(), "54142C");
    // In the short form a digit stands for itself doubled: 8 becomes 0x88, and 136 / 255 equals 8
    // / 15.
    EXPECT_EQ(Color::Parse("#f008")->a, 8 / 15.f);
    for (const char* text : {"", "#", "#12345", "#gg0000", "mauve"}) EXPECT_FALSE(Color::Parse(text)) << text;
    EXPECT_EQ(ParseEnum<Fish>("Eel"), Fish::Eel);
    EXPECT_THAT(EnumValues<Fish>(), ElementsAre(Fish::Tuna, Fish::Eel));
}

TEST(Log, CutsRunawayLinesBetweenCharacters) {
    const LogCapture log;
    std::string huge = "é";
    huge.append(1 << 20, 'x');
    std::string accented(4095, 'x');
    accented.append("é");
    Log::Error("line {0}", huge);
    Log::Error("{0}", accented);

    ASSERT_EQ(log.Lines().size(), 2u);
    // The limit is 4096 bytes of text: "line " takes 5, which leaves 4091 for the argument. The
    // whole is 5 + 2 + 1048576 = 1048583 bytes, of which 1044487 are cut.
    EXPECT_EQ(log.Lines()[0].text, Format("line {0}... (1044487 more bytes)", huge.substr(0, 4091)));
    // The two-byte "é" begins at byte 4095 and would be split at 4096, so the cut moves back
    // before it and both its bytes count as left out.
    EXPECT_EQ(log.Lines()[1].text, Format("{0}... (2 more bytes)", accented.substr(0, 4095)));
}

TEST(Rounding, GoesHalfToEvenAndSaturates) {
    EXPECT_EQ(RoundToInt(0.5f), 0);
    EXPECT_EQ(RoundToInt(1.5f), 2);
    EXPECT_EQ(RoundToInt(-2.5f), -2);
    EXPECT_EQ(FloorToInt(1e30f), std::numeric_limits<int>::max());
}

TEST(Random, RepeatsForASeedAndExcludesTheTopInteger) {
    RandomStream first(7), second(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) {
        const int draw = first.Range(-1, 2);
        EXPECT_EQ(draw, second.Range(-1, 2));
        drawn.insert(draw);
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
}

TEST(GradientNoise, IsSmoothAndVaried) {
    float lowest = 1, highest = 0;
    for (float x = -20; x < 20; x += 0.01f) {
        const float value = GradientNoise(x, 0.4f);
        // Bounds the change between neighbouring samples. A constant would pass this too, so the
        // spread is checked after the loop.
        EXPECT_NEAR(value, GradientNoise(x + 0.01f, 0.4f), 0.03f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_GT(highest - lowest, 0.4f);
}

using Events = EngineTest;

TEST_F(Events, DispatchOverASnapshotAndDropDeadOwners) {
    Component& early = Spawn<Component>();
    Component& late = Spawn<Component>();
    Event<int> event;
    std::string heard;
    event.Subscribe(&early, [&](int depth) {
        heard += Format("a{0} ", depth);
        // Ends the recursion: the nested Raise(1) calls this handler again, which must not
        // subscribe and raise once more.
        if (depth > 0) return;
        event.Subscribe([&] { heard += "new "; });
        event.Raise(1);
    });
    event.Subscribe(&late, [&](int depth) { heard += Format("b{0} ", depth); });

    event.Raise(0);
    // The nested raise starts after "new" was subscribed and so reaches it. The outer one goes on
    // with the handlers it began with, so b0 follows and "new" is not heard a second time.
    EXPECT_EQ(heard, "a0 a1 b1 new b0 ");

    heard.clear();
    event.Unsubscribe(&early);
    late.Object().DestroyNow();
    event.Raise(0);
    // One handler was unsubscribed and the other's owner destroyed. The one without an owner
    // remains.
    EXPECT_EQ(heard, "new ");
}

using StaticState = EngineTest;

TEST_F(StaticState, ReturnsToItsInitialValueWithTheNextRun) {
    // Static, so the object itself outlives the restart and just its value can be reset.
    static PerRun<int> slot{-1};
    *slot = 4;
    Restart();
    EXPECT_EQ(*slot, -1);
}

}  // namespace
}  // namespace engine

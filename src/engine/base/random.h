#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/base/math.h"

namespace engine {

/// A seeded stream of draws that is the same on every machine (SplitMix64).
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed) : state(seed) {}

    /// From 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float low, float high);
    /// `high` excluded; `low` when the range is empty.
    int Range(int low, int high);

private:
    std::uint64_t Next();

    std::uint64_t state;
};

/// The one random source of the simulation, seeded when the engine starts.
class Random {
public:
    static void Seed(std::uint64_t seed) { stream = RandomStream(seed); }

    static float Value() { return stream.Value(); }
    static float Range(float low, float high) { return stream.Range(low, high); }
    static int Range(int low, int high) { return stream.Range(low, high); }
    /// Succeeds when a roll is below `chance`. A chance of 1 always does.
    static bool Chance(float chance) { return Value() < chance || chance >= 1; }
    static Vec2 InsideUnitCircle();

    /// `items` must not be empty.
    template <class List>
    static auto Pick(const List& items) {
        return std::begin(items)[Range(0, static_cast<int>(std::size(items)))];
    }
    template <class List>
    static void Shuffle(List& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    static inline RandomStream stream{0};
};

/// Smooth noise over the plane, from 0 to 1, and 0.5 at whole coordinates.
float GradientNoise(float x, float y);

}  // namespace engine

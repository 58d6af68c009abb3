/*
 * Shapes the 32 bits of Next into fractions, ranges and points. Each draw advances the stream's
 * state, so results depend on the number and order of earlier draws, and callers of Random() share
 * one stream.
 */
#include "engine/core/Random.h"

#include <bit>

#include "engine/core/Global.h"

namespace engine {
namespace {

Global<RandomStream> gameStream;

/// Draws points in the unit cube until one lies in the unit ball and has a direction.
template <int N>
glm::vec<N, float> InsideUnitBall(RandomStream& stream) {
    glm::vec<N, float> point;
    // Retrying keeps the points evenly spread, but the number of draws varies.
    do {
        for (int axis = 0; axis < N; ++axis) {
            point[axis] = stream.Range(-1.0f, 1.0f);
        }
    } while (SqrLength(point) > 1.0f || SqrLength(point) < 1e-8f);
    return point;
}

}  // namespace

RandomStream::RandomStream(std::uint64_t seed) {
    Next();
    // The first step left only the increment in the state; the step after this mixes the seed in.
    _state += seed;
    Next();
}

// A permuted congruential generator (PCG-XSH-RR).
std::uint32_t RandomStream::Next() {
    const std::uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto mixed = static_cast<std::uint32_t>(((old >> 18) ^ old) >> 27);
    return std::rotr(mixed, static_cast<int>(old >> 59));
}

float RandomStream::Value() {
    constexpr float kLargest24Bits = 16777215.0f;
    // A float holds 24 bits exactly, and dividing by the largest makes 1 reachable.
    return static_cast<float>(Next() >> 8) / kLargest24Bits;
}

int RandomStream::Range(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    const auto length = static_cast<std::uint64_t>(span < 0 ? -span : span);
    // Scales without a division: a draw of 2^31 with length 6 gives 3. Range(5, 2) counts down and
    // gives 5, 4 or 3.
    const auto offset = static_cast<std::int64_t>((Next() * length) >> 32);
    return static_cast<int>(span < 0 ? min - offset : min + offset);
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

Vec2 RandomStream::InsideUnitCircle() {
    return InsideUnitBall<2>(*this);
}

Vec3 RandomStream::InsideUnitSphere() {
    return InsideUnitBall<3>(*this);
}

Vec3 RandomStream::OnUnitSphere() {
    return glm::normalize(InsideUnitSphere());
}

RandomStream& Random() {
    return *gameStream;
}

}  // namespace engine

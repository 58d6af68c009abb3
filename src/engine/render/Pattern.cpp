/*
 * Paints each picture as a function from a point to a coverage, with no state kept between calls.
 * PatternCoverage moves the point into -1..1 for the single figures, many of which work out a
 * signed distance, negative inside, and let Fill turn it into a soft edge. Masonry and ValueNoise
 * keep 0..1 and wrap their cells, so that opposite borders meet. Their random streams are seeded
 * by the cell, so a point gets the same value at every call.
 */
#include "engine/render/Pattern.h"

#include <array>

#include "engine/core/Random.h"

// Single figures are painted in -1..1 and stay clear of the border, so that they can share an
// atlas.

namespace engine {
namespace {

/// 1 inside a figure and 0 outside, from the signed distance to its outline.
float Fill(float distance, float softness = 0.025f) {
    // The outline itself gets one half, and the edge blends over `softness` to either side of it.
    return 1.0f - glm::smoothstep(-softness, softness, distance);
}

float Falloff(float distance) {
    return 1.0f - glm::smoothstep(0.0f, 0.96f, distance);
}

/// Folds the plane into half of one of `arms` equal wedges, whose middle runs along +y.
Vec2 Fold(Vec2 point, int arms) {
    // With x before y the angle counts from +y. Five arms give wedges of 72 degrees, folded to
    // 0..36.
    const float angle = PingPong(std::atan2(point.x, point.y), kPi / static_cast<float>(arms));
    return Vec2(std::sin(angle), std::cos(angle)) * glm::length(point);
}

// The clamp keeps the nearest point between the two ends. These must differ, as their squared
// distance is the divisor.
float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return glm::length(point - from -
                       along * Clamp01(glm::dot(point - from, along) / SqrLength(along)));
}

float Spark(Vec2 point) {
    const float rays = std::sqrt(std::abs(point.x)) + std::sqrt(std::abs(point.y));
    return std::max(Fill(rays - 0.88f, 0.09f), 0.5f * Falloff(glm::length(point) * 1.7f));
}

float Star(Vec2 point) {
    const Vec2 tip(0.0f, 0.9f);
    // One straight edge through the tip is enough, since Fold mirrors it into ten. It meets the
    // wedge's border at a radius of about 0.46, the star's inner corner.
    return Fill(glm::dot(Fold(point, 5) - tip, Normalized(Vec2(0.53f, 0.27f))));
}

float Puff(Vec2 point) {
    constexpr std::array<Vec3, 6> kLobes{{{0.0f, 0.0f, 0.55f},
                                          {-0.42f, 0.2f, 0.42f},
                                          {0.1f, 0.42f, 0.44f},
                                          {0.48f, 0.02f, 0.4f},
                                          {0.2f, -0.42f, 0.4f},
                                          {-0.34f, -0.34f, 0.4f}}};
    float distance = 1.0f;
    for (const Vec3& lobe : kLobes) {
        distance = std::min(distance, glm::length(point - Vec2(lobe)) - lobe.z);
    }
    return Fill(distance, 0.06f);
}

float Flame(Vec2 point) {
    const float height = InverseLerp(-0.35f, 0.9f, point.y);
    const float bend = 0.14f * std::sin(height * 5.0f) * height;
    // At height 1 the smoothstep gives 0.896, and 1.12 times that is just over 1, so the radius
    // closes to a tip.
    const float radius = 0.52f * (1.0f - glm::smoothstep(0.0f, 1.25f, height) * 1.12f);
    return Fill(glm::length(point - Vec2(bend, Lerp(-0.35f, 0.9f, height))) - radius, 0.06f);
}

float Snowflake(Vec2 point) {
    const Vec2 arm = Fold(point, 6);
    const float distance = std::min(DistanceToSegment(arm, {0.0f, 0.0f}, {0.0f, 0.85f}),
                                    DistanceToSegment(arm, {0.0f, 0.46f}, {0.22f, 0.66f}));
    return Fill(distance - 0.07f);
}

float Shard(Vec2 point) {
    const float outline = std::abs(point.x) + 0.42f * std::abs(point.y) - 0.39f;
    return Fill(outline) * (point.x > 0.0f ? 0.78f : 1.0f);
}

float Swirl(Vec2 point) {
    const float radius = glm::length(point);
    // Where atan2 jumps by a full turn, the factor of 3 makes it three full turns, so the sine
    // shows no seam.
    const float arms = std::sin(3.0f * std::atan2(point.y, point.x) + 9.0f * radius);
    return glm::smoothstep(-0.3f, 0.6f, arms) * Fill(radius - 0.7f, 0.25f);
}

/// Four rows of slabs in uneven shades, with joints between them.
float Masonry(Vec2 point, float slabsInRow, float stagger) {
    constexpr float kRows = 4.0f;
    const float row = std::floor(point.y * kRows);
    const float across = Repeat(point.x * slabsInRow + row * stagger, slabsInRow);
    const Vec2 within = glm::fract(Vec2(across, point.y * kRows));
    // Measures x in row heights too, so that upright and level joints are equally wide. Two slabs
    // in a row scale x by 2.
    const Vec2 toJoint = glm::min(within, 1.0f - within) * Vec2(kRows / slabsInRow, 1.0f);
    // Gives each slab its own seed while a row has at most four: slab 3 of row 2 gets 2 * 4 + 3 +
    // 1 = 12.
    RandomStream random(static_cast<std::uint64_t>(row * kRows + std::floor(across)) + 1);
    return Fill(0.035f - std::min(toJoint.x, toJoint.y), 0.02f) * random.Range(0.65f, 1.0f);
}

float ValueNoise(Vec2 point, int cells) {
    const Vec2 scaled = point * static_cast<float>(cells);
    const Vec2Int cell(scaled);
    const Vec2 blend = glm::smoothstep(0.0f, 1.0f, glm::fract(scaled));
    const auto corner = [&](int x, int y) {
        // The remainder makes the last cell share its far corners with the first: with 5 cells, x
        // = 0.9 lies in cell 4, whose right corner is 5 % 5 = 0.
        const int index = (cell.y + y) % cells * cells + (cell.x + x) % cells;
        return RandomStream(static_cast<std::uint64_t>(index + cells)).Value();
    };
    return Lerp(Lerp(corner(0, 0), corner(1, 0), blend.x),
                Lerp(corner(0, 1), corner(1, 1), blend.x), blend.y);
}

}  // namespace

float PatternCoverage(Pattern pattern, Vec2 point) {
    const Vec2 centered = point * 2.0f - 1.0f;
    const float radius = glm::length(centered);
    switch (pattern) {
        case Pattern::SoftDot:
            return Falloff(radius);
        case Pattern::Glow:
            return Clamp01(0.55f * Falloff(radius) + Fill(radius - 0.25f, 0.18f));
        case Pattern::Disc:
            return Fill(radius - 0.92f);
        case Pattern::Ring:
            return Fill(std::abs(radius - 0.84f) - 0.07f);
        case Pattern::Shockwave:
            return Fill(radius - 0.92f) * std::pow(InverseLerp(0.4f, 0.9f, radius), 3.0f);
        case Pattern::Spark:
            return Spark(centered);
        case Pattern::Star:
            return Star(centered);
        case Pattern::Puff:
            return Puff(centered);
        case Pattern::Flame:
            return Flame(centered);
        case Pattern::Snowflake:
            return Snowflake(centered);
        case Pattern::Shard:
            return Shard(centered);
        case Pattern::Swirl:
            return Swirl(centered);
        case Pattern::Square:
            return Fill(std::max(std::abs(centered.x), std::abs(centered.y)) - 0.92f);
        case Pattern::Beam:
            return Clamp01(1.4f * Falloff(std::abs(centered.y)));
        case Pattern::Checker:
            return centered.x * centered.y > 0.0f ? 1.0f : 0.0f;
        case Pattern::Tiles:
            return Masonry(point, 4.0f, 0.0f);
        case Pattern::Bricks:
            return Masonry(point, 2.0f, 0.5f);
        case Pattern::Stripes:
            // The pattern has a period of 1 in x + y, so a step across the whole picture lands on
            // the same phase.
            return Fill(PingPong(point.x + point.y, 0.5f) - 0.25f, 0.015f);
        case Pattern::Noise:
            return 0.65f * ValueNoise(point, 5) + 0.35f * ValueNoise(point, 13);
    }
    // Reached only by a value that is not one of the enumerators.
    return 0.0f;
}

}  // namespace engine

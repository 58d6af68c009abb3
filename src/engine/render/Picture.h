#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace engine {

/// A colour in four bytes, as textures and vertices store it.
struct Color32 {
    /// Channels are clamped to 0..1; not-a-number is 0.
    static Color32 From(Color color) {
        const auto byte = [](float value) {
            return static_cast<std::uint8_t>(value > 0.0f ? Clamp01(value) * 255.0f + 0.5f : 0.0f);
        };
        return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    bool operator==(const Color32&) const = default;

    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

/// Pixels in memory. (0, 0) is the bottom left one, and alpha is not premultiplied.
class Picture {
public:
    Picture() = default;
    explicit Picture(Vec2Int size, Color fill = kWhite);

    /// Throws a DataError when the bytes are no PNG.
    static Picture FromPng(std::string_view bytes);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Vec2Int Size() const { return _size; }

    // Both throw for a pixel outside the picture.
    Color Pixel(int x, int y) const { return _pixels[IndexOf(x, y)].ToColor(); }
    void SetPixel(int x, int y, Color color) { _pixels[IndexOf(x, y)] = Color32::From(color); }

    /// Row by row from the bottom.
    std::span<const Color32> Pixels() const { return _pixels; }
    std::span<Color32> Pixels() { return _pixels; }

private:
    std::size_t IndexOf(int x, int y) const;

    Vec2Int _size;
    std::vector<Color32> _pixels;
};

}  // namespace engine

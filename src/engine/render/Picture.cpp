/*
 * Keeps an image as rows of four-byte pixels from the bottom up and converts it from and to PNG,
 * flipping the rows both ways. The sized constructor is the gate for dimensions: FromPng goes
 * through it too, so the pixel count matches the size before anything is copied in.
 */
#include "engine/render/Picture.h"

#include <cstring>
#include <fstream>
#include <memory>

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "engine/core/Errors.h"

namespace engine {
namespace {

constexpr int kChannels = sizeof(Color32);
// Also keeps the int products of row and width in FlipRows from overflowing: 16384 * 16384 is
// about 268 million.
constexpr int kMaxSide = 16384;

/// A PNG starts with its top row.
void FlipRows(std::span<Color32> pixels, Vec2Int size) {
    // Stops at half the height, or the rows would be swapped back. Of 5 rows, 0 trades with 4 and
    // 1 with 3, and the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto row = pixels.begin() + y * size.x;
        std::swap_ranges(row, row + size.x, pixels.end() - (y + 1) * size.x);
    }
}

}  // namespace

Picture::Picture(Vec2Int size, Color fill) : _size(size) {
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kMaxSide) {
        throw std::invalid_argument(fmt::format("a picture cannot be {}x{}", size.x, size.y));
    }
    _pixels.assign(static_cast<std::size_t>(size.x) * size.y, Color32::From(fill));
}

Picture Picture::FromPng(std::string_view bytes) {
    Vec2Int size;
    // The deleter frees the decoder's memory also when the constructor below throws for the size.
    // Asking for kChannels makes every file arrive as four bytes a pixel.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                              static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels),
        &stbi_image_free);
    if (!decoded) {
        throw DataError(fmt::format("not a PNG: {}", stbi_failure_reason()));
    }
    Picture picture(size);
    std::memcpy(static_cast<void*>(picture._pixels.data()), decoded.get(),
                picture.Pixels().size_bytes());
    FlipRows(picture._pixels, size);
    return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
    std::vector<Color32> rows = _pixels;
    FlipRows(rows, _size);
    std::ofstream stream(file, std::ios::binary);
    const auto write = [](void* to, void* data, int size) {
        static_cast<std::ofstream*>(to)->write(static_cast<const char*>(data), size);
    };
    const bool encoded = stbi_write_png_to_func(write, &stream, _size.x, _size.y, kChannels,
                                                rows.data(), _size.x * kChannels) != 0;
    // The flush brings out a failure that buffering would hide until the stream closes. A file
    // that did not open fails here as well.
    if (!encoded || !stream.flush()) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

std::size_t Picture::IndexOf(int x, int y) const {
    // Each axis is tested by itself, since an x past the row's end would otherwise land in the
    // next row.
    if (x < 0 || y < 0 || x >= _size.x || y >= _size.y) {
        throw std::out_of_range(
            fmt::format("pixel ({}, {}) is outside {}x{}", x, y, _size.x, _size.y));
    }
    return static_cast<std::size_t>(y) * _size.x + x;
}

}  // namespace engine

/*
 * Reads and trims UTF-8 by code points, judging a byte by how many one bits it starts with.
 */
#include "engine/core/Utf8.h"

#include <bit>

namespace engine {
namespace {

bool IsContinuation(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte)) == 1;
}

}  // namespace

char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return U'?';
    }
    // Keeps the lead byte's payload: for a length of 3, the low four bits.
    char32_t code = lead & (0x7Fu >> length);
    for (int index = 1; index < length; ++index) {
        // The byte that breaks the sequence stays in the text and is read next as a start.
        if (text.empty() || !IsContinuation(text.front())) {
            return U'?';
        }
        code = (code << 6) | (static_cast<unsigned char>(text.front()) & 0x3Fu);
        text.remove_prefix(1);
    }
    return code;
}

void RemoveLastCodePoint(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
}

}  // namespace engine

#pragma once

namespace meta {

/// How full a bar is that stands at `value` of `whole`. A whole of 0 is reached from the start.
constexpr float Share(int value, int whole) {
    return whole == 0 ? 1.0f : static_cast<float>(value) / static_cast<float>(whole);
}

}  // namespace meta

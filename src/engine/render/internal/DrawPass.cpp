/*
 * Collects pass factories in the order they are added; a later AddDrawPass can invalidate a span
 * handed out before.
 */
#include "engine/render/internal/DrawPass.h"

#include "engine/core/Global.h"

namespace engine {
namespace {

Global<std::vector<DrawPassFactory>> factories;

}  // namespace

void AddDrawPass(DrawPassFactory make) {
    factories->push_back(make);
}

std::span<const DrawPassFactory> DrawPassFactories() {
    return *factories;
}

}  // namespace engine

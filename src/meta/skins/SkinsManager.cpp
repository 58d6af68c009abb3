/*
 * Hands out either hand's skin service from one shared pair, and finds a skin's index by asking
 * the service that matches the skin's own hand type.
 */
#include "meta/skins/SkinsManager.h"

#include <tuple>

namespace meta {
namespace {

struct Services {
    LeftHandSkinService left;
    RightHandSkinService right;
};

engine::Global<Services> services;

}  // namespace

void SkinsManager::Init() {
    // The dereference alone makes the pair, so its result is dropped.
    std::ignore = *services;
}

HandSkinService& SkinsManager::LeftHandSkinService() {
    return services->left;
}

HandSkinService& SkinsManager::RightHandSkinService() {
    return services->right;
}

HandSkinService& SkinsManager::ServiceOf(HandType hand) {
    return hand == HandType::Right ? RightHandSkinService() : LeftHandSkinService();
}

int SkinsManager::IndexOf(engine::Ref<HandSkinData> skin) {
    return ServiceOf(skin->Type).Config().GetSkinIndex(skin);
}

}  // namespace meta

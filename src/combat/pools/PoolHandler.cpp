#include "combat/pools/PoolHandler.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/Global.h"

namespace combat {

namespace {

engine::Global<std::map<std::string, std::shared_ptr<pool::BasePool>>> pools;
/// For each copy that Get handed out, by its object's instance id: one of `pools`.
engine::Global<std::map<int, pool::BasePool*>> inGame;

}  // namespace

void PoolHandler::RemovePool(const pool::BasePool& pool) {
    std::erase_if(*inGame, [&](const auto& entry) { return entry.second == &pool; });
    std::erase_if(*pools, [&](const auto& entry) { return entry.second.get() == &pool; });
}

void PoolHandler::RequireFree(const std::string& key) {
    if (pools->contains(key)) {
        throw std::invalid_argument("ERROR, KEY SETTED, POOLED CREATE BREAK");
    }
}

void PoolHandler::Add(const std::string& key, std::shared_ptr<pool::BasePool> pool) {
    pools->emplace(key, std::move(pool));
}

pool::BasePool& PoolHandler::PoolOf(const std::string& key) {
    const auto found = pools->find(key);
    if (found == pools->end()) {
        throw std::out_of_range("Pool key not found");
    }
    return *found->second;
}

pool::BasePool& PoolHandler::LenderOf(const engine::Component& copy) {
    const auto found = inGame->find(copy.GetObject().InstanceId());
    if (found == inGame->end()) {
        throw std::out_of_range(copy.Label() + " was not taken from a pool by its key");
    }
    return *found->second;
}

void PoolHandler::NoteTaken(const engine::Component& copy, pool::BasePool& pool) {
    // It can be listed still, when it went back through its pool and not through the handler.
    inGame->insert_or_assign(copy.GetObject().InstanceId(), &pool);
}

void PoolHandler::NoteReturned(const engine::Component& copy) {
    inGame->erase(copy.GetObject().InstanceId());
}

}  // namespace combat

/*
 * Answers a script's questions about the running game: where an object is, what text it shows,
 * what the preferences hold and how much is in use. FindObject and TouchPoint share one
 * depth-first search, Find over FindIn, and differ in the filter they pass; ShownText builds on
 * FindObject. Stats joins the engine's counts to a hash of the scene's transforms and the
 * preferences, so that two runs can be compared by one line. No state is kept between calls.
 */
#include "playtest/Inspection.h"

#include <span>

#include <malloc.h>

#include "engine/core/Census.h"
#include "engine/physics/Physics.h"
#include "engine/prefs/Preferences.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "engine/ui/Ui.h"
#include "foundation/events/EventManager.h"

namespace playtest {

using engine::Object;
using engine::Ref;
using engine::Transform;

namespace {

/// 64-bit FNV-1a.
class Hash {
public:
    void AddText(std::string_view text) { AddBytes(std::as_bytes(std::span(text))); }

    // A parent goes in before its children, so the order of siblings counts as well as their
    // placement. Names are left out: renaming an object leaves the hash as it was.
    void AddTree(const Transform& transform) {
        AddValue(transform.LocalPosition());
        AddValue(transform.LocalRotation());
        AddValue(transform.LocalScale());
        for (const Transform* child : transform.Children()) {
            AddTree(*child);
        }
    }

    std::uint64_t Value() const { return _value; }

private:
    template <class T>
    void AddValue(const T& value) {
        // The raw bytes are hashed, so values must match bit for bit: 0.0 and -0.0 are equal but
        // hash apart.
        AddBytes(std::as_bytes(std::span(&value, 1)));
    }

    void AddBytes(std::span<const std::byte> bytes) {
        for (const std::byte byte : bytes) {
            _value = (_value ^ std::to_integer<std::uint64_t>(byte)) * 0x100000001b3;
        }
    }

    std::uint64_t _value = 0xcbf29ce484222325;
};

std::uint64_t StateHash() {
    Hash hash;
    for (const Ref<Object>& root : engine::Scenes::Roots()) {
        hash.AddTree(root->GetTransform());
    }
    hash.AddText(AllPreferencesText());
    return hash.Value();
}

using Filter = bool (*)(const Object&);

// With "Menu/Play", an object named Menu uses up the first name, and Play is then sought at any
// depth below it. An object that does not match passes the path on to its children unchanged.
Ref<Object> FindIn(Object& object, std::string_view path, Filter accepts) {
    if (!object.IsActive()) {
        // Gives up the whole branch, children included.
        return nullptr;
    }
    const std::size_t slash = path.find('/');
    if (object.Name() == path.substr(0, slash)) {
        if (slash != std::string_view::npos) {
            // The path is this call's own copy, so the shorter one reaches the children but not
            // the siblings.
            path.remove_prefix(slash + 1);
        } else if (accepts(object)) {
            return object;
        }
    }
    for (const Transform* child : object.GetTransform().Children()) {
        if (const Ref<Object> found = FindIn(child->GetObject(), path, accepts)) {
            return found;
        }
    }
    return nullptr;
}

Ref<Object> Find(std::string_view path, Filter accepts) {
    for (const Ref<Object>& root : engine::Scenes::Roots()) {
        if (const Ref<Object> found = FindIn(*root, path, accepts)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Ref<Object> FindObject(std::string_view path) {
    return Find(path, [](const Object&) { return true; });
}

std::optional<engine::Vec2> TouchPoint(std::string_view path) {
    // An object of the right name that a touch cannot reach does not end the search; a later one
    // may still be found.
    const Ref<Object> object = Find(path, &engine::Ui::IsReachable);
    return object ? engine::Ui::ScreenCenter(*object) : std::nullopt;
}

std::string ShownText(std::string_view path) {
    const Ref<Object> object = FindObject(path);
    const std::optional<std::string> text = object ? engine::Ui::ShownText(*object) : std::nullopt;
    if (!text) {
        throw std::runtime_error(object ? "it shows no text" : "there is no such active object");
    }
    return *text;
}

std::string PreferenceText(std::string_view key) {
    const engine::Preferences::Values& values = engine::Preferences::All();
    const auto found = values.find(key);
    if (found == values.end()) {
        return "absent";
    }
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

std::string AllPreferencesText() {
    std::string text;
    for (const auto& [key, value] : engine::Preferences::All()) {
        text += fmt::format("{}={}\t", key, PreferenceText(key));
    }
    return text;
}

std::string Memory() {
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks are mapped outside the arenas and are missing from uordblks, so hblkhd is
    // added.
    return fmt::format(R"({{"managed":{},"heap":{}}})", engine::ManagedCount(),
                       heap.uordblks + heap.hblkhd);
}

std::string Stats(std::int64_t frames) {
    // The hash is a string of 16 digits because many JSON readers keep numbers as doubles, which
    // are exact only up to 2^53.
    return fmt::format(
        R"({{"frames":{},"objects":{},"bodies":{},"routines":{},"tweens":{},"subscriptions":{},)"
        R"("time_scale":{},"draw_calls":{},"hash":"{:016x}"}})",
        frames, engine::Scenes::ObjectCount(), engine::Physics::BodyCount(),
        engine::RunningRoutineCount(), engine::Tweens::Count(),
        foundation::EventManager::SubscriptionCount(), engine::Time::Scale(),
        engine::FrameRenderer::LastStats().drawCalls, StateHash());
}

}  // namespace playtest

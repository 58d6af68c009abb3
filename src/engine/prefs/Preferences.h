#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Integers, floats and texts by key, kept in the data folder from one run to the next.
///
/// Reads and writes touch memory only. All that a frame wrote is saved as one transaction at its
/// end; when that fails it is reported, kept and tried again. Any text is a key. A key holds one
/// kind at a time, and reading it as another gives the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static const Values& All();

    /// Saves what is not saved yet and waits until the disk has it. For whoever runs the engine,
    /// between frames, when the program may be ended without notice.
    static void Flush();
};

}  // namespace engine

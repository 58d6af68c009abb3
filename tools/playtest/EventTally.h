#pragma once

#include <map>
#include <string>
#include <string_view>

namespace playtest {

/// Counts the argument-less events of the bus, across restarts.
class EventTally {
public:
    /// To the bus of a new engine.
    void Listen();

    int Count(std::string_view name) const { return Find(name).count; }
    /// Whether, in this run of the engine, `later` was raised after `earlier` last was.
    bool CameAfter(std::string_view later, std::string_view earlier) const;
    /// Whether it was raised since this last said so.
    bool TakeRaised(const std::string& name);

private:
    struct Entry {
        int count = 0;
        int countWhenTaken = 0;
        int lastRaise = 0;  ///< Its place among all raises.
    };

    Entry Find(std::string_view name) const;
    void Notice(std::string_view name);

    std::map<std::string, Entry, std::less<>> _events;
    int _raises = 0;
};

}  // namespace playtest

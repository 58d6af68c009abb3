#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace foundation {

/// Values by name, never removed and never moved.
///
/// A name of up to 16 bytes, as nearly every event's is, is found by comparing numbers. That pays
/// for the owner check that a raise makes on each handler: see the benchmark EventRaise.
template <class Value>
class NameMap {
public:
    /// Null when there is none.
    Value* Find(std::string_view name) const { return _slots[Locate(name)].value.get(); }

    Value& FindOrAdd(std::string_view name) {
        if (Value* found = Find(name)) {
            return *found;
        }
        if (++_count * 4 > _slots.size()) {
            Grow();
        }
        Slot& slot = _slots[Locate(name)];
        slot = {Fingerprint(name), std::make_unique<Value>(), std::string(name)};
        return *slot.value;
    }

    /// In an order that nothing may depend on.
    template <class Visit>
    void ForEach(Visit visit) const {
        for (const Slot& slot : _slots) {
            if (slot.value) {
                visit(std::as_const(*slot.value));
            }
        }
    }

private:
    /// A name's length and the bytes at both its ends: all of it, unless it is long.
    struct Fingerprint {
        static constexpr std::size_t kEndSize = sizeof(std::uint64_t);

        Fingerprint() = default;
        explicit Fingerprint(std::string_view name) : length(name.size()) {
            if (length >= kEndSize) {
                std::memcpy(&head, name.data(), kEndSize);
                std::memcpy(&tail, name.data() + length - kEndSize, kEndSize);
                return;
            }
            for (const char byte : name) {
                head = head << 8 | static_cast<std::uint8_t>(byte);
            }
        }

        bool IsWholeName() const { return length <= 2 * kEndSize; }

        std::size_t Hash() const {
            constexpr std::uint64_t kScatter = 0x9e3779b97f4a7c15;
            const std::uint64_t ends = head * kScatter + tail;
            return static_cast<std::size_t>((ends ^ ends >> 32) * kScatter >> 32);
        }

        bool operator==(const Fingerprint&) const = default;

        std::uint64_t head = 0;
        std::uint64_t tail = 0;
        std::size_t length = 0;
    };

    struct Slot {
        Fingerprint fingerprint;
        std::unique_ptr<Value> value;  ///< Null in a free slot.
        std::string name;
    };

    /// The slot that holds the name, or the free one that would.
    [[gnu::always_inline]] std::size_t Locate(std::string_view name) const {
        const Fingerprint wanted(name);
        for (std::size_t probe = wanted.Hash();; ++probe) {
            const std::size_t index = probe & (_slots.size() - 1);
            const Slot& slot = _slots[index];
            if (!slot.value ||
                (slot.fingerprint == wanted && (wanted.IsWholeName() || slot.name == name))) {
                return index;
            }
        }
    }

    void Grow() {
        for (Slot& slot : std::exchange(_slots, std::vector<Slot>(2 * _slots.size()))) {
            if (slot.value) {
                const std::size_t index = Locate(slot.name);
                _slots[index] = std::move(slot);
            }
        }
    }

    /// A power of two, and at most a quarter full.
    std::vector<Slot> _slots = std::vector<Slot>(8);
    std::size_t _count = 0;
};

}  // namespace foundation

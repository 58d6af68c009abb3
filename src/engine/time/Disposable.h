#pragma once

#include <memory>
#include <vector>

namespace engine {

/// What a timer or a reactive property keeps for each subscriber.
struct Subscription {
    bool ended = false;
};

/// Ends one subscription. Dropping it leaves the subscription alone.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::weak_ptr<Subscription> subscription)
        : _subscription(std::move(subscription)) {}

    /// False when empty, disposed or run to its end.
    bool IsActive() const;
    /// Can be called at any time, any number of times.
    void Dispose() const;

private:
    std::weak_ptr<Subscription> _subscription;
};

/// Subscriptions that end together, at the latest when this group is destroyed.
class CompositeDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    ~CompositeDisposable() { Clear(); }

    void Add(Disposable disposable);
    /// Ends them all; the group can be filled again.
    void Clear();
    /// Ends them all, and whatever is added from now on.
    void Dispose();

private:
    std::vector<Disposable> _members;
    bool _disposed = false;
};

}  // namespace engine

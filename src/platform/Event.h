#pragma once
// A small multicast event whose subscribers are tied to an owner's lifetime.
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

template <typename... Args>
class Event {
public:
    Event() = default;
    // A copy (a container detaching) takes the subscribers that are still kept.
    Event(const Event& o) { copyFrom(o); }
    Event& operator=(const Event& o) {
        if (this != &o) {
            clear();
            copyFrom(o);
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() = default;

    void connect(QObject* owner, std::function<void(Args...)> fn) {
        // Each subscriber lives in its own block, so one added while raising
        // never moves the function that is running.
        subs_.push_back(std::make_unique<Sub>(Sub{owner, owner != nullptr, std::move(fn)}));
    }
    void disconnect(QObject* owner) {
        drop([owner](const Sub& s) { return s.owner.data() == owner; });
    }
    bool hasSubscribers() const {
        for (const auto& s : subs_)
            if (s->dropped == kKept && (!s->owned || s->owner)) return true;
        return false;
    }
    void clear() {
        drop([](const Sub&) { return true; });
    }
    // Every raise calls the subscribers there were when it began, in order, as
    // long as their owner lives: one added while raising is called from the
    // next raise on, one removed while raising still hears this raise.
    void operator()(Args... args) {
        if (raising_ == 0) compact();
        const std::uint64_t began = drops_;
        const std::size_t n = subs_.size();
        ++raising_;
        struct Done {
            Event* e;
            ~Done() {
                if (--e->raising_ == 0) e->compact();
            }
        } done{this};
        for (std::size_t i = 0; i < n; ++i) {
            Sub& s = *subs_[i];
            if (s.dropped < began) continue;
            if (!s.owned || s.owner) s.fn(args...);
        }
    }

private:
    static constexpr std::uint64_t kKept = std::numeric_limits<std::uint64_t>::max();
    struct Sub {
        QPointer<QObject> owner;
        bool owned;
        std::function<void(Args...)> fn;
        std::uint64_t dropped = kKept;  // when it was removed, counted in drops_
    };
    template <typename P>
    void drop(P which) {
        if (raising_ == 0) {
            std::erase_if(subs_, [&](const std::unique_ptr<Sub>& s) { return which(*s); });
            return;
        }
        // A raise is walking the list: mark now, erase once the last raise ends.
        for (auto& s : subs_)
            if (s->dropped == kKept && which(*s)) s->dropped = drops_;
        ++drops_;
    }
    void copyFrom(const Event& o) {
        for (const auto& s : o.subs_)
            if (s->dropped == kKept) subs_.push_back(std::make_unique<Sub>(Sub{s->owner, s->owned, s->fn}));
    }
    void compact() {
        std::erase_if(subs_,
                      [](const std::unique_ptr<Sub>& s) { return s->dropped != kKept || (s->owned && !s->owner); });
    }
    std::vector<std::unique_ptr<Sub>> subs_;
    std::uint64_t drops_ = 0;
    int raising_ = 0;
};

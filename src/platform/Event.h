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
    // A move takes the list; a raise under way stays with the event it began on.
    Event(Event&& o) noexcept : subs_(std::move(o.subs_)), drops_(o.drops_) {}
    Event& operator=(Event&& o) noexcept {
        subs_ = std::move(o.subs_);
        drops_ = o.drops_;
        return *this;
    }
    // A subscriber may destroy the event it hears (its owner going away): the
    // raises under way stop, and the outermost keeps the functions that are
    // still running until it returns.
    ~Event() {
        if (!frame_) return;
        Frame* f = frame_;
        for (; f->outer; f = f->outer) f->gone = true;
        f->gone = true;
        f->keep = std::move(subs_);
    }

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
        Frame frame{this};
        for (std::size_t i = 0; i < n; ++i) {
            Sub& s = *subs_[i];
            if (s.dropped < began) continue;
            if (!s.owned || s.owner) s.fn(args...);
            if (frame.gone) return;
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
    // One raise under way, on its stack; ends the raise's count unless the
    // event is gone.
    struct Frame {
        Event* e;
        Frame* outer = nullptr;
        bool gone = false;
        std::vector<std::unique_ptr<Sub>> keep;
        explicit Frame(Event* ev) : e(ev), outer(ev->frame_) { ev->frame_ = this; }
        ~Frame() {
            if (gone) return;
            e->frame_ = outer;
            if (--e->raising_ == 0) e->compact();
        }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;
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
    Frame* frame_ = nullptr;
};

#pragma once
// A small multicast event whose subscribers are tied to an owner's lifetime.
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

template <typename... Args>
class Event {
public:
    void connect(QObject* owner, std::function<void(Args...)> fn) {
        subs_.push_back({owner, owner != nullptr, std::move(fn)});
    }
    void disconnect(QObject* owner) {
        std::erase_if(subs_, [owner](const Sub& s) { return s.owner.data() == owner; });
    }
    bool hasSubscribers() const {
        for (const auto& s : subs_)
            if (!s.owned || s.owner) return true;
        return false;
    }
    void clear() { subs_.clear(); }
    // Subscribers added while raising are called from the next raise on.
    void operator()(Args... args) {
        std::erase_if(subs_, [](const Sub& s) { return s.owned && !s.owner; });
        auto snapshot = subs_;
        for (auto& s : snapshot)
            if (!s.owned || s.owner) s.fn(args...);
    }

private:
    struct Sub {
        QPointer<QObject> owner;
        bool owned;
        std::function<void(Args...)> fn;
    };
    std::vector<Sub> subs_;
};

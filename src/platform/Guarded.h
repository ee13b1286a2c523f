#pragma once
// A value set on one thread and read on others (listeners of a provider that
// reports from its own thread): every access copies under a lock.
#include <mutex>
#include <utility>

template <typename T>
class Guarded {
public:
    void set(T v) {
        std::lock_guard<std::mutex> g(m_);
        v_ = std::move(v);
    }
    T get() const {
        std::lock_guard<std::mutex> g(m_);
        return v_;
    }

private:
    mutable std::mutex m_;
    T v_{};
};

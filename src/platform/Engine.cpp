#include "platform/Engine.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {
// Frame steps of 1/60 s add up with rounding error; a wait is due within this.
constexpr double kEps = 1e-7;
constexpr double kPi = 3.14159265358979323846;

// The engine's lists hold their entries in id order (ids only grow), so an
// entry is found by halving.
// Counts a pass over one of the lists while it runs, exceptions included.
struct Pass {
    int& depth;
    explicit Pass(int& d) : depth(++d) {}
    ~Pass() { --depth; }
    Pass(const Pass&) = delete;
    Pass& operator=(const Pass&) = delete;
};

template <typename V>
auto byId(V& v, std::uint64_t id) -> decltype(v.data()) {
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const auto& e, std::uint64_t x) { return e.id < x; });
    return it != v.end() && it->id == id ? &*it : nullptr;
}
}  // namespace

// ---------------------------------------------------------------- routines
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        qCritical("routine ended by exception: %s", e.what());
    } catch (...) {
        qCritical("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (h_) h_.destroy();
        h_ = std::exchange(o.h_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (h_) h_.destroy();
}

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    auto& e = Engine::get();
    e.settle();
    p.wait = Routine::promise_type::Wait::GameTime;
    p.wakeAt = e.time_ + seconds;
    e.scheduled();
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    auto& e = Engine::get();
    e.settle();
    p.wait = Routine::promise_type::Wait::RealTime;
    p.wakeAt = e.realTime_ + seconds;
    e.scheduled();
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wait = Routine::promise_type::Wait::Frame;
    p.frame = Engine::get().frame_;
    Engine::get().scheduled();
}

// ---------------------------------------------------------------- easing
double applyEase(Ease e, double t) {
    t = std::clamp(t, 0.0, 1.0);
    constexpr double s = 1.70158;
    switch (e) {
        case Ease::Linear:
            return t;
        case Ease::OutBack: {
            const double u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutExpo:
            return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
        case Ease::InExpo:
            return t <= 0 ? 0 : std::pow(2, 10 * (t - 1));
        case Ease::Punch:
            // A decaying shake that leaves and returns to the start: 0 at both ends.
            return t >= 1 ? 0 : std::sin(t * kPi * 5) * (1 - t) * (1 - t);
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            return t < 0.5 ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2) / 2;
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1) / 2;
        case Ease::OutSine:
            return std::sin(t * kPi / 2);
    }
    return t;
}

// ---------------------------------------------------------------- tween handle
Tween& Tween::ease(Ease e) {
    if (s_) s_->ease = e;
    return *this;
}
Tween& Tween::delay(double seconds) {
    if (s_) s_->delay = seconds;
    return *this;
}
Tween& Tween::onUpdate(std::function<void(double)> fn) {
    if (s_) s_->update = std::move(fn);
    return *this;
}
Tween& Tween::onComplete(std::function<void()> fn) {
    if (s_) s_->complete = std::move(fn);
    return *this;
}
Tween& Tween::realTime(bool on) {
    if (s_) s_->real = on;
    return *this;
}
Tween& Tween::loops(int count) {
    if (s_) s_->loops = count;
    return *this;
}
void Tween::cancel() {
    if (s_) s_->done = true;
}
bool Tween::alive() const { return s_ && !s_->done && Engine::alive(s_->owner, s_->owned); }
std::uint64_t Tween::id() const { return s_ ? s_->id : 0; }

// ---------------------------------------------------------------- engine
Engine& Engine::get() {
    static Engine e;
    // Routines, delayed calls and tweens end with the application: none may
    // run or be torn down after the objects they name and Qt itself are gone.
    static const bool clearedWithTheApp = [] {
        qAddPostRoutine([] { Engine::get().reset(); });
        return true;
    }();
    (void)clearedWithTheApp;
    return e;
}

Engine::Engine() {}

std::size_t Engine::NameHash::operator()(const NameKey& k) const noexcept {
    return qHash(k.name) ^ (std::hash<const void*>{}(k.owner) * 0x9e3779b97f4a7c15ULL);
}

void Engine::unindex(NameIndex& index, const NameKey& key, std::uint64_t id) {
    auto it = index.find(key);
    if (it == index.end()) return;
    // Ids are handed out rising and kept in order: halve to the one, rather
    // than compare every id a name holds (a flood's moves pile up thousands).
    auto& ids = it->second;
    const auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at != ids.end() && *at == id) ids.erase(at);
    if (ids.empty()) index.erase(it);
}

void Engine::reset() {
    for (auto& r : routines_)
        if (r.h) r.h.destroy();
    routines_.clear();
    updates_.clear();
    calls_.clear();
    tweens_.clear();
    posted_.clear();
    callNames_.clear();
    routineNames_.clear();
    frame_ = 0;
    time_ = realTime_ = delta_ = realDelta_ = 0;
    scale_ = 1;
    asleep_ = wakeWanted_ = false;
}

double Engine::time() const { return asleep_ && wall_ ? time_ + (wall_() - sleptAt_) * scale_ : time_; }

double Engine::realTime() const { return asleep_ && wall_ ? realTime_ + (wall_() - sleptAt_) : realTime_; }

void Engine::setTimeScale(double s) {
    settle();
    scale_ = s;
    scheduled();
}

void Engine::settle() {
    if (!asleep_ || !wall_) return;
    const double w = wall_();
    const double d = std::max(0.0, w - sleptAt_);
    time_ += d * scale_;
    realTime_ += d;
    sleptAt_ = w;
}

void Engine::scheduled() {
    if (asleep_ && onWake_) onWake_();
}

void Engine::wake() {
    wakeWanted_ = true;
    scheduled();
}

void Engine::setDriver(std::function<double()> wall, std::function<void()> onWake) {
    if (asleep_) wakeUp();
    wall_ = std::move(wall);
    onWake_ = std::move(onWake);
}

void Engine::sleep() {
    if (!wall_) return;
    asleep_ = true;
    sleptAt_ = wall_();
}

double Engine::wakeUp() {
    settle();
    asleep_ = false;
    return sleptAt_;
}

Engine::Need Engine::need() const {
    using W = Routine::promise_type::Wait;
    Need n;
    const auto live = [](const QPointer<QObject>& o, bool owned) { return alive(o, owned); };
    n.frames = wakeWanted_ || !posted_.empty();
    for (const auto& u : updates_)
        if (!n.frames && u.fn && live(u.owner, u.owned)) n.frames = !u.wants || u.wants();
    for (const auto& t : tweens_)
        if (!n.frames && !t->done && live(t->owner, t->owned)) n.frames = true;
    const double inf = std::numeric_limits<double>::infinity();
    const double game = time(), real = realTime();
    // Real seconds until a game-time moment; a stopped game clock never gets there.
    const auto untilGame = [&](double at) { return scale_ > 0 ? (at - game) / scale_ : inf; };
    double due = inf;
    for (const auto& r : routines_) {
        if (n.frames) break;
        if (r.dead || !live(r.owner, r.owned) || !r.h) continue;
        const auto& p = r.h.promise();
        switch (p.wait) {
            case W::GameTime:
                due = std::min(due, untilGame(p.wakeAt));
                break;
            case W::RealTime:
                due = std::min(due, p.wakeAt - real);
                break;
            default:
                n.frames = true;
                break;
        }
    }
    for (const auto& c : calls_)
        if (!c.dead && live(c.owner, c.owned)) due = std::min(due, c.real ? c.due - real : untilGame(c.due));
    n.dueIn = n.frames ? 0 : std::max(0.0, due);
    return n;
}

void Engine::tick(double dt, double realDt) {
    if (dt < 0) dt = 0;
    if (realDt < 0) realDt = dt;
    // A tick from elsewhere while the driver sleeps (a test pumping by hand)
    // starts from now and leaves the driver's plan in place: what it schedules
    // still reaches the driver.
    settle();
    wakeWanted_ = false;
    ++frame_;
    realDelta_ = realDt;
    delta_ = dt * scale_;
    time_ += delta_;
    realTime_ += realDt;

    // Per-frame updates; ones added during the pass start next frame.
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n && i < updates_.size(); ++i) {
        if (!alive(updates_[i].owner, updates_[i].owned)) continue;
        auto fn = updates_[i].fn;  // the update may remove itself
        fn();
    }
    std::erase_if(updates_, [](const Update& u) { return !alive(u.owner, u.owned) || !u.fn; });

    runCalls();
    runRoutines();
    runTweens();
    runPosted();
}

void Engine::advance(double seconds, double step) {
    if (step <= 0) step = 1.0 / 60.0;
    double left = seconds;
    while (left > kEps) {
        const double d = std::min(step, left);
        tick(d);
        left -= d;
    }
}

std::uint64_t Engine::onUpdate(QObject* owner, std::function<void()> fn, std::function<bool()> wantsFrames) {
    const auto id = nextId_++;
    updates_.push_back({id, owner, owner != nullptr, std::move(fn), std::move(wantsFrames)});
    scheduled();
    return id;
}

void Engine::invoke(QObject* owner, const QString& name, double delay, std::function<void()> fn, bool realTime) {
    settle();
    const double now = realTime ? realTime_ : time_;
    const auto id = nextId_++;
    calls_.push_back({id, owner, owner != nullptr, name, now + std::max(0.0, delay), -1, realTime, std::move(fn)});
    calls_.back().key = owner;
    callNames_[{owner, name}].push_back(id);
    scheduled();
}

void Engine::invokeRepeating(QObject* owner, const QString& name, double delay, double interval,
                             std::function<void()> fn, bool realTime) {
    settle();
    const double now = realTime ? realTime_ : time_;
    const auto id = nextId_++;
    calls_.push_back({id, owner, owner != nullptr, name, now + std::max(0.0, delay), std::max(interval, 1e-4), realTime,
                      std::move(fn)});
    calls_.back().key = owner;
    callNames_[{owner, name}].push_back(id);
    scheduled();
}

void Engine::cancelInvoke(QObject* owner, const QString& name) {
    auto it = callNames_.find({owner, name});
    if (it == callNames_.end()) return;
    // The cancelled leave the index at once: a name cancelled and set again on
    // every event must not pile up dead entries to look through.
    std::erase_if(it->second, [&](std::uint64_t id) {
        auto* c = byId(calls_, id);
        if (c && c->owner.data() != owner) return false;
        if (c) c->dead = true;
        return true;
    });
    if (it->second.empty()) callNames_.erase(it);
}

void Engine::cancelInvokes(QObject* owner) {
    for (auto& c : calls_)
        if (c.owner.data() == owner) c.dead = true;
}

bool Engine::isInvoking(QObject* owner, const QString& name) const {
    auto it = callNames_.find({owner, name});
    if (it == callNames_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](std::uint64_t id) {
        const auto* c = byId(calls_, id);
        return c && !c->dead && alive(c->owner, c->owned) && c->owner.data() == owner;
    });
}

bool Engine::isInvoking(QObject* owner) const {
    return std::any_of(calls_.begin(), calls_.end(),
                       [&](const Call& c) { return !c.dead && alive(c.owner, c.owned) && c.owner.data() == owner; });
}

double Engine::dueIn(const QObject* owner, const QString& name) const {
    double best = std::numeric_limits<double>::infinity();
    auto it = callNames_.find({owner, name});
    if (it == callNames_.end()) return best;
    for (auto id : it->second) {
        const auto* c = byId(calls_, id);
        if (c && !c->dead && alive(c->owner, c->owned) && c->owner.data() == owner)
            best = std::min(best, c->due - (c->real ? realTime_ : time_));
    }
    return best;
}

void Engine::runCalls() {
    // Only calls due now and scheduled before this pass run; a call scheduled
    // from inside another runs on a later frame at the earliest.
    struct Due {
        double at;
        std::uint64_t id;
    };
    std::vector<Due> due;
    for (const auto& c : calls_) {
        const double now = c.real ? realTime_ : time_;
        if (!c.dead && c.due <= now + kEps) due.push_back({c.due, c.id});
    }
    std::sort(due.begin(), due.end(),
              [](const Due& a, const Due& b) { return a.at != b.at ? a.at < b.at : a.id < b.id; });
    {
        const Pass pass(callPass_);
        for (const auto& d : due) {
            auto* c = byId(calls_, d.id);
            if (!c || c->dead) continue;
            if (!alive(c->owner, c->owned)) {
                c->dead = true;
                continue;
            }
            auto fn = c->fn;
            if (c->interval < 0) c->dead = true;
            else c->due += c->interval;
            fn();  // may add or cancel calls: `c` is not used after this
        }
    }
    if (callPass_ > 0) return;
    std::erase_if(calls_, [this](const Call& c) {
        if (!c.dead && alive(c.owner, c.owned)) return false;
        unindex(callNames_, {c.key, c.name}, c.id);
        return true;
    });
}

std::uint64_t Engine::start(QObject* owner, Routine r, const QString& name) {
    auto h = r.release();
    if (!h) return 0;
    const auto id = nextId_++;
    routines_.push_back({id, owner, owner != nullptr, name, h});
    routines_.back().key = owner;
    routineNames_[{owner, name}].push_back(id);
    settle();
    // Run at once up to the first wait. Look the entry up again afterwards:
    // the routine may have started others.
    h.resume();
    if (h.done())
        if (auto* e = byId(routines_, id)) e->dead = true;
    scheduled();
    return id;
}

void Engine::stop(std::uint64_t id) {
    if (auto* r = byId(routines_, id)) r->dead = true;
}

void Engine::stop(QObject* owner, const QString& name) {
    auto it = routineNames_.find({owner, name});
    if (it == routineNames_.end()) return;
    std::erase_if(it->second, [&](std::uint64_t id) {
        auto* r = byId(routines_, id);
        if (r && r->owner.data() != owner) return false;
        if (r) r->dead = true;
        return true;
    });
    if (it->second.empty()) routineNames_.erase(it);
}

void Engine::stopAll(QObject* owner) {
    for (auto& r : routines_)
        if (r.owner.data() == owner) r.dead = true;
}

bool Engine::isRunning(std::uint64_t id) const {
    const auto* r = byId(routines_, id);
    return r && !r->dead && alive(r->owner, r->owned);
}

bool Engine::isRunning(QObject* owner, const QString& name) const {
    auto it = routineNames_.find({owner, name});
    if (it == routineNames_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [&](std::uint64_t id) {
        const auto* r = byId(routines_, id);
        return r && !r->dead && alive(r->owner, r->owned) && r->owner.data() == owner;
    });
}

bool Engine::ready(const Running& r) const {
    using W = Routine::promise_type::Wait;
    const auto& p = r.h.promise();
    switch (p.wait) {
        case W::None:
            return true;
        case W::GameTime:
            return time_ + kEps >= p.wakeAt;
        case W::RealTime:
            return realTime_ + kEps >= p.wakeAt;
        case W::Frame:
            return frame_ > p.frame;
        case W::Until:
            return !p.until || p.until();
    }
    return true;
}

void Engine::runRoutines() {
    // Routines started during this pass first run on the next. Entries are only
    // appended while the pass runs, so an index stays on its entry; the list may
    // move when one is appended, so the entry is read afresh after each resume.
    const std::size_t n = routines_.size();
    {
        const Pass pass(routinePass_);
        for (std::size_t i = 0; i < n && i < routines_.size(); ++i) {
            auto& r = routines_[i];
            const auto id = r.id;
            if (r.dead) continue;
            if (!alive(r.owner, r.owned)) {
                r.dead = true;
                continue;
            }
            if (!ready(r)) continue;
            auto h = r.h;
            h.promise().wait = Routine::promise_type::Wait::None;
            h.promise().until = nullptr;
            h.resume();
            if (h.done())
                if (auto* done = byId(routines_, id)) done->dead = true;
        }
    }
    if (routinePass_ > 0) return;
    std::erase_if(routines_, [this](Running& r) {
        if (r.dead || !alive(r.owner, r.owned)) {
            if (r.h) r.h.destroy();
            unindex(routineNames_, {r.key, r.name}, r.id);
            return true;
        }
        return false;
    });
}

Tween Engine::tween(QObject* owner, double from, double to, double duration) {
    auto s = std::make_shared<TweenState>();
    s->id = nextId_++;
    s->owner = owner;
    s->owned = owner != nullptr;
    s->from = from;
    s->to = to;
    s->duration = std::max(0.0, duration);
    tweens_.push_back(s);
    scheduled();
    return Tween(s);
}

void Engine::cancelTweens(QObject* owner) {
    for (auto& t : tweens_)
        if (t->owner.data() == owner) t->done = true;
}

bool Engine::isTweening(QObject* owner) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const std::shared_ptr<TweenState>& t) {
        return !t->done && alive(t->owner, t->owned) && t->owner.data() == owner;
    });
}

void Engine::runTweens() {
    // Tweens created during this pass start next frame. They are only appended
    // while it runs, so the entries it walks stay in place.
    const std::size_t n = tweens_.size();
    {
        const Pass pass(tweenPass_);
        for (std::size_t i = 0; i < n && i < tweens_.size(); ++i) {
            const auto t = tweens_[i];  // held: a callback may reset the engine
            if (t->done) continue;
            if (!alive(t->owner, t->owned)) {
                t->done = true;
                continue;
            }
            double dt = t->real ? realDelta_ : delta_;
            if (t->delay > 0) {
                t->delay -= dt;
                if (t->delay > kEps) continue;
                dt = -t->delay;  // what is left of this frame after the delay
                t->delay = 0;
            }
            t->elapsed += dt;
            // The summed frame times can stop a hair short of the duration: the
            // last frame still lands on the end, exactly, as its callers compare it.
            const bool ends = t->duration <= 0 || t->elapsed / t->duration >= 1.0 - 1e-12;
            const double p = ends ? 1.0 : t->elapsed / t->duration;
            const double k = applyEase(t->ease, p);
            const double v = ends && k == 1.0 ? t->to : t->from + (t->to - t->from) * k;
            if (t->update) {
                auto fn = t->update;
                fn(v);
            }
            if (t->done || !alive(t->owner, t->owned)) continue;  // cancelled from its own update
            if (ends) {
                if (t->loops < 0 || --t->loops > 0) {
                    t->elapsed = 0;
                    continue;
                }
                t->done = true;
                if (t->complete) {
                    auto fn = t->complete;
                    fn();
                }
            }
        }
    }
    if (tweenPass_ > 0) return;
    std::erase_if(tweens_, [](const std::shared_ptr<TweenState>& t) { return t->done; });
}

void Engine::post(std::function<void()> fn) {
    auto* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        posted_.push_back(std::move(fn));
        scheduled();
        return;
    }
    // From another thread: hand it to the main thread first, which queues it.
    QMetaObject::invokeMethod(
        app,
        [this, fn = std::move(fn)]() mutable {
            posted_.push_back(std::move(fn));
            scheduled();
        },
        Qt::QueuedConnection);
}

void Engine::runPosted() {
    auto work = std::move(posted_);
    posted_.clear();
    for (auto& fn : work) fn();
}

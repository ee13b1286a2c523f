#pragma once
// The engine clock. Every wait, delay, repeat, countdown and animation of the
// client runs here, so a test can step ten seconds of game time at once and the
// program drives the same code from a ~60 Hz frame timer.
//
// Ownership rule: every delayed call, per-frame update, routine and tween has an
// owner QObject. Once the owner is destroyed it never runs again.
//
// Routines are C++20 coroutines returning `Routine`. Write them as member
// functions or free functions taking their arguments by value; a coroutine
// lambda's captures die with the lambda object, so do not start one from a
// temporary lambda that captures.

#include <QObject>
#include <QPointer>
#include <QString>

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

class Engine;

// ---------------------------------------------------------------- routines
class Routine {
public:
    struct promise_type {
        enum class Wait { None, GameTime, RealTime, Frame, Until };
        Wait wait = Wait::None;
        double wakeAt = 0;
        std::uint64_t frame = 0;
        std::function<bool()> until;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle release() { return std::exchange(h_, {}); }

private:
    Handle h_;
};

// co_await WaitSeconds{1.5};  game time (scaled)
struct WaitSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// co_await WaitRealSeconds{0.5};  unscaled time
struct WaitRealSeconds {
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// co_await NextFrame{};
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// co_await WaitUntil{[&]{ return ready; }};  checked once per frame.
// GCC 12 destroys the temporaries of a co_await expression twice, so the
// predicate must be trivially destructible: capture raw pointers or
// references, and keep owned state (shared_ptr and the like) in named locals.
template <typename F>
struct WaitUntil {
    static_assert(std::is_trivially_destructible_v<F>,
                  "WaitUntil predicate must capture only pointers/references (GCC 12 co_await temporaries)");
    F pred;
    bool await_ready() { return pred(); }
    void await_suspend(Routine::Handle h) {
        auto& p = h.promise();
        p.wait = Routine::promise_type::Wait::Until;
        p.until = pred;
    }
    void await_resume() const noexcept {}
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;

// ---------------------------------------------------------------- tweens
enum class Ease { Linear, OutBack, InBack, OutExpo, InExpo, Punch, OutQuad, InQuad, InOutQuad, InOutSine, OutSine };
double applyEase(Ease e, double t);

struct TweenState;
// A handle on a running value tween; the builder calls return the same handle.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> s) : s_(std::move(s)) {}
    Tween& ease(Ease e);
    Tween& delay(double seconds);
    Tween& onUpdate(std::function<void(double)> fn);
    Tween& onComplete(std::function<void()> fn);
    Tween& realTime(bool on = true);  // ignore the time scale
    Tween& loops(int count);  // -1 forever; each loop restarts from `from`
    void cancel();
    bool alive() const;
    std::uint64_t id() const;

private:
    std::shared_ptr<TweenState> s_;
};

// ---------------------------------------------------------------- the clock
class Engine {
public:
    static Engine& get();

    // One frame: per-frame updates, due delayed calls, routines, tweens, then
    // work handed over with post().
    // `realDt` (when given) is the unscaled wall time of the frame, which may
    // exceed the bounded game step after a stall.
    void tick(double dt, double realDt = -1);
    // Test clock: advance by `seconds` in frames of `step`.
    void advance(double seconds, double step = 1.0 / 60.0);
    // Forget everything scheduled and start the clocks from zero (tests).
    void reset();

    double time() const;  // game time, seconds
    double realTime() const;  // unscaled time, seconds
    double deltaTime() const { return delta_; }
    void setTimeScale(double s);

    // Per-frame update, for as long as its owner lives. Without `wantsFrames`
    // the update keeps the clock running; with it, the clock may sleep while it
    // answers false, and the update runs in whatever frames are made anyway.
    // Such an update must call wake() when something it watches changes.
    std::uint64_t onUpdate(QObject* owner, std::function<void()> fn, std::function<bool()> wantsFrames = {});

    // Delayed calls by name, as the screens use them.
    void invoke(QObject* owner, const QString& name, double delay, std::function<void()> fn, bool realTime = false);
    void invokeRepeating(QObject* owner, const QString& name, double delay, double interval, std::function<void()> fn,
                         bool realTime = false);
    void cancelInvoke(QObject* owner, const QString& name);
    void cancelInvokes(QObject* owner);  // every name of the owner
    bool isInvoking(QObject* owner, const QString& name) const;
    bool isInvoking(QObject* owner) const;
    // Seconds, on its own clock, until the named call next runs; infinity when none is pending.
    double dueIn(const QObject* owner, const QString& name) const;

    // Routines: the coroutine runs at once up to its first wait.
    std::uint64_t start(QObject* owner, Routine r, const QString& name = {});
    void stop(std::uint64_t id);
    void stop(QObject* owner, const QString& name);
    void stopAll(QObject* owner);
    bool isRunning(std::uint64_t id) const;
    bool isRunning(QObject* owner, const QString& name) const;

    // Value tween from `from` to `to` over `duration` seconds of game time.
    Tween tween(QObject* owner, double from, double to, double duration);
    void cancelTweens(QObject* owner);
    bool isTweening(QObject* owner) const;

    // Run `fn` on the frame loop at the end of the next tick. Safe from any thread.
    void post(std::function<void()> fn);

    // ---- sleeping between frames (the program's frame driver; a test clock never sleeps)
    // Ask for one more frame soon: something outside the clock changed.
    void wake();
    // What the clock needs after a frame: frames at the frame rate, or nothing
    // until `dueIn` real seconds from now (infinity: until woken).
    struct Need {
        bool frames = false;
        double dueIn = 0;
    };
    Need need() const;
    // The driver: `wall` reads its clock in seconds; `onWake` is called when
    // something is scheduled while the clock sleeps. Empty functions detach it.
    void setDriver(std::function<double()> wall, std::function<void()> onWake);
    // The driver stopped its timer. Until wakeUp(), time() and realTime()
    // follow the wall clock, so what is scheduled meanwhile is due on time.
    void sleep();
    bool asleep() const { return asleep_; }
    // Brings the clocks up to the wall clock and ends the sleep; returns the wall time.
    double wakeUp();

private:
    Engine();
    struct Update {
        std::uint64_t id;
        QPointer<QObject> owner;
        bool owned;
        std::function<void()> fn;
        std::function<bool()> wants;  // empty: always
    };
    struct Call {
        std::uint64_t id;
        QPointer<QObject> owner;
        bool owned;
        QString name;
        double due;
        double interval;  // < 0: once
        bool real;
        std::function<void()> fn;
        bool dead = false;
        const QObject* key = nullptr;  // the owner as indexed by name, kept past its death
    };
    struct Running {
        std::uint64_t id;
        QPointer<QObject> owner;
        bool owned;
        QString name;
        Routine::Handle h;
        bool dead = false;
        const QObject* key = nullptr;  // the owner as indexed by name, kept past its death
    };
    static bool alive(const QPointer<QObject>& p, bool owned) { return !owned || !p.isNull(); }
    bool ready(const Running& r) const;
    void resume(Running& r);
    void runCalls();
    void runRoutines();
    void runTweens();
    void runPosted();
    // Calls and routines by (owner, name): ids of the entries still in their
    // list, so a lookup by name never walks every entry.
    struct NameKey {
        const QObject* owner;
        QString name;
        bool operator==(const NameKey&) const = default;
    };
    struct NameHash {
        std::size_t operator()(const NameKey& k) const noexcept;
    };
    using NameIndex = std::unordered_map<NameKey, std::vector<std::uint64_t>, NameHash>;
    static void unindex(NameIndex& index, const NameKey& key, std::uint64_t id);
    void settle();  // while asleep: fold the slept wall time into the clocks
    void scheduled();  // something was added: a sleeping driver re-plans

    std::uint64_t frame_ = 0;
    double time_ = 0, realTime_ = 0, delta_ = 0, realDelta_ = 0, scale_ = 1;
    std::uint64_t nextId_ = 1;
    std::vector<Update> updates_;
    std::vector<Call> calls_;
    std::vector<Running> routines_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    NameIndex callNames_, routineNames_;
    // Passes under way: a pass nested in another (a test ticking from inside a
    // call) leaves the lists in place for the outer one.
    int callPass_ = 0, routinePass_ = 0, tweenPass_ = 0;
    std::vector<std::function<void()>> posted_;
    std::function<double()> wall_;
    std::function<void()> onWake_;
    bool asleep_ = false, wakeWanted_ = false;
    double sleptAt_ = 0;

    friend struct WaitSeconds;
    friend struct WaitRealSeconds;
    friend struct NextFrame;
    friend class Tween;
};

struct TweenState {
    std::uint64_t id = 0;
    QPointer<QObject> owner;
    bool owned = false;
    double from = 0, to = 1, duration = 0, delay = 0, elapsed = 0;
    Ease ease = Ease::Linear;
    bool real = false;
    int loops = 1;
    bool done = false;
    std::function<void(double)> update;
    std::function<void()> complete;
};

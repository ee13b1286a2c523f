/*
 * Steps the one shared Engine through time by hand and checks which scheduled calls, coroutines,
 * tweens and posted work run, in what order, and when. `tick` runs a single frame of a given
 * length, while `advance` covers a stretch of time. Work is filed under an owner, usually a
 * Counter on the test's stack, so destroying the owner or cancelling by name, id or handle has to
 * drop it. A later group installs a fake driver to check what the engine asks for between frames
 * and how its clocks move while it sleeps. The last part raises Event objects whose subscribers
 * alter, re-raise or destroy the event they are hearing.
 */
#include <gtest/gtest.h>

#include <QObject>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Event.h"

namespace {
// The engine outlives each test body, so callbacks that capture locals by reference must have run
// or been dropped before the test returns.
Engine& E() { return Engine::get(); }

// It is a QObject so that it can own engine work. Its coroutines are member functions and reach
// `hits` through `this`, so resuming one after the counter is destroyed would write to freed
// memory.
struct Counter : QObject {
    int hits = 0;
    std::vector<double> stamps;
    // Waits before it counts: countdown(3, 0.5) leaves `hits` at 0 when started and raises it at
    // about 0.5, 1.0 and 1.5 s. With zero steps it ends without a hit.
    Routine countdown(int steps, double gap) {
        for (int i = 0; i < steps; ++i) {
            co_await WaitSeconds{gap};
            ++hits;
            stamps.push_back(Engine::get().time());
        }
    }
    // The flag is passed by pointer so that the test can change it while the routine is suspended;
    // it must stay alive until the routine ends or is stopped.
    Routine framesThenUntil(bool* flag) {
        co_await NextFrame{};
        ++hits;
        co_await WaitUntil{[flag] { return *flag; }};
        ++hits;
    }
    Routine realWait(double s) {
        co_await WaitRealSeconds{s};
        ++hits;
    }
};
}  // namespace

TEST(EngineInvoke, RunsOnceAfterDelayAndRepeatsUntilCancelled) {
    Counter c;
    int once = 0, rep = 0;
    E().invoke(&c, "once", 1.0, [&] { ++once; });
    E().invokeRepeating(&c, "rep", 0.5, 0.25, [&] { ++rep; });
    EXPECT_TRUE(E().isInvoking(&c, "once"));
    EXPECT_NEAR(E().dueIn(&c, "once"), 1.0, 1e-9);
    E().advance(0.99);
    EXPECT_EQ(once, 0);
    // dueIn gives the time left, not the delay asked for: 1.0 - 0.99 = 0.01. The next advance, to
    // 1.01, crosses the due time.
    EXPECT_NEAR(E().dueIn(&c, "once"), 0.01, 1e-9);
    E().advance(0.02);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(E().isInvoking(&c, "once"));
    // Infinity is the answer for a name with nothing scheduled, so a call that has run reads the
    // same as one that was cancelled.
    EXPECT_TRUE(std::isinf(E().dueIn(&c, "once")));
    EXPECT_EQ(rep, 3);  // 0.5, 0.75, 1.0
    // The clock stands at 1.01 and 1.25 - 1.01 = 0.24. Repeats are thus spaced from their due
    // times, not from the frame that ran them, and frame rounding does not add up.
    EXPECT_NEAR(E().dueIn(&c, "rep"), 0.24, 1e-9);  // the next one, at 1.25
    E().cancelInvoke(&c, "rep");
    EXPECT_FALSE(E().isInvoking(&c, "rep"));
    EXPECT_TRUE(std::isinf(E().dueIn(&c, "rep")));
    E().advance(2);
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(once, 1);
}

TEST(EngineInvoke, DestroyedOwnerNeverRuns) {
    // A local rather than the counter's own `hits`, so that it can still be read after the owner
    // is gone.
    int hits = 0;
    auto c = std::make_unique<Counter>();
    E().invoke(c.get(), "x", 0.1, [&] { ++hits; });
    E().invokeRepeating(c.get(), "y", 0, 0.1, [&] { ++hits; });
    // The id is kept because the owner can no longer serve as a lookup key after the reset. The
    // routine raises only the member `hits`, so isRunning(id) is what shows that it ended.
    auto id = E().start(c.get(), c->countdown(3, 0.1));
    E().tween(c.get(), 0, 1, 1).onUpdate([&](double) { ++hits; }).onComplete([&] { ++hits; });
    c.reset();
    E().advance(2);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(E().isRunning(id));
}

// "b" is due the moment it is scheduled, yet waits for the second tick. Without that rule a
// zero-delay call that schedules itself again would never let its frame end.
TEST(EngineInvoke, CallScheduledFromACallRunsNoEarlierThanNextFrame) {
    Counter c;
    std::vector<int> order;
    E().invoke(&c, "a", 0, [&] {
        order.push_back(1);
        E().invoke(&c, "b", 0, [&] { order.push_back(2); });
    });
    E().tick(0.016);
    EXPECT_EQ(order, std::vector<int>{1});
    E().tick(0.016);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(EngineInvoke, RealTimeCallsIgnoreTimeScale) {
    Counter c;
    int game = 0, real = 0;
    E().setTimeScale(0);
    E().invoke(&c, "g", 1, [&] { ++game; });
    // The trailing `true` puts this call on the real clock. At time scale 0 the 1.1 s advance
    // moves only that clock, so "r" runs and "g" still has its full second to go.
    E().invoke(
        &c, "r", 1, [&] { ++real; }, true);
    E().advance(1.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    EXPECT_NEAR(E().dueIn(&c, "g"), 1.0, 1e-9);  // its clock stands still
}

TEST(EngineRoutine, WaitsInGameTimeAndStopsByName) {
    Counter c;
    E().start(&c, c.countdown(5, 1.0), "count");
    EXPECT_EQ(c.hits, 0);
    E().advance(3.0);
    EXPECT_EQ(c.hits, 3);
    ASSERT_EQ(c.stamps.size(), 3u);
    // The stamp is absolute game time, so the comparison with 3.0 relies on the clock standing at
    // 0 when the routine started. The tolerance is one frame of 1/60 s, since a wait can only end
    // on a frame.
    EXPECT_NEAR(c.stamps[2], 3.0, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(E().isRunning(&c, "count"));
    // Two of the five steps are still to come, and the 5 s advance below would be long enough for
    // both.
    E().stop(&c, "count");
    E().advance(5);
    EXPECT_EQ(c.hits, 3);
    EXPECT_FALSE(E().isRunning(&c, "count"));
}

TEST(EngineRoutine, NextFrameUntilAndRealTime) {
    Counter c;
    bool flag = false;
    E().start(&c, c.framesThenUntil(&flag));
    EXPECT_EQ(c.hits, 0);
    E().tick(0.01);
    EXPECT_EQ(c.hits, 1);
    // The condition is false in every frame of this second, so the routine stays where it is.
    // Setting the flag does nothing by itself; the following tick notices it.
    E().advance(1);
    EXPECT_EQ(c.hits, 1);
    flag = true;
    E().tick(0.01);
    EXPECT_EQ(c.hits, 2);

    Counter r;
    // At half speed 1.01 real seconds are only 0.505 game seconds, so a wait on the game clock
    // would still be pending at the check.
    E().setTimeScale(0.5);
    E().start(&r, r.realWait(1.0));
    E().advance(1.01);
    EXPECT_EQ(r.hits, 1);
}

// The counter is destroyed after two of ten steps. No assertion can look at it afterwards, so a
// wrongly resumed routine would show as a crash or a memory checker's report; SUCCEED only marks
// that the end was reached.
TEST(EngineRoutine, OwnerDestroyedMidRoutineEndsIt) {
    auto c = std::make_unique<Counter>();
    Counter* raw = c.get();
    E().start(raw, raw->countdown(10, 0.5));
    E().advance(1.01);
    EXPECT_EQ(raw->hits, 2);
    c.reset();
    E().advance(5);  // must not touch the destroyed counter
    SUCCEED();
}

TEST(EngineTween, EasesReachTheirEndsAndCallBack) {
    struct Case {
        Ease e;
        double mid;  // value at t = 0.5 for 0 -> 1
    };
    // The back eases overshoot, so their midpoints lie outside 0 to 1, and each In value mirrors
    // its Out value: 1 - 1.0876975 = -0.0876975. The exponential midpoints are 2^-5 = 0.03125 and
    // 1 - 2^-5 = 0.96875.
    const Case cases[] = {{Ease::Linear, 0.5},
                          {Ease::OutBack, 1.0876975},
                          {Ease::InBack, -0.0876975},
                          {Ease::OutExpo, 0.96875},
                          {Ease::InExpo, 0.03125}};
    for (const auto& k : cases) {
        EXPECT_NEAR(applyEase(k.e, 0.5), k.mid, 1e-6) << int(k.e);
        // The looser tolerance at the start admits an exponential curve that begins at 2^-10,
        // about 0.00098, instead of exactly 0.
        EXPECT_NEAR(applyEase(k.e, 0), 0, 1e-3) << int(k.e);
        EXPECT_NEAR(applyEase(k.e, 1), 1, 1e-9) << int(k.e);
    }
    // Punch goes out and returns to 0, so it cannot share the table, where each ease has to end at
    // 1.
    EXPECT_NEAR(applyEase(Ease::Punch, 0), 0, 1e-9);
    EXPECT_NEAR(applyEase(Ease::Punch, 1), 0, 1e-9);
    EXPECT_GT(applyEase(Ease::Punch, 0.1), 0.5);

    Counter c;
    double last = -1;
    int done = 0;
    E().tween(&c, 10, 20, 1.0).delay(0.5).onUpdate([&](double v) { last = v; }).onComplete([&] { ++done; });
    E().advance(0.5);
    // Holds whether the delayed tween has made no update yet (`last` is still -1) or has just
    // reported its start value, 10.
    EXPECT_LT(last, 10.0001);
    E().advance(0.5);
    // Half of the 1 s run has passed after the delay: 10 + 10 * 0.5 = 15. The value moves 10 units
    // a second, so one 1/60 s frame is worth about 0.17, within the 0.2 allowed.
    EXPECT_NEAR(last, 15, 0.2);
    EXPECT_TRUE(E().isTweening(&c));
    E().advance(0.6);
    EXPECT_DOUBLE_EQ(last, 20);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(E().isTweening(&c));

    // Frame times summing to a hair under the duration still end on the end value, exactly:
    // callers compare it (a fade that has ended paints opaque).
    double end = 0;
    E().tween(&c, 0, 1, 0.25).onUpdate([&](double v) { end = v; });
    // Fifteen frames of 1/60 s come to 0.25 s give or take rounding; running to 0.3 s leaves room
    // for the closing update whichever side the sum falls on.
    E().advance(0.3, 1.0 / 60);
    EXPECT_EQ(end, 1.0);
}

TEST(EngineTween, CancelStopsWithoutCompletion) {
    Counter c;
    int done = 0, updates = 0;
    auto t = E().tween(&c, 0, 1, 1).onUpdate([&](double) { ++updates; }).onComplete([&] { ++done; });
    E().advance(0.25);
    t.cancel();
    // Counted after the cancel, so the check does not depend on how many frames the first 0.25 s
    // took.
    const int seen = updates;
    E().advance(2);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.alive());
}

TEST(EnginePost, PostedWorkRunsAtTheEndOfTheNextFrame) {
    Counter c;
    std::vector<int> order;
    // Posted before the call is scheduled but expected after it, so the order comes from the place
    // in the frame and not from the order of registration.
    E().post([&] { order.push_back(2); });
    E().invoke(&c, "first", 0, [&] { order.push_back(1); });
    EXPECT_TRUE(order.empty());
    E().tick(0.016);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

namespace {
// A driver stand-in: a wall clock the test moves, and a count of re-plans.
struct SleepyDriver {
    // Starts well away from 0 so that a clock copied from the wall, instead of advanced by the
    // difference, would be noticed.
    double wall = 100;
    int wakes = 0;
    SleepyDriver() {
        E().setDriver([this] { return wall; }, [this] { ++wakes; });
    }
    // The callbacks hold `this` and the engine lives on, so they must be taken out before the
    // driver's storage goes.
    ~SleepyDriver() { E().setDriver({}, {}); }
};
}  // namespace

TEST(EngineSleep, NeedsFramesOnlyForContinuousWork) {
    Counter c;
    bool watching = false;
    // The second function tells whether this update needs frames. While it returns false, the
    // registered update alone does not keep the engine busy.
    E().onUpdate(
        &c, [] {}, [&] { return watching; });
    EXPECT_FALSE(E().need().frames);
    EXPECT_TRUE(std::isinf(E().need().dueIn));

    E().invoke(&c, "later", 2.0, [] {});
    E().start(&c, c.realWait(0.5));
    EXPECT_FALSE(E().need().frames);
    // The nearest of the pending times wins, across both clocks: 0.5 s of real waiting against 2.0
    // s for "later".
    EXPECT_NEAR(E().need().dueIn, 0.5, 1e-9);
    E().setTimeScale(0);  // a stopped game clock never brings the game-time call
    E().stopAll(&c);
    E().tick(0);
    EXPECT_TRUE(std::isinf(E().need().dueIn));
    E().setTimeScale(2);
    EXPECT_NEAR(E().need().dueIn, 1.0, 1e-9);  // 2 s of game time at double speed

    struct Case {
        const char* what;
        std::function<void()> add;
    };
    const std::vector<Case> cases{
        {"update that wants frames", [&] { watching = true; }},
        {"tween", [&] { E().tween(&c, 0, 1, 1); }},
        {"routine waiting a frame", [&] { E().start(&c, c.framesThenUntil(&watching)); }},
        {"posted work", [&] { E().post([] {}); }},
        {"wake", [&] { E().wake(); }},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        k.add();
        EXPECT_TRUE(E().need().frames);
        watching = false;
        E().cancelTweens(&c);
        E().stopAll(&c);
        // Posted work and a wake request are not undone by the cancels above; this frame uses them
        // up. Its zero length keeps "later" from coming any closer, and that call alone needs no
        // frames.
        E().tick(0);
        EXPECT_FALSE(E().need().frames);
    }
    E().reset();
}

TEST(EngineSleep, AsleepTheClocksFollowTheWallAndWhatIsScheduledIsDueOnTime) {
    // Declared before the counter and so destroyed after it: the driver's callbacks are still
    // valid while the counter goes away.
    SleepyDriver d;
    Counter c;
    int ran = 0;
    E().tick(0.016);
    E().sleep();
    d.wall += 5;  // five seconds of sleep, then a tap schedules a call for 1 s later
    EXPECT_NEAR(E().time(), 0.016 + 5, 1e-9);
    EXPECT_NEAR(E().realTime(), 0.016 + 5, 1e-9);
    E().invoke(&c, "tap", 1.0, [&] { ++ran; });
    // Scheduling while asleep has to call the driver's wake function, since it may have planned
    // its next frame without this call. The tween below does so again.
    EXPECT_EQ(d.wakes, 1);
    EXPECT_NEAR(E().need().dueIn, 1.0, 1e-9);
    // A tween started while asleep begins from where it is, not from the last frame.
    double seen = -1;
    E().tween(&c, 0, 10, 10).onUpdate([&](double v) { seen = v; });
    EXPECT_EQ(d.wakes, 2);
    d.wall += 0.5;
    EXPECT_NEAR(E().wakeUp(), d.wall, 1e-9);
    E().tick(0);
    // The tween moves one unit a second, so measuring from the last frame would give 5.5. The 0.5
    // s between its start and the wake-up is not counted either.
    EXPECT_NEAR(seen, 0, 1e-9);
    EXPECT_EQ(ran, 0);
    // The scheduled call does count time asleep: 0.5 s before the wake-up and 0.5 s in this frame
    // make up its 1 s delay.
    E().tick(0.5);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(E().asleep());
    E().reset();
}

TEST(EngineBookkeeping, CancelAndStopDuringAPassTakeEffectAtOnce) {
    E().reset();
    Counter c, other;
    std::vector<std::string> ran;
    // Both due in the same frame: the first cancels the second, which must not run.
    E().invoke(&c, "first", 0.5, [&] {
        ran.push_back("first");
        E().cancelInvoke(&c, "second");
        E().stop(&other, "walk");
    });
    E().invoke(&c, "second", 0.5, [&] { ran.push_back("second"); });
    E().start(&other, other.countdown(3, 0.5), "walk");
    // Both calls and the routine's first wait are due at 0.5. That `other` gets no hit requires
    // calls to run before waits are resumed within a frame.
    E().advance(0.51);
    EXPECT_EQ(ran, std::vector<std::string>{"first"});
    EXPECT_EQ(other.hits, 0);  // stopped by the call before its own wait ended
    EXPECT_FALSE(E().isRunning(&other, "walk"));
    EXPECT_FALSE(E().isInvoking(&c, "second"));
    // The names are free again for new entries.
    E().invoke(&c, "second", 0.1, [&] { ran.push_back("again"); });
    E().start(&other, other.countdown(1, 0.1), "walk");
    EXPECT_TRUE(E().isInvoking(&c, "second"));
    EXPECT_TRUE(E().isRunning(&other, "walk"));
    E().advance(0.2);
    EXPECT_EQ(ran.back(), "again");
    EXPECT_EQ(other.hits, 1);
}

TEST(EngineBookkeeping, LookupsByNameAndIdSurviveManyEntriesComingAndGoing) {
    E().reset();
    Counter a, b;
    std::vector<std::uint64_t> ids;
    for (int i = 0; i < 200; ++i) {
        // Odd rounds belong to `a` and even ones to `b`, with names "0" to "6" and delays of 0.1
        // to 0.5 s. The routines all belong to `a` and share three names, so only the id tells
        // them apart.
        E().invoke(i % 2 ? &a : &b, QString::number(i % 7), 0.1 * (i % 5 + 1), [] {});
        ids.push_back(E().start(&a, a.countdown(1, 0.1 * (i % 4 + 1)), QString::number(i % 3)));
    }
    E().cancelInvoke(&a, "3");
    EXPECT_FALSE(E().isInvoking(&a, "3"));
    EXPECT_TRUE(E().isInvoking(&b, "3"));  // the same name under another owner stays
    for (std::size_t i = 0; i < ids.size(); i += 2) E().stop(ids[i]);
    EXPECT_FALSE(E().isRunning(ids[0]));
    EXPECT_TRUE(E().isRunning(ids[1]));
    // ids[1] waits 0.1 * (1 % 4 + 1) = 0.2 s and is over by now; ids[3] waits 0.4 s. The "4" entry
    // of `b` made in round 4 is due at 0.1 * (4 % 5 + 1) = 0.5 s.
    E().advance(0.25);  // some ran and left, the rest are still in their lists
    EXPECT_FALSE(E().isRunning(ids[1]));  // waited 0.1 s
    EXPECT_TRUE(E().isRunning(ids[3]));  // waits 0.4 s
    EXPECT_TRUE(E().isInvoking(&b, "4"));
    E().stopAll(&a);
    E().cancelInvokes(&b);
    E().cancelInvokes(&a);
    for (int n = 0; n < 7; ++n) {
        EXPECT_FALSE(E().isInvoking(&a, QString::number(n)));
        EXPECT_FALSE(E().isInvoking(&b, QString::number(n)));
        EXPECT_FALSE(E().isRunning(&a, QString::number(n)));
    }
    EXPECT_FALSE(E().isRunning(ids[3]));
    // An owner destroyed with named entries: another owner reuses the name.
    auto gone = std::make_unique<Counter>();
    E().invoke(gone.get(), "tick", 0.1, [] {});
    E().start(gone.get(), gone->countdown(2, 0.1), "tick");
    gone.reset();
    int hits = 0;
    // A null owner is a key of its own: it finds this call but not the routine that the destroyed
    // counter had under the same name.
    E().invoke(nullptr, "tick", 0.1, [&] { ++hits; });
    EXPECT_TRUE(E().isInvoking(nullptr, "tick"));
    EXPECT_FALSE(E().isRunning(nullptr, "tick"));
    E().advance(0.2);
    EXPECT_EQ(hits, 1);
}

TEST(EngineBookkeeping, ATickFromInsideACallOrUpdateKeepsTheOuterPassWhole) {
    E().reset();
    Counter c;
    int inner = 0, after = 0, tweened = 0;
    E().invoke(&c, "inner", 0.0, [&] { ++inner; });
    // The nested tick may reach "after" before the outer pass does; whichever gets there first,
    // the call must run exactly once.
    E().invoke(&c, "outer", 0.0, [&] { E().tick(0.1); });
    E().invoke(&c, "after", 0.0, [&] { ++after; });
    E().tween(&c, 0, 1, 0.05).onUpdate([&](double) {
        ++tweened;
        // Only the first update ticks again, otherwise each update would start another frame
        // without end. That nested frame gives the second update, hence at least 2 below.
        if (tweened == 1) E().tick(0.01);
    });
    E().tick(0.01);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(after, 1);
    EXPECT_GE(tweened, 2);
    EXPECT_FALSE(E().isInvoking(&c));
    E().advance(1);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(after, 1);
    EXPECT_FALSE(E().isTweening(&c));
}

TEST(EventRaise, SubscribersChangedDuringARaise) {
    // Subscriber "a" runs first and changes the list; each case says who hears
    // the raise under way and who hears the next one.
    struct Case {
        const char* what;
        // The owners come as unique_ptr references so that a case can destroy one in the middle of
        // a raise.
        std::function<void(Event<int>&, std::unique_ptr<QObject>& a, std::unique_ptr<QObject>& b,
                           std::vector<std::string>& log)>
            act;
        std::vector<std::string> first, second;
    };
    const std::vector<Case> cases = {
        {"a removes itself", [](auto& ev, auto& a, auto&, auto&) { ev.disconnect(a.get()); }, {"a", "b"}, {"b"}},
        {"a removes b, who still hears this raise",
         [](auto& ev, auto&, auto& b, auto&) { ev.disconnect(b.get()); },
         {"a", "b"},
         {"a"}},
        {"a destroys b's owner", [](auto&, auto&, auto& b, auto&) { b.reset(); }, {"a"}, {"a"}},
        {"a adds c, heard from the next raise",
         [](auto& ev, auto&, auto&, auto& log) { ev.connect(nullptr, [&log](int) { log.push_back("c"); }); },
         {"a", "b"},
         {"a", "b", "c"}},
        {"a clears", [](auto& ev, auto&, auto&, auto&) { ev.clear(); }, {"a", "b"}, {}},
        {"a adds c and raises again inside",
         [](auto& ev, auto&, auto&, auto& log) {
             // The outer raise logs "a", then the inner one logs "a", "b" and the new "c"; back
             // outside only "b" follows, because "c" joined after the outer raise began.
             ev.connect(nullptr, [&log](int) { log.push_back("c"); });
             ev(2);
         },
         {"a", "a", "b", "c", "b"},
         {"a", "b", "c"}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        Event<int> ev;
        auto a = std::make_unique<QObject>();
        auto b = std::make_unique<QObject>();
        std::vector<std::string> log;
        bool acted = false;
        const std::string name = "a";  // read after the change: the running function must stay whole
        ev.connect(a.get(), [&, name](int) {
            log.push_back(name);
            // The exchange lets the change happen once per case, so neither a nested raise nor the
            // second ev(1) alters the list again.
            if (!std::exchange(acted, true)) k.act(ev, a, b, log);
        });
        ev.connect(b.get(), [&log](int) { log.push_back("b"); });
        ev(1);
        EXPECT_EQ(log, k.first);
        log.clear();
        ev(1);
        EXPECT_EQ(log, k.second);
        EXPECT_EQ(ev.hasSubscribers(), !k.second.empty());
    }
}

TEST(EventRaise, ACopyTakesTheKeptSubscribers) {
    Event<int> ev;
    QObject a, b;
    int heardA = 0, heardB = 0;
    ev.connect(&a, [&](int v) { heardA += v; });
    ev.connect(&b, [&](int v) { heardB += v; });
    ev.disconnect(&b);
    // The copy must leave out the disconnected `b`. Both lists' functions add to the same
    // `heardA`, which therefore goes to 3 and, after the original is cleared, to 4.
    Event<int> copy = ev;
    copy(3);
    EXPECT_EQ(heardA, 3);
    EXPECT_EQ(heardB, 0);
    ev.clear();
    copy(1);  // the copy keeps its own list
    EXPECT_EQ(heardA, 4);
    EXPECT_FALSE(ev.hasSubscribers());
}

TEST(EventRaise, ASubscriberMayDestroyTheEventItHears) {
    // Once plain, once from a raise nested in another.
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "nested" : "plain");
        auto ev = std::make_unique<Event<int>>();
        std::vector<std::string> log;
        const std::string name = "a";
        ev->connect(nullptr, [&, name](int depth) {
            // In the nested run depth 0 raises again, and the inner call destroys the event and
            // logs "a". The outer call then logs "a back" with the event already gone, and neither
            // raise may go on to "b".
            if (nested && depth == 0) {
                (*ev)(1);
                log.push_back(name + " back");
                return;
            }
            ev.reset();
            log.push_back(name);  // its own captures outlive the event
        });
        ev->connect(nullptr, [&log](int) { log.push_back("b"); });
        (*ev)(0);
        EXPECT_FALSE(ev);
        const std::vector<std::string> want =
            nested ? std::vector<std::string>{"a", "a back"} : std::vector<std::string>{"a"};
        EXPECT_EQ(log, want);
    }
}

TEST(EngineBookkeeping, ANameSetAndCancelledOverAndOverKeepsOnlyTheLast) {
    E().reset();
    Counter c;
    int calls = 0;
    // The first round finds nothing to cancel or stop, which must do no harm. The last schedules
    // at 1.0 + 499 * 0.001 = 1.499 s.
    for (int i = 0; i < 500; ++i) {
        E().cancelInvoke(&c, "turn");
        E().invoke(&c, "turn", 1.0 + i * 0.001, [&] { ++calls; });
        E().stop(&c, "walk");
        E().start(&c, c.countdown(1, 0.5), "walk");
    }
    EXPECT_NEAR(E().dueIn(&c, "turn"), 1.499, 1e-9);
    EXPECT_TRUE(E().isRunning(&c, "walk"));
    // Two seconds pass the due time of all 500 calls and waits, so one that survived its cancel or
    // stop would push a count above 1.
    E().advance(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(c.hits, 1);
    EXPECT_FALSE(E().isInvoking(&c, "turn"));
}

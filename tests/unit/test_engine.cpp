#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "platform/Engine.h"

namespace {
Engine& E() { return Engine::get(); }

struct Counter : QObject {
    int hits = 0;
    std::vector<double> stamps;
    Routine countdown(int steps, double gap) {
        for (int i = 0; i < steps; ++i) {
            co_await WaitSeconds{gap};
            ++hits;
            stamps.push_back(Engine::get().time());
        }
    }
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
    E().advance(0.99);
    EXPECT_EQ(once, 0);
    E().advance(0.02);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(E().isInvoking(&c, "once"));
    EXPECT_EQ(rep, 3);  // 0.5, 0.75, 1.0
    E().cancelInvoke(&c, "rep");
    EXPECT_FALSE(E().isInvoking(&c, "rep"));
    E().advance(2);
    EXPECT_EQ(rep, 3);
    EXPECT_EQ(once, 1);
}

TEST(EngineInvoke, DestroyedOwnerNeverRuns) {
    int hits = 0;
    auto c = std::make_unique<Counter>();
    E().invoke(c.get(), "x", 0.1, [&] { ++hits; });
    E().invokeRepeating(c.get(), "y", 0, 0.1, [&] { ++hits; });
    auto id = E().start(c.get(), c->countdown(3, 0.1));
    E().tween(c.get(), 0, 1, 1).onUpdate([&](double) { ++hits; }).onComplete([&] { ++hits; });
    c.reset();
    E().advance(2);
    EXPECT_EQ(hits, 0);
    EXPECT_FALSE(E().isRunning(id));
}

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
    E().invoke(&c, "r", 1, [&] { ++real; }, true);
    E().advance(1.1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
}

TEST(EngineRoutine, WaitsInGameTimeAndStopsByName) {
    Counter c;
    E().start(&c, c.countdown(5, 1.0), "count");
    EXPECT_EQ(c.hits, 0);
    E().advance(3.0);
    EXPECT_EQ(c.hits, 3);
    ASSERT_EQ(c.stamps.size(), 3u);
    EXPECT_NEAR(c.stamps[2], 3.0, 1.0 / 60 + 1e-6);
    EXPECT_TRUE(E().isRunning(&c, "count"));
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
    E().advance(1);
    EXPECT_EQ(c.hits, 1);
    flag = true;
    E().tick(0.01);
    EXPECT_EQ(c.hits, 2);

    Counter r;
    E().setTimeScale(0.5);
    E().start(&r, r.realWait(1.0));
    E().advance(1.01);
    EXPECT_EQ(r.hits, 1);
}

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
    const Case cases[] = {{Ease::Linear, 0.5}, {Ease::OutBack, 1.0876975}, {Ease::InBack, -0.0876975},
                          {Ease::OutExpo, 0.96875}, {Ease::InExpo, 0.03125}};
    for (const auto& k : cases) {
        EXPECT_NEAR(applyEase(k.e, 0.5), k.mid, 1e-6) << int(k.e);
        EXPECT_NEAR(applyEase(k.e, 0), 0, 1e-3) << int(k.e);
        EXPECT_NEAR(applyEase(k.e, 1), 1, 1e-9) << int(k.e);
    }
    EXPECT_NEAR(applyEase(Ease::Punch, 0), 0, 1e-9);
    EXPECT_NEAR(applyEase(Ease::Punch, 1), 0, 1e-9);
    EXPECT_GT(applyEase(Ease::Punch, 0.1), 0.5);

    Counter c;
    double last = -1;
    int done = 0;
    E().tween(&c, 10, 20, 1.0).delay(0.5).onUpdate([&](double v) { last = v; }).onComplete([&] { ++done; });
    E().advance(0.5);
    EXPECT_LT(last, 10.0001);
    E().advance(0.5);
    EXPECT_NEAR(last, 15, 0.2);
    EXPECT_TRUE(E().isTweening(&c));
    E().advance(0.6);
    EXPECT_DOUBLE_EQ(last, 20);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(E().isTweening(&c));
}

TEST(EngineTween, CancelStopsWithoutCompletion) {
    Counter c;
    int done = 0, updates = 0;
    auto t = E().tween(&c, 0, 1, 1).onUpdate([&](double) { ++updates; }).onComplete([&] { ++done; });
    E().advance(0.25);
    t.cancel();
    const int seen = updates;
    E().advance(2);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(t.alive());
}

TEST(EnginePost, PostedWorkRunsAtTheEndOfTheNextFrame) {
    Counter c;
    std::vector<int> order;
    E().post([&] { order.push_back(2); });
    E().invoke(&c, "first", 0, [&] { order.push_back(1); });
    EXPECT_TRUE(order.empty());
    E().tick(0.016);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

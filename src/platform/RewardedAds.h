#pragma once
// The rewarded-video provider. On a phone this is the ads SDK; on the desktop
// a stand-in plays a short countdown in place of the video. Either may report
// from another thread: the core hands every report to the main thread itself.
#include <QString>
#include <atomic>
#include <functional>
#include "platform/Guarded.h"

class RewardedAdProvider {
public:
    struct Listener {
        // The viewer earned the reward (amount and type as the network names them).
        std::function<void(double amount, const QString& type)> earned;
        // The video closed, earned or not.
        std::function<void()> closed;
        // A requested video is ready to show.
        std::function<void()> loaded;
    };
    virtual ~RewardedAdProvider() = default;
    virtual void setListener(Listener listener) = 0;
    // Ask for one video; `loaded` follows when it is ready.
    virtual void load() = 0;
    virtual bool isLoaded() const = 0;
    // Show the loaded video (only called while isLoaded()).
    virtual void show() = 0;
    // The other kinds a network may serve; none on the desktop.
    virtual bool showInterstitial() { return false; }
    virtual void showBanner(int /*position*/) {}
    virtual void setBannerVisible(bool /*visible*/) {}
};

// Test double: a script decides what the next video does. Reports can be made
// from any thread, as an SDK does.
class ScriptedRewardedAds : public RewardedAdProvider {
public:
    enum class Outcome { Completed, Aborted };
    std::atomic<bool> loadedNow{false};
    std::atomic<int> loads{0}, shows{0};
    Outcome next = Outcome::Completed;
    // Report the show's outcome at once from show() (else the test calls finish()).
    bool finishOnShow = true;

    void setListener(Listener l) override { l_.set(std::move(l)); }
    void load() override { ++loads; }
    bool isLoaded() const override { return loadedNow; }
    void show() override {
        ++shows;
        loadedNow = false;
        if (finishOnShow) finish();
    }
    std::atomic<int> interstitials{0}, banners{0};
    bool showInterstitial() override {
        ++interstitials;
        return true;
    }
    void showBanner(int) override { ++banners; }
    // A requested video becomes ready.
    void makeLoaded() {
        loadedNow = true;
        Listener l = listener();
        if (l.loaded) l.loaded();
    }
    // The video on screen ends with the scripted outcome.
    void finish() {
        Listener l = listener();
        if (next == Outcome::Completed && l.earned) l.earned(10, "coins");
        if (l.closed) l.closed();
    }

private:
    Listener listener() { return l_.get(); }
    Guarded<Listener> l_;
};

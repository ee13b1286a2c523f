#pragma once
// The ad network. On a phone this is the ads SDK; on the desktop a stand-in
// plays a short countdown in place of a rewarded video and logs, for the other
// kinds, what a real network would have shown. Either may report from another
// thread: the core hands every report to the main thread itself.
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <utility>
#include <vector>

#include "platform/Guarded.h"

// What every load asks the network for.
struct AdRequest {
    QString unitId;
    QStringList keywords;
    std::vector<std::pair<QString, QString>> extras;
};

class RewardedAdProvider {
public:
    struct Listener {
        // The viewer earned the reward (amount and type as the network names them).
        std::function<void(double amount, const QString& type)> earned;
        // The video closed, earned or not.
        std::function<void()> closed;
        // A requested video is ready to show.
        std::function<void()> loaded;
        // The interstitial on screen closed.
        std::function<void()> interstitialClosed;
        // App-open ads: loaded, or not (with the network's reason); on screen; closed; could not show.
        std::function<void()> appOpenLoaded;
        std::function<void(const QString& reason)> appOpenLoadFailed;
        std::function<void()> appOpenPresented;
        std::function<void()> appOpenDismissed;
        std::function<void(const QString& reason)> appOpenPresentFailed;
    };
    virtual ~RewardedAdProvider() = default;
    virtual void setListener(Listener listener) = 0;
    // Ask for one video; `loaded` follows when it is ready.
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    // Show the loaded video (only called while isLoaded()).
    virtual void show() = 0;

    // Interstitials: a new load replaces the one before.
    virtual void loadInterstitial(const AdRequest&) {}
    virtual bool interstitialLoaded() const { return false; }
    virtual void showInterstitial() {}
    // A standard-size banner at a position; a new request replaces the one before.
    virtual void requestBanner(const AdRequest&, int /*position*/) {}
    virtual void setBannerVisible(bool /*visible*/) {}
    virtual void destroyBanner() {}
    // App-open ads (landscape-left).
    virtual void loadAppOpen(const AdRequest&) {}
    virtual void showAppOpen() {}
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
    // Every request made, of every kind, in order: "rewarded", "interstitial", "banner", "appOpen".
    std::vector<std::pair<QString, AdRequest>> requests;

    void setListener(Listener l) override { l_.set(std::move(l)); }
    void load(const AdRequest& r) override {
        ++loads;
        requests.emplace_back("rewarded", r);
    }
    bool isLoaded() const override { return loadedNow; }
    void show() override {
        ++shows;
        loadedNow = false;
        if (finishOnShow) finish();
    }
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

    // Interstitials.
    std::atomic<bool> interstitialReady{false};
    std::atomic<int> interstitials{0};
    void loadInterstitial(const AdRequest& r) override {
        interstitialReady = false;
        requests.emplace_back("interstitial", r);
    }
    bool interstitialLoaded() const override { return interstitialReady; }
    void showInterstitial() override {
        ++interstitials;
        interstitialReady = false;
    }
    void closeInterstitial() {
        Listener l = listener();
        if (l.interstitialClosed) l.interstitialClosed();
    }

    // Banners.
    int bannerPosition = -1, bannerDestroys = 0;
    bool bannerVisible = false;
    void requestBanner(const AdRequest& r, int position) override {
        requests.emplace_back("banner", r);
        bannerPosition = position;
        bannerVisible = true;
    }
    void setBannerVisible(bool v) override { bannerVisible = v; }
    void destroyBanner() override {
        ++bannerDestroys;
        bannerPosition = -1;
        bannerVisible = false;
    }

    // App-open ads: the test says how a load and a show end.
    std::atomic<int> appOpenShows{0};
    void loadAppOpen(const AdRequest& r) override { requests.emplace_back("appOpen", r); }
    void showAppOpen() override { ++appOpenShows; }
    void appOpenLoads(bool ok, const QString& reason = {}) {
        Listener l = listener();
        if (ok && l.appOpenLoaded) l.appOpenLoaded();
        if (!ok && l.appOpenLoadFailed) l.appOpenLoadFailed(reason);
    }
    void appOpenShown(bool ok, const QString& reason = {}) {
        Listener l = listener();
        if (ok && l.appOpenPresented) l.appOpenPresented();
        if (!ok && l.appOpenPresentFailed) l.appOpenPresentFailed(reason);
    }
    void appOpenCloses() {
        Listener l = listener();
        if (l.appOpenDismissed) l.appOpenDismissed();
    }
    int requestsOf(const QString& kind) const {
        int n = 0;
        for (const auto& r : requests) n += r.first == kind;
        return n;
    }

private:
    Listener listener() { return l_.get(); }
    Guarded<Listener> l_;
};

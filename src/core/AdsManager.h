#pragma once
// Rewarded videos for free chips and diamonds, and the kinds of ad no screen
// shows yet (interstitials, banners, app-open ads). `AdsManager` is what screens
// call; `AdNetwork` owns the network, keeps one video and one interstitial
// loaded and hands every earned reward to the main thread on the next frame.
// The amount and the request belong to the screen that asked; this only says
// "a reward was earned".
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/RewardedAds.h"

using OnRewardedVideoCOMPLETE = std::function<void()>;

class AdNetwork : public QObject {
    Q_OBJECT
public:
    // Not owned when a test passes its provider; the desktop stand-in otherwise.
    // The units and the test request come from the settings file.
    explicit AdNetwork(QObject* parent = nullptr, RewardedAdProvider* provider = nullptr);
    ~AdNetwork() override;

    // The first frame: choose the units, ask for an interstitial and a video.
    void start();
    // False (and a new request) when no video is loaded; else shows it.
    bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE cb);
    bool isRewardAdLoaded() const;
    // Shows a loaded interstitial (true), else asks for one (false).
    bool ShowInterstitial();
    // A new banner at a position, replacing the one before.
    void RequestBanner(int position);
    void ShowBanner(int position);
    void BannerVisibility(bool visible);
    void Destroybanner();
    // App-open ads: nothing in the program asks for the first one.
    void LoadOpenAppAd();
    void ShowOpenAppAd();

    // The request every load makes: with isTesting, the test keyword and extras.
    AdRequest request(const QString& unitId) const;

    OnRewardedVideoCOMPLETE onRewardComplete;
    std::atomic<bool> rewardFinish{false};
    RewardedAdProvider* provider() const { return provider_; }

    bool isTesting = false;
    QString openAppUnitId, bannerUnitId, interstitialUnitId, rewardUnitId;
    bool isShowingAd = false;
    bool appOpenLoaded = false;
    // When the app last went to the background and how long it stayed there.
    QDateTime lastMinimize;
    double minimizedSeconds = 0;
    // The wall clock (tests set their own).
    std::function<QDateTime()> now;

private:
    void requestRewarded();
    void requestInterstitial();
    void handOver();
    void onPause(bool paused);

    std::unique_ptr<RewardedAdProvider> owned_;
    RewardedAdProvider* provider_ = nullptr;
};

class AdsManager : public QObject {
    Q_OBJECT
public:
    static inline QPointer<AdsManager> Inst;
    explicit AdsManager(QObject* parent = nullptr, RewardedAdProvider* provider = nullptr);

    // Set by the screen that asks for a video, before showRewardAd().
    OnRewardedVideoCOMPLETE onRewardComplete;
    void showRewardAd();
    void OnReward_CompleteCallback();
    // A manager exists and a video is loaded.
    static bool isRewardAdAvailable();
    // The "ADS" preference ("YES" by default) gates interstitials and banners only.
    static bool isAdsVisible();
    void showInterstitialAd();
    void ADMOB_ShowBanner(int position);
    // Shows or hides the banner; `destroy` removes it instead.
    void ADMOB_BannerVisibility(bool isVisible, bool destroy);

    AdNetwork* _network = nullptr;
};

#pragma once
// Rewarded videos for free chips and diamonds. `AdsManager` is what screens
// call; `AdmobAdManagar` owns the provider, keeps one video loaded and hands
// every earned reward to the main thread on the next frame. The amount and the
// request belong to the screen that asked; this only says "a reward was earned".
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/RewardedAds.h"

using OnRewardedVideoCOMPLETE = std::function<void()>;

class AdmobAdManagar : public QObject {
    Q_OBJECT
public:
    // Not owned when a test passes its provider; the desktop stand-in otherwise.
    explicit AdmobAdManagar(QObject* parent = nullptr, RewardedAdProvider* provider = nullptr);
    ~AdmobAdManagar() override;

    // Requests the first video (the first frame).
    void start();
    // False (and a new request) when no video is loaded; else shows it.
    bool ShowRewardBasedVideo(OnRewardedVideoCOMPLETE cb);
    bool isAdmob_RewardAdLoaded() const;
    // Interstitials and banners, where the network serves them (not the desktop).
    bool ShowInterstial();
    void ShowBanner(int position);
    void BannerVisibility(bool visible);

    OnRewardedVideoCOMPLETE onRewardCompletCallback;
    std::atomic<bool> rewardFinish{false};
    RewardedAdProvider* provider() const { return provider_; }

private:
    void requestRewarded();
    void handOver();

    std::unique_ptr<RewardedAdProvider> owned_;
    RewardedAdProvider* provider_ = nullptr;
};

class AdsManager : public QObject {
    Q_OBJECT
public:
    static inline QPointer<AdsManager> Inst;
    explicit AdsManager(QObject* parent = nullptr, RewardedAdProvider* provider = nullptr);

    // Set by the screen that asks for a video, before showRewardAd().
    OnRewardedVideoCOMPLETE onRewardCompletCallback;
    void showRewardAd();
    void OnReward_CompleteCallback();
    // A manager exists and a video is loaded.
    static bool isRewardAdAvailable();
    // The "ADS" preference ("YES" by default) gates interstitials and banners only.
    static bool isAdsVisible();
    void showInterstitialAd();
    void ADMOB_ShowBanner(int position);
    void ADMOB_BannerVisibility(bool isVisible, bool destroy);

    AdmobAdManagar* _admob_manager = nullptr;
};

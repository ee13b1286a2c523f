/*
 * Passes ad calls from AdsManager through AdNetwork to one provider, whose answers come back
 * through a Listener of callbacks. When no provider is passed in, AdNetwork creates the desktop
 * one defined here, which simulates ads with Engine timers and log lines. The callbacks AdNetwork
 * installs post their work to the engine and, apart from the atomic reward flag, change its state
 * only there. An earned reward travels from that flag to handOver(), then to the callback stored
 * by ShowRewardBasedVideo() and on to AdsManager::onRewardComplete. Requests carry unit ids only
 * once start() has read the settings.
 */
#include "core/AdsManager.h"

#include <QDebug>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/MainWindow.h"
#include "core/Theme.h"
#include "platform/AppSettings.h"
#include "platform/Engine.h"
#include "platform/Prefs.h"

// Only the desktop provider logs here; AdNetwork uses plain qInfo(), so filtering this category
// does not silence the network's event lines.
Q_LOGGING_CATEGORY(lcAds, "kestrow.ads")

namespace {
// The desktop's stand-in for a video network: a video is "loaded" a moment
// after it is asked for, and showing it covers the window with a short
// countdown that earns the reward at its end; closing it early earns nothing.
class DesktopRewardedAd : public QObject, public RewardedAdProvider {
public:
    static constexpr double kLoadSeconds = 1.0;
    static constexpr int kVideoSeconds = 5;

    void setListener(Listener l) override { l_ = std::move(l); }
    void load(const AdRequest& r) override {
        // A loaded video or a load still waiting makes this a no-op, so repeated requests lead to
        // one loaded report.
        if (loaded_ || Engine::get().isInvoking(this, "load")) return;
        qCInfo(lcAds).noquote() << "a rewarded video would be asked for" << describe(r);
        Engine::get().invoke(
            this, "load", kLoadSeconds,
            [this] {
                // Set before the listener is told, so a listener that asks isLoaded() at once sees
                // true.
                loaded_ = true;
                if (l_.loaded) l_.loaded();
            },
            true);
    }
    bool isLoaded() const override { return loaded_; }
    void show() override {
        // The video is used up as soon as it is shown. Were the flag left set, the request that
        // follows closing would find a video still loaded and ask for nothing.
        loaded_ = false;
        QWidget* layer = MainWindow::alertLayer();
        if (!layer) {
            // With no layer to cover, the video counts as watched: earned and closed are both
            // reported before show() returns.
            finish(true);
            return;
        }
        auto* cover = new VideoCover(layer, this);
        cover->setGeometry(layer->rect());
        cover->show();
        cover->raise();
        cover_ = cover;
        // The cover starts at 5; the one-second ticks show 4, 3, 2 and 1, and the fifth brings
        // left_ to 0 and pays the reward.
        left_ = kVideoSeconds;
        cover->setLeft(left_);
        Engine::get().invokeRepeating(
            this, "count", 1.0, 1.0,
            [this] {
                if (--left_ > 0) {
                    // cover_ becomes null if the window destroys the cover along with its layer.
                    // The countdown then runs on without it and still ends in the reward.
                    if (cover_) static_cast<VideoCover*>(cover_.data())->setLeft(left_);
                    return;
                }
                finish(true);
            },
            true);
    }
    void skip() { finish(false); }

    // The kinds the desktop does not show: each says what a network would have done.
    void loadInterstitial(const AdRequest& r) override {
        // Unlike load(), a new request discards an interstitial that is already loaded; none is
        // available again until the timer fires.
        interstitial_ = false;
        qCInfo(lcAds).noquote() << "an interstitial would be asked for" << describe(r);
        Engine::get().invoke(
            this, "interstitial", kLoadSeconds, [this] { interstitial_ = true; }, true);
    }
    bool interstitialLoaded() const override { return interstitial_; }
    void showInterstitial() override {
        interstitial_ = false;
        qCInfo(lcAds) << "an interstitial would cover the window now; the desktop closes it at once";
        // The closure runs later, when this provider may be gone, so it holds a QPointer and tests
        // it instead of using a bare this.
        QPointer<DesktopRewardedAd> self(this);
        Engine::get().post([self] {
            if (self && self->l_.interstitialClosed) self->l_.interstitialClosed();
        });
    }
    void requestBanner(const AdRequest& r, int position) override {
        qCInfo(lcAds).noquote() << QString("a banner would show at position %1").arg(position) << describe(r);
    }
    void setBannerVisible(bool visible) override {
        qCInfo(lcAds) << (visible ? "the banner would show" : "the banner would hide");
    }
    void destroyBanner() override { qCInfo(lcAds) << "the banner would be removed"; }
    void loadAppOpen(const AdRequest& r) override {
        qCInfo(lcAds).noquote() << "an app-open ad (landscape-left) would be asked for" << describe(r);
        // No flag is kept here for app-open ads: AdNetwork remembers the report in its own
        // appOpenLoaded.
        Engine::get().invoke(
            this, "appOpen", kLoadSeconds,
            [this] {
                if (l_.appOpenLoaded) l_.appOpenLoaded();
            },
            true);
    }
    void showAppOpen() override {
        qCInfo(lcAds) << "an app-open ad would cover the window now; the desktop closes it at once";
        QPointer<DesktopRewardedAd> self(this);
        Engine::get().post([self] {
            // Presented must come before dismissed: AdNetwork raises isShowingAd on the first and
            // clears it on the second, and in the other order it would stay raised and block later
            // app-open ads. self is tested again because the first callback may destroy the
            // provider.
            if (self && self->l_.appOpenPresented) self->l_.appOpenPresented();
            if (self && self->l_.appOpenDismissed) self->l_.appOpenDismissed();
        });
    }

private:
    static QString describe(const AdRequest& r) {
        // Unit "u1" with keywords "a" and "b" and an extra k=v reads "(unit u1, keywords a b,
        // k=v)"; an empty unit reads "none".
        QString out = "(unit " + (r.unitId.isEmpty() ? QString("none") : r.unitId);
        if (!r.keywords.isEmpty()) out += ", keywords " + r.keywords.join(' ');
        for (const auto& [k, v] : r.extras) out += ", " + k + "=" + v;
        return out + ")";
    }
    bool interstitial_ = false;

    // A child of the alert layer, so Qt deletes it with the layer if finish() has not removed it
    // sooner. It keeps no time itself: the ad pushes the seconds in through setLeft(), and the
    // close button calls back into skip().
    class VideoCover : public QWidget {
    public:
        VideoCover(QWidget* parent, DesktopRewardedAd* ad) : QWidget(parent) {
            setObjectName("DesktopRewardedAd");
            setAttribute(Qt::WA_StyledBackground);
            auto* l = new QVBoxLayout(this);
            l->addStretch(2);
            auto* title = Theme::plainLabel(QObject::tr("Sponsored video"), this, Theme::Text::OnDark);
            title->setFont(Theme::font(26, true));
            title->setAlignment(Qt::AlignCenter);
            l->addWidget(title);
            text_ = Theme::plainLabel({}, this, Theme::Text::OnDark);
            text_->setAlignment(Qt::AlignCenter);
            l->addWidget(text_);
            l->addStretch(1);
            auto* close = Theme::button(QObject::tr("Close without reward"), this, Theme::Button::Secondary);
            close->setObjectName("skip");
            QObject::connect(close, &QPushButton::clicked, this, [ad] { ad->skip(); });
            l->addWidget(close, 0, Qt::AlignHCenter);
            l->addStretch(1);
        }
        void setLeft(int s) { Theme::setPlain(text_, QObject::tr("Your reward in %1 s").arg(s)); }

    protected:
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            QLinearGradient g(0, 0, 0, height());
            g.setColorAt(0, QColor(0x14, 0x1a, 0x3a));
            g.setColorAt(1, QColor(0x05, 0x06, 0x12));
            p.fillRect(rect(), g);
        }
        void mousePressEvent(QMouseEvent*) override {}  // the video takes every tap

    private:
        QLabel* text_ = nullptr;
    };

    // Both endings meet here. The countdown is cancelled first so that no later tick can finish
    // the same video again, and earned is reported before closed.
    void finish(bool earned) {
        Engine::get().cancelInvoke(this, "count");
        // Deletion is deferred because skip() arrives from a button inside the cover, which must
        // outlive its own click signal.
        if (cover_) cover_->deleteLater();
        cover_ = nullptr;
        if (earned && l_.earned) l_.earned(1, "coins");
        if (l_.closed) l_.closed();
    }

    Listener l_;
    bool loaded_ = false;
    int left_ = 0;
    QPointer<QWidget> cover_;
};
}  // namespace

// ------------------------------------------------------------------ AdNetwork
AdNetwork::AdNetwork(QObject* parent, RewardedAdProvider* provider) : QObject(parent) {
    // owned_ is filled only for the desktop provider; one passed in stays the caller's to delete.
    if (!provider) {
        auto* desktop = new DesktopRewardedAd;
        owned_.reset(desktop);
        provider = desktop;
    }
    provider_ = provider;
    QPointer<AdNetwork> self(this);
    RewardedAdProvider::Listener l;
    // Either report may come from the provider's own thread.
    l.earned = [self, this](double amount, const QString& type) {
        // Set at once on the reporting thread, hence the atomic. The callback itself waits for
        // handOver(), which the engine runs later.
        rewardFinish = true;
        qInfo().noquote() << "HandleRewardedAdRewarded event received for " + QString::number(amount) + " " +
                                 type.left(32);
        Engine::get().post([self] {
            if (self) self->handOver();
        });
    };
    l.closed = [self] {
        Engine::get().post([self] {
            if (!self) return;
            qInfo() << "HandleRewardedAdClosed event received";
            // Asking again on every close, earned or not, is what keeps a video ready for the next
            // offer.
            self->requestRewarded();
        });
    };
    l.interstitialClosed = [self] {
        Engine::get().post([self] {
            if (!self) return;
            qInfo() << "HandleInterstitialClosed event received";
            self->requestInterstitial();
        });
    };
    l.appOpenLoaded = [self] {
        Engine::get().post([self] {
            if (self) self->appOpenLoaded = true;
        });
    };
    l.appOpenLoadFailed = [self](const QString& reason) {
        // Copied before posting, since the closure outlives the provider's string, and cut to 200
        // characters to bound the log line.
        const QString why = reason.left(200);
        Engine::get().post([self, why] {
            if (self) qInfo().noquote() << QString("Failed to load the ad. (reason: %1)").arg(why);
        });
    };
    l.appOpenPresented = [self] {
        Engine::get().post([self] {
            if (!self) return;
            qInfo() << "Displayed app open ad";
            self->isShowingAd = true;
        });
    };
    l.appOpenDismissed = [self] {
        Engine::get().post([self] {
            if (!self) return;
            qInfo() << "Closed app open ad";
            // The shown ad is spent, so both flags are cleared before the next one is requested;
            // ShowOpenAppAd() stays a no-op until that load reports back.
            self->appOpenLoaded = false;
            self->isShowingAd = false;
            self->LoadOpenAppAd();
        });
    };
    l.appOpenPresentFailed = [self](const QString& reason) {
        const QString why = reason.left(200);
        Engine::get().post([self, why] {
            if (!self) return;
            qInfo().noquote() << QString("Failed to present the ad (reason: %1)").arg(why);
            // An ad that could not be presented is dropped and replaced by a new load. A failed
            // load, by contrast, is only logged and not retried here.
            self->appOpenLoaded = false;
            self->LoadOpenAppAd();
        });
    };
    provider_->setListener(std::move(l));
    now = [] { return QDateTime::currentDateTime(); };
    GS::OnApplicationPause().connect(this, [this](bool paused) { onPause(paused); });
}

AdNetwork::~AdNetwork() {
    // The provider may outlive this manager (a test's): it must not call back into it.
    if (provider_) provider_->setListener({});
}

void AdNetwork::start() {
    const AppSettings& s = AppSettings::current();
    isTesting = s.isTesting;
    // isTesting is set first because it picks the unit set here and also decides in request()
    // whether the test keyword and extras are added. The ids are copied once, so later changes to
    // the settings do not reach them.
    const AdUnits& units = isTesting ? s.testAdUnitIds : s.adUnitIds;
    openAppUnitId = units.appOpen;
    bannerUnitId = units.banner;
    interstitialUnitId = units.interstitial;
    rewardUnitId = units.rewarded;
    requestInterstitial();
    requestRewarded();
}

AdRequest AdNetwork::request(const QString& unitId) const {
    AdRequest r;
    r.unitId = unitId;
    if (isTesting) {
        const AppSettings& s = AppSettings::current();
        // An empty test keyword is left out, so that the request does not carry a blank entry in
        // its list.
        if (!s.testAdKeyword.isEmpty()) r.keywords << s.testAdKeyword;
        r.extras = s.testAdExtras;
    }
    return r;
}

void AdNetwork::requestRewarded() {
    if (!provider_->isLoaded()) provider_->load(request(rewardUnitId));
}

void AdNetwork::requestInterstitial() { provider_->loadInterstitial(request(interstitialUnitId)); }

bool AdNetwork::ShowRewardBasedVideo(OnRewardedVideoCOMPLETE cb) {
    if (!provider_->isLoaded()) {
        // On a miss, cb is dropped and any earlier callback stays stored. The video requested here
        // is not shown by itself when it arrives; the caller has to ask again.
        requestRewarded();
        return false;
    }
    // Replaces any earlier callback, and is in place before show() because the desktop provider
    // can report the reward before that call returns.
    onRewardComplete = std::move(cb);
    provider_->show();
    return true;
}

bool AdNetwork::isRewardAdLoaded() const { return provider_->isLoaded(); }

void AdNetwork::handOver() {
    // One reward per earned report, on the main thread.
    if (!rewardFinish.exchange(false)) return;
    // The callback stays stored after it has run, until the next successful ShowRewardBasedVideo()
    // replaces it.
    if (onRewardComplete) onRewardComplete();
}

bool AdNetwork::ShowInterstitial() {
    if (!provider_->interstitialLoaded()) {
        requestInterstitial();
        return false;
    }
    // The replacement is not requested here but when the provider reports this one closed.
    provider_->showInterstitial();
    return true;
}

void AdNetwork::RequestBanner(int position) {
    // Sent for the first banner too, so a provider has to accept it when there is no banner yet.
    provider_->destroyBanner();
    provider_->requestBanner(request(bannerUnitId), position);
}
void AdNetwork::ShowBanner(int position) { RequestBanner(position); }
void AdNetwork::BannerVisibility(bool visible) { provider_->setBannerVisible(visible); }
void AdNetwork::Destroybanner() { provider_->destroyBanner(); }

void AdNetwork::LoadOpenAppAd() { provider_->loadAppOpen(request(openAppUnitId)); }

void AdNetwork::ShowOpenAppAd() {
    // appOpenLoaded stays true while the ad is on screen, so isShowingAd is what stops a second
    // show on top of it.
    if (!appOpenLoaded || isShowingAd) return;
    Engine::get().cancelInvoke(this, "ShowOpenAppAd");
    provider_->showAppOpen();
}

void AdNetwork::onPause(bool paused) {
    if (paused) {
        lastMinimize = now();
        return;
    }
    // A resume with no pause before it finds the default, invalid time and measures nothing.
    if (!lastMinimize.isValid()) return;
    // The wall clock can be set back while the app is away, hence the floor at 0. An absence of
    // 2500 ms gives 2.5.
    minimizedSeconds = std::max<qint64>(0, lastMinimize.msecsTo(now())) / 1000.0;
    qInfo().noquote() << QString("back from the background after %1 s").arg(minimizedSeconds, 0, 'f', 1);
}

// ------------------------------------------------------------------ AdsManager
AdsManager::AdsManager(QObject* parent, RewardedAdProvider* provider) : QObject(parent) {
    Inst = this;
    _network = new AdNetwork(this, provider);
    // The start is left to the engine instead of running inside the constructor, so whoever
    // creates the manager gets it back before any ad is requested.
    Engine::get().invoke(this, "firstFrame", 0, [this] { _network->start(); });
}

void AdsManager::showRewardAd() {
    // The lambda reads onRewardComplete when the reward arrives, not when the video starts, so the
    // value set last is the one called. With no video loaded, this only requests one.
    _network->ShowRewardBasedVideo([this] { OnReward_CompleteCallback(); });
}

void AdsManager::OnReward_CompleteCallback() {
    if (onRewardComplete) onRewardComplete();
}

bool AdsManager::isRewardAdAvailable() { return Inst && Inst->_network->isRewardAdLoaded(); }

// Only the exact string "YES" counts; any other stored value turns these ads off.
bool AdsManager::isAdsVisible() { return Prefs::get().getString("ADS", "YES") == "YES"; }

void AdsManager::showInterstitialAd() {
    // Rewarded videos skip these checks, so they remain available when the preference turns other
    // ads off.
    if (isAdsVisible() && GS::Inst && GS::Inst->networkReachable()) _network->ShowInterstitial();
}
void AdsManager::ADMOB_ShowBanner(int position) {
    if (isAdsVisible() && GS::Inst && GS::Inst->networkReachable()) _network->ShowBanner(position);
}
void AdsManager::ADMOB_BannerVisibility(bool isVisible, bool destroy) {
    // destroy wins over isVisible. The preference is not consulted, so a banner already up can
    // still be removed after ads are turned off.
    if (destroy) _network->Destroybanner();
    else _network->BannerVisibility(isVisible);
}

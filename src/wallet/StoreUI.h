#pragma once
// The store: a coins tab and a diamonds tab, each earning a free reward for a
// watched video (250 chips, 4 diamonds). The reward is granted by the server:
// the dashboard asks with "collectBonus" once the video reports it was watched.
#include <QPointer>
#include <array>

#include "core/PopupBase.h"

class IMGLoader;
class QPushButton;
class QWidget;

class StoreUI : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<StoreUI> Inst;
    static constexpr int kFreeCoins = 250;
    static constexpr int kFreeDiamonds = 4;

    explicit StoreUI(QWidget* layer);
    // Opens the store on its coins (true) or diamonds page, unless one is open.
    static StoreUI* open(bool isCoins);

    void Init(bool isCoins);
    void OnTabClick(int index);
    void onButton(const QString& str) override;
    void OnClose() override;
    void getFreeCoins();
    // The server grants it: the dashboard asks once the link is up.
    static void grant(int amount, bool isDiamonds);

    int selectedTab() const { return tab_; }
    std::array<QPushButton*, 2> tabBtns{};
    std::array<QWidget*, 2> storeObj{};

private:
    QWidget* makePage(const QString& iconName, const QString& title, const QString& text, const QString& key);
    int tab_ = 0;
};

// A store item that shows one picture; no list of the store makes them yet.
class ProductCell : public QWidget {
    Q_OBJECT
public:
    explicit ProductCell(QWidget* parent);
    void Init(const QString& img);
    IMGLoader* itemImg = nullptr;
};

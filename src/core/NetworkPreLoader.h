#pragma once
// The network-lost overlay: covers an online table, taking its input, from the
// drop until a login reply has restored the link (the session's linkDown clear)
// and a rejoin under way has brought the table's snapshot (rejoining clear).
// On the dashboard and in the waiting screens it stays as it is.
#include <QPointer>
#include <QWidget>

#include "core/Enums.h"
#include "core/LocalizationData.h"

class QLabel;

class NetworkPreLoader : public QWidget {
    Q_OBJECT
public:
    static inline QPointer<NetworkPreLoader> Inst;
    explicit NetworkPreLoader(QWidget* layer);

    LocalizationData localData;
    bool isShown() const { return isVisibleTo(parentWidget()); }
    // One frame of watching; also run by the engine every frame.
    void Update();
    void OnGameLocalization(GameLanguage gl);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void applyTexts();
    QLabel* title_ = nullptr;
    // The device reports no way out: the text says so. Only a hint; the link keeps trying.
    bool noNetwork_ = false;
    QLabel* body_ = nullptr;
};

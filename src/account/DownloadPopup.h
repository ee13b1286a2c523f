#pragma once
// The forced-update notice: the client neither connects nor signs in while a
// newer version is required.
#include <QPointer>

#include "account/Notice.h"

class DownloadPopup : public NoticeBase {
    Q_OBJECT
public:
    static inline QPointer<DownloadPopup> Inst;
    explicit DownloadPopup(QWidget* layer);
    ~DownloadPopup() override;

    // Creates the notice over everything unless one is already shown.
    static DownloadPopup* Create();

    QWidget* _UI = nullptr;
    QWidget* panelRect = nullptr;
    QLabel* msgText = nullptr;

    void OnUpdateApp();
    void onClose();
    // The card's scale, 0..1.
    double panelScale() const { return panelScale_; }

private:
    void firstFrame();
    double panelScale_ = 0;
};

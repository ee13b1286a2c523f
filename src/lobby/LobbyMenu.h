#pragma once
// The dashboard's menu: the lobby's rooms that have no button of their own.
#include <QPointer>

#include "core/PopupBase.h"

class LobbyMenu : public PopupBase {
    Q_OBJECT
public:
    static inline QPointer<LobbyMenu> Inst;
    explicit LobbyMenu(QWidget* layer);
    static LobbyMenu* open();
    void onButton(const QString& key) override;
};

#pragma once
// Table chat: a panel that slides up over the online table with the table's
// messages and an input line. Messages go out as "sendMsg" and appear when the
// server sends them back (own ones included); "chatHistory" fills the list.
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <deque>

#include "core/ButtonHandler.h"
#include "core/Enums.h"
#include "platform/Json.h"

class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QGraphicsOpacityEffect;
class ChatListModel;

// One chat message as the server sends it.
struct ChatCellDetail {
    QString _id;
    QString userId;
    QString msg = "hello";
    QString userName = "you";
    QDateTime time;  // local time

    // The longest message kept, in characters: the server takes one line, and
    // a row is painted whole.
    static constexpr int kLongest = 500;

    static ChatCellDetail from(const Json& obj);
    // Year, month, day, hour, minute, second at fixed places of a UTC text
    // ("2026-12-26T10:07:27.000Z"), in UTC; invalid when the text is too
    // short or a field is not a number.
    static QDateTime parseTime(const QString& text);
};

class ChatUI;

// One bound row of the list: which layout it uses and what it shows.
class ChatCell {
public:
    int layout = 0;  // 0 another player's message, 1 the signed-in player's
    QString cellTxt;
    QString cellNameTxt;
    int height = 45;  // design units

    // Bind to entry `index` of the chat's list.
    void ScrollCellIndex(const ChatUI& chat, int index);
    void bind(const ChatCellDetail& d);
    // 45 units, and 20 more for every full 35 characters.
    static int rowHeight(const QString& msg);
};

class ChatUI : public QWidget, public ButtonHandler {
    Q_OBJECT
public:
    static inline QPointer<ChatUI> Inst;

    // The chat of a table lives under that table's screen, so a new table
    // starts with an empty list. Returns the existing one for the same parent.
    static ChatUI* ForTable(QWidget* tableScreen);
    // The open table's chat, made under the table layer when there is none yet.
    static ChatUI* Current();

    explicit ChatUI(QWidget* parent = nullptr);
    ~ChatUI() override;

    // The table's messages, oldest first; only the newest kKept stay.
    static constexpr std::size_t kKept = 200;
    std::deque<ChatCellDetail> chatList;
    bool resetTap = false;

    void InitUI();
    void RefreshScroll(const Json& obj);
    // "chatHistory": the list becomes the items, last first, and the panel opens.
    void SetHistory(const Json& items);
    // "send" (the button: sends and closes), "enter" (the keyboard: sends a typed line, stays open), "close".
    void onButton(const QString& str) override;
    void CloseUI();
    // The back key's close.
    Q_INVOKABLE void OnClose() { CloseUI(); }
    void OnGameLocalization(GameLanguage gl);

    // Scale 1: opened (or opening) and not closing.
    bool isOpen() const { return open_; }
    double panelOpacity() const { return opacity_; }

    QWidget* panelRect = nullptr;
    QListView* infinityScroll = nullptr;
    QLineEdit* chatInputField = nullptr;
    QLabel* CHATMESSAGES = nullptr;
    QPushButton* SEND = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    void lockInput();
    void setOpacity(double v);
    int topRef() const;
    int bottomRef() const;
    void movePanel(int to, double seconds, bool easeOut);
    // Adds one message to the list, dropping the oldest past kKept.
    void keep(const Json& obj);
    void scrollToEnd();

    ChatListModel* model_ = nullptr;
    QGraphicsOpacityEffect* fade_ = nullptr;
    double opacity_ = 0;
    bool open_ = false;
};

/*
 * Shows the table chat as a panel that slides up over the game, and sends the lines typed into it.
 * Server JSON becomes ChatCellDetail entries in chatList, a bounded queue with the oldest first;
 * the list model counts them and the delegate turns an entry into a temporary ChatCell whenever a
 * row is measured or painted. A change to chatList must therefore be followed by refill on the
 * model. InitUI and CloseUI drive the slide and the fade, with open_ telling which state is wanted
 * and resetTap blocking input for a moment after each.
 */
#include "ludo_online/ChatUI.h"

#include <QAbstractListModel>
#include <QCoreApplication>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimeZone>
#include <QVBoxLayout>

#include "core/GS.h"
#include "core/Language.h"
#include "core/Read.h"
#include "core/Theme.h"
#include "core/UiServices.h"
#include "ludo_online/TableLook.h"

// ------------------------------------------------------------ records
QDateTime ChatCellDetail::parseTime(const QString& t) {
    // Reads fixed positions of a text shaped like YYYY-MM-DDTHH:MM:SS. The separators are not
    // compared, and whatever follows the 19th character is ignored. A null QDateTime tells the
    // caller that the text was too short, not numeric or out of range.
    if (t.size() < 19) return {};
    bool ok = true;
    auto num = [&](int from, int len) {
        bool one = false;
        const int v = t.mid(from, len).toInt(&one);
        // Collects failures over all six numbers, so a single bad one makes the whole time
        // invalid.
        ok = ok && one;
        return v;
    };
    const QDate d(num(0, 4), num(5, 2), num(8, 2));
    const QTime tm(num(11, 2), num(14, 2), num(17, 2));
    if (!ok || !d.isValid() || !tm.isValid()) return {};
    // Kept in UTC: the local time is worked out where a row is shown, as the
    // zone lookup asks the system for its zone file each time.
    return QDateTime(d, tm, QTimeZone::utc());
}

ChatCellDetail ChatCellDetail::from(const Json& obj) {
    ChatCellDetail c;
    c._id = Read::text(obj, "_id", "");
    c.userId = Read::text(obj, "userId", "");
    c.msg = Read::text(obj, "msg", "hello");
    // The length counts UTF-16 units. If the last unit kept were the first half of a surrogate
    // pair, the cut moves one unit back so that no broken character stands before the ellipsis.
    if (c.msg.size() > kLongest)
        c.msg = c.msg.left(c.msg[kLongest - 1].isHighSurrogate() ? kLongest - 1 : kLongest) + "…";
    c.userName = Read::text(obj, "userName", "you");
    c.time = parseTime(Read::text(obj, "time", ""));
    // A missing or unreadable time is dated now rather than dropping the message.
    if (!c.time.isValid()) c.time = QDateTime::currentDateTime();
    return c;
}

// Integer division adds 20 for each full 35 characters: 34 give 45, 35 give 65 and 80 give 85. The
// value is unscaled; the delegate passes it through look::px.
int ChatCell::rowHeight(const QString& msg) { return 45 + 20 * int(msg.size() / 35); }

void ChatCell::bind(const ChatCellDetail& d) {
    // The test for an empty id matters: a message without a sender would otherwise count as one's
    // own whenever myId is empty too.
    const bool mine = !d.userId.isEmpty() && d.userId == Ui::myId();
    layout = mine ? 1 : 0;
    const QString when = Language::locale().toString(d.time.toLocalTime(), QLocale::ShortFormat);
    cellNameTxt = when + "  " + (mine ? QCoreApplication::translate("ChatUI", "You") : d.userName);
    cellTxt = d.msg;
    height = rowHeight(d.msg);
}

void ChatCell::ScrollCellIndex(const ChatUI& chat, int index) {
    // An index outside the list leaves the cell as it was, so a row asked for after the list has
    // shrunk reads no entry.
    if (index < 0 || index >= int(chat.chatList.size())) return;
    bind(chat.chatList[std::size_t(index)]);
}

// ------------------------------------------------------------ the list
// Rows are painted from their entry when they scroll into view; nothing is kept per row.
class ChatListModel : public QAbstractListModel {
public:
    explicit ChatListModel(ChatUI* chat) : QAbstractListModel(chat), chat_(chat) {}
    int rowCount(const QModelIndex& parent = {}) const override {
        // A valid parent means a child of a row, and a flat list has none.
        return parent.isValid() ? 0 : int(chat_->chatList.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= rowCount()) return {};
        if (role == Qt::DisplayRole) return chat_->chatList[std::size_t(index.row())].msg;
        return {};
    }
    // Reports a full reset instead of single insertions, because keep can add an entry at the end
    // and drop one at the front in the same step. Call it once chatList has its new content.
    void refill() {
        beginResetModel();
        endResetModel();
    }

private:
    ChatUI* chat_;
};

class ChatRowDelegate : public QStyledItemDelegate {
public:
    ChatRowDelegate(const ChatUI* chat, QObject* parent) : QStyledItemDelegate(parent), chat_(chat) {}
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        // Measured from the same binding that paint uses, so the height and the drawn text come
        // from one entry.
        ChatCell cell;
        cell.ScrollCellIndex(*chat_, index.row());
        return {opt.rect.width(), look::px(cell.height)};
    }
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        ChatCell cell;
        cell.ScrollCellIndex(*chat_, index.row());
        // The view lends the same painter to one row after another; save and restore keep pen,
        // brush, fonts and render hint from leaking into the next.
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        const QRect r = opt.rect.adjusted(look::px(8), look::px(3), -look::px(8), -look::px(3));
        // A bubble takes 78 percent of the row, which leaves a gap on the far side: own messages
        // sit at the right edge, others at the left.
        const int w = int(r.width() * 0.78);
        const QRect bubble =
            cell.layout == 1 ? QRect(r.right() - w, r.top(), w, r.height()) : QRect(r.left(), r.top(), w, r.height());
        p->setPen(Qt::NoPen);
        p->setBrush(cell.layout == 1 ? look::kMine : look::kTheirs);
        p->drawRoundedRect(bubble, look::px(10), look::px(10));
        const QRect inner = bubble.adjusted(look::px(10), look::px(4), -look::px(10), -look::px(4));
        p->setFont(look::font(10));
        p->setPen(look::kInkSoft);
        p->drawText(inner, Qt::AlignLeft | Qt::AlignTop, cell.cellNameTxt);
        p->setFont(look::font(13));
        p->setPen(look::kInk);
        // Painted as plain text: a player's markup shows as typed.
        p->drawText(inner.adjusted(0, look::px(15), 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                    cell.cellTxt);
        p->restore();
    }

private:
    const ChatUI* chat_;
};

// ------------------------------------------------------------ the panel
ChatUI* ChatUI::ForTable(QWidget* tableScreen) {
    // A panel belongs to one table screen. For a different screen the old one is deleted later,
    // while the constructor of the new one takes over Inst at once.
    if (Inst && Inst->parentWidget() == tableScreen) return Inst;
    if (Inst) Inst->deleteLater();
    return new ChatUI(tableScreen);
}

ChatUI* ChatUI::Current() {
    if (Inst) return Inst;
    // Without a GS instance the panel has no parent, which is why InitUI tests parentWidget before
    // using it.
    return new ChatUI(GS::Inst ? GS::Inst->gameServerEvents.data() : nullptr);
}

ChatUI::ChatUI(QWidget* parent) : QWidget(parent) {
    Inst = this;
    setObjectName("ChatUI");
    setProperty("layerFree", true);
    panelRect = new QWidget(this);
    panelRect->setObjectName("chatPanel");
    panelRect->setAutoFillBackground(false);
    auto* v = new QVBoxLayout(panelRect);
    v->setContentsMargins(look::px(12), look::px(10), look::px(12), look::px(12));
    v->setSpacing(look::px(8));

    auto* top = new QHBoxLayout;
    CHATMESSAGES = Theme::label(tr("Chat Messages"), panelRect, 16, true, look::kOnDark);
    auto* close = look::smallButton("✕", panelRect, Theme::Button::Danger, 18);
    close->setObjectName("close");
    close->setFixedSize(look::px(36), look::px(36));
    connect(close, &QPushButton::clicked, this, [this] { onButton("close"); });
    top->addWidget(CHATMESSAGES, 1);
    top->addWidget(close);
    v->addLayout(top);

    model_ = new ChatListModel(this);
    infinityScroll = new QListView(panelRect);
    infinityScroll->setModel(model_);
    infinityScroll->setItemDelegate(new ChatRowDelegate(this, infinityScroll));
    // Rows differ in height with the length of the message, so the view must ask for each size.
    infinityScroll->setUniformItemSizes(false);
    infinityScroll->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    infinityScroll->setSelectionMode(QAbstractItemView::NoSelection);
    infinityScroll->setFocusPolicy(Qt::NoFocus);
    Theme::chatList(infinityScroll);
    v->addWidget(infinityScroll, 1);

    auto* bottom = new QHBoxLayout;
    chatInputField = new QLineEdit(panelRect);
    chatInputField->setObjectName("chatInputField");
    chatInputField->setPlaceholderText(tr("Enter text..."));
    chatInputField->setFont(look::font(14));
    chatInputField->setMinimumHeight(look::px(40));
    connect(chatInputField, &QLineEdit::returnPressed, this, [this] { onButton("enter"); });
    SEND = look::button(tr("Send"), panelRect, Theme::Button::Primary);
    SEND->setObjectName("send");
    SEND->setMinimumHeight(look::px(40));
    connect(SEND, &QPushButton::clicked, this, [this] { onButton("send"); });
    bottom->addWidget(chatInputField, 1);
    bottom->addWidget(SEND);
    v->addLayout(bottom);

    // The effect fades the panel's child widgets, while the backdrop is faded in paintEvent. It
    // must exist before setOpacity, which uses fade_ without a test.
    fade_ = new QGraphicsOpacityEffect(panelRect);
    panelRect->setGraphicsEffect(fade_);
    setOpacity(0);
    GS::onLanguageChanged().connect(this, [this](GameLanguage gl) { OnGameLocalization(gl); });
    // Needs the title, the input field and the send key, so it follows their creation.
    OnGameLocalization(GS::Inst ? GS::Inst->settings().language() : GameLanguage::English);
    look::fillParent(this);
    hide();  // closed: scale 0
}

ChatUI::~ChatUI() = default;

// The panel's y when open, with its lower edge on the widget's lower edge; bottomRef is the y when
// closed, just out of sight below.
int ChatUI::topRef() const { return height() - panelRect->height(); }
int ChatUI::bottomRef() const { return height(); }

void ChatUI::resizeEvent(QResizeEvent*) {
    panelRect->setGeometry(0, open_ ? topRef() : bottomRef(), width(), int(height() * 0.62));
    // topRef depends on the panel's height, which has just changed, so the position is worked out
    // again. At a height of 1000 the panel is 620 high and its top is at 380.
    if (open_) panelRect->move(0, topRef());
}

void ChatUI::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0, 0, 0, int(110 * opacity_)));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(look::kPanelDark);
    p.setOpacity(opacity_);
    // The shape reaches 20 units below the panel, so with the panel open its lower rounded corners
    // fall outside the widget and the edge looks straight.
    p.drawRoundedRect(panelRect->geometry().adjusted(0, 0, 0, look::px(20)), look::px(18), look::px(18));
}

void ChatUI::mousePressEvent(QMouseEvent* e) {
    // A tap on the table above the panel closes it.
    if (!panelRect->geometry().contains(e->pos())) onButton("close");
}

void ChatUI::setOpacity(double v) {
    opacity_ = v;
    fade_->setOpacity(v);
    update();
}

void ChatUI::lockInput() {
    resetTap = true;
    // Drops a timer still running from an earlier lock, which would otherwise end this one before
    // its half second is over.
    Engine::get().cancelInvoke(this, "ResetTap");
    Engine::get().invoke(this, "ResetTap", 0.5, [this] { resetTap = false; });
}

void ChatUI::movePanel(int to, double seconds, bool easeOut) {
    const int from = panelRect->y();
    Engine::get()
        .tween(panelRect, from, to, seconds)
        .ease(easeOut ? Ease::OutBack : Ease::InBack)
        .onUpdate([this](double y) {
            panelRect->move(0, int(y));
            // The panel's background is drawn by paintEvent of this widget, so moving the child
            // alone would leave it behind.
            update();
        });
}

// Also called on a panel that is already open, as SetHistory does for each history; the slide then
// runs again from below.
void ChatUI::InitUI() {
    if (parentWidget()) setGeometry(parentWidget()->rect());
    // The back key closes the open panel before it reaches the table.
    if (!open_ && GS::Inst) GS::Inst->screenUIStack.push_back(this);
    open_ = true;
    show();
    if (parentWidget()) raise();
    // Gives the panel its size for the current height first, since both bottomRef and topRef are
    // needed right after. The event argument is unused, so null is fine.
    resizeEvent(nullptr);
    panelRect->move(0, bottomRef());
    Engine::get().cancelTweens(this);
    Engine::get().cancelTweens(panelRect);
    // Starts from the current opacity, so opening during a fade-out goes on from there without a
    // jump.
    Engine::get().tween(this, opacity_, 1, 0.5).onUpdate([this](double a) { setOpacity(a); });
    movePanel(topRef(), 0.5, true);
    lockInput();
    chatInputField->setFocus();
}

void ChatUI::CloseUI() {
    if (!open_) return;
    // Set before the animations start: a second call returns at once, and the end of the fade
    // checks it.
    open_ = false;
    if (GS::Inst) std::erase(GS::Inst->screenUIStack, QPointer<QObject>(this));
    Engine::get().cancelTweens(this);
    Engine::get().cancelTweens(panelRect);
    movePanel(bottomRef(), 0.4, false);
    Engine::get().tween(this, opacity_, 0, 0.5).onUpdate([this](double a) { setOpacity(a); }).onComplete([this] {
        // The panel may have been opened again during the fade; it is hidden only if it is still
        // meant to be closed. The fade outlasts the slide by 0.1 seconds, so the panel has left
        // the view by then.
        if (!open_) hide();
    });
    lockInput();
}

void ChatUI::onButton(const QString& str) {
    // While the lock runs, input is dropped without a sound and the typed text stays in the field.
    if (resetTap) return;
    Ui::click();
    if (str == "send" || str == "enter") {
        // Enter on the keyboard keeps the panel open for the next line; it sends no empty line.
        if (str == "enter" && chatInputField->text().trimmed().isEmpty()) return;
        // The server takes one line per message.
        QString text = chatInputField->text();
        // The pair is replaced first, so a Windows line end becomes one space and not two.
        text.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
        Json payload = Json::object();
        payload["msg"] = ss(text);
        // Nothing is added to chatList here; entries come in through RefreshScroll and SetHistory.
        Ui::send("sendMsg", payload);
        chatInputField->clear();
        if (str == "send") CloseUI();
    } else if (str == "close") {
        CloseUI();
    }
}

void ChatUI::keep(const Json& obj) {
    chatList.push_back(ChatCellDetail::from(obj));
    // One entry in, at most one out, so the list never grows beyond kKept and the oldest message
    // goes first.
    if (chatList.size() > kKept) chatList.pop_front();
}

// The order counts: the model reads chatList directly, and the scroll range depends on the rows it
// reports.
void ChatUI::RefreshScroll(const Json& obj) {
    keep(obj);
    model_->refill();
    scrollToEnd();
}

void ChatUI::scrollToEnd() {
    QScrollBar* bar = infinityScroll->verticalScrollBar();
    Engine::get().tween(infinityScroll, 0.9, 1.0, 0.3).onUpdate([bar](double t) {
        // The maximum is read on every step, as the range can change while the view lays out the
        // new rows. With a maximum of 400 the bar glides from 360 to 400.
        bar->setValue(int(bar->maximum() * t));
    });
}

// Expects the newest message at index 0. Anything but an array leaves the chat empty, and the
// panel opens in either case.
void ChatUI::SetHistory(const Json& items) {
    // Every rejoin resends the whole history: it replaces what is shown.
    chatList.clear();
    if (items.is_array()) {
        // Last first: the newest kKept are the first kKept, read oldest first.
        const std::size_t n = std::min(items.size(), kKept);
        // Counts down with an unsigned index: the test comes before the decrement, so n = 3 visits
        // 2, 1, 0 and n = 0 visits nothing. The newest message is thus added last and stands at
        // the bottom.
        for (std::size_t i = n; i-- > 0;) keep(items[i]);
    }
    model_->refill();
    scrollToEnd();
    InitUI();
}

void ChatUI::OnGameLocalization(GameLanguage) {
    // The "chat" texts of the current language; English where a text is absent.
    const auto* chat = GS::Inst ? &GS::Inst->localData.chat : nullptr;
    // An empty text counts as absent, so a gap in the language data never leaves a blank label.
    // The language passed in is not used; the texts come from localData, which must already hold
    // the new language when this runs.
    auto pick = [](const QString* t, const QString& fallback) { return t && !t->isEmpty() ? *t : fallback; };
    CHATMESSAGES->setText(pick(chat ? &chat->CHATMESSAGES : nullptr, tr("Chat Messages")));
    chatInputField->setPlaceholderText(pick(chat ? &chat->Entertext : nullptr, tr("Enter text...")));
    SEND->setText(pick(chat ? &chat->SEND : nullptr, tr("Send")));
}

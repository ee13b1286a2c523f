/*
 * Builds the popup that the lobby's lists share and keeps its column of rows in step with the
 * empty-list text. One vertical layout holds it all, and new rows are placed relative to its top
 * spacer and that text. Adding, removing and clearing rows all end in refreshEmpty, which counts
 * the live rows and sets the text and the top spacer to match. The row helpers then make the
 * pictures, labels and buttons that fill a row.
 */
#include "lobby/LobbyList.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/IMGLoader.h"
#include "core/Theme.h"

ListPopup::ListPopup(QWidget* layer, const QString& titleText) : PopupBase(layer) {
    setPanelWidth(430);
    title = addTitleBar(titleText);
    scroll_ = new QScrollArea(panel());
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    Theme::clearScroll(scroll_);
    scroll_->setMinimumHeight(Theme::px(420));
    container = new QWidget;
    container->setObjectName("container");
    rows_ = new QVBoxLayout(container);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(Theme::px(8));
    // [space above, rows..., empty-list text, space below]: the space above
    // grows only while the list is empty, so the text stands in its middle.
    rows_->addStretch(0);
    errorMsg = Theme::plainLabel(tr("Nothing here yet"), container, Theme::Text::Caption);
    errorMsg->setObjectName("errorMsg");
    errorMsg->setAlignment(Qt::AlignCenter);
    rows_->addWidget(errorMsg);
    // No row exists yet, but the text stays hidden until refreshEmpty first runs.
    errorMsg->hide();
    rows_->addStretch(1);
    scroll_->setWidget(container);
    content()->addWidget(scroll_, 1);
}

void ListPopup::setTitle(const QString& text) {
    Theme::setPlain(title, text);
    title->setMinimumWidth(title->sizeHint().width());
}

// The caller fills the returned row. The end of the column is just before the text: with two rows
// the text sits at index 3, so a new row takes 3 and pushes the text to 4. Counting and clearing
// find rows by the name "row".
QFrame* ListPopup::addRow(bool first) {
    auto* row = new QFrame(container);
    row->setObjectName("row");
    Theme::listRow(row, QColor(0xfb, 0xe7, 0xc0));
    auto* l = new QHBoxLayout(row);
    l->setContentsMargins(Theme::px(8), Theme::px(6), Theme::px(8), Theme::px(6));
    l->setSpacing(Theme::px(8));
    // Rows stack from the top, between the space above and the empty-list text.
    rows_->insertWidget(first ? 1 : rows_->indexOf(errorMsg), row);
    refreshEmpty();
    return row;
}

void ListPopup::removeRow(QWidget* row) {
    if (!row) return;
    rows_->removeWidget(row);
    // deleteLater leaves the row a child of the container until the event loop runs, so this mark
    // keeps it out of the count and stops refreshEmpty from showing it again.
    row->setProperty("removed", true);
    row->hide();
    row->deleteLater();
    refreshEmpty();
}

void ListPopup::clearRows() {
    for (QFrame* r : container->findChildren<QFrame*>("row", Qt::FindDirectChildrenOnly)) removeRow(r);
    refreshEmpty();
}

int ListPopup::rowCount() const {
    int n = 0;
    for (QFrame* r : container->findChildren<QFrame*>("row", Qt::FindDirectChildrenOnly))
        if (!r->property("removed").toBool()) ++n;
    return n;
}

void ListPopup::refreshEmpty() {
    // Parts added to a shown list stay hidden until shown; only those hidden on purpose stay so.
    for (QFrame* r : container->findChildren<QFrame*>("row", Qt::FindDirectChildrenOnly)) {
        if (r->property("removed").toBool()) continue;
        for (QWidget* w : r->findChildren<QWidget*>())
            if (!w->testAttribute(Qt::WA_WState_ExplicitShowHide)) w->show();
        if (!r->testAttribute(Qt::WA_WState_ExplicitShowHide) || !r->isHidden()) r->show();
    }
    const bool empty = rowCount() == 0;
    errorMsg->setVisible(empty);
    rows_->setStretch(0, empty ? 1 : 0);
}

namespace RowParts {
IMGLoader* picture(QFrame* row, int designSize) {
    auto* pic = new QLabel(row);
    pic->setObjectName("profile");
    pic->setFixedSize(Theme::px(designSize), Theme::px(designSize));
    pic->setScaledContents(true);
    // The picture places itself in the row's layout, which must exist by now; the label and button
    // helpers leave placing to the caller.
    row->layout()->addWidget(pic);
    return new IMGLoader(pic);
}
QLabel* text(QFrame* row, const QString& value, bool bold, bool small, int maxChars) {
    auto* l = Theme::plainLabel(bounded(value, maxChars), row, small ? Theme::Text::Caption : Theme::Text::Body);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}
QPushButton* button(QFrame* row, const QString& label, const QString& key, bool primary) {
    auto* b = Theme::button(label, row, primary ? Theme::Button::Primary : Theme::Button::Secondary);
    b->setObjectName(key);
    return b;
}
// The ellipsis counts towards the limit: at 60, a text of 61 keeps 59 characters plus the mark,
// while one of 60 is untouched. The limit must be at least 1.
QString bounded(const QString& s, int maxChars) { return s.size() > maxChars ? s.left(maxChars - 1) + "…" : s; }
}  // namespace RowParts

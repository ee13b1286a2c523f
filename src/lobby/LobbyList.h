#pragma once
// The shape every lobby list shares: a popup with a title, a scrolling column
// of rows and the text shown when there is none. Rows are plain widgets the
// screens build from a few helpers, so a list is its own logic and nothing else.
#include <QPointer>
#include <QString>
#include <vector>

#include "core/PopupBase.h"

class IMGLoader;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class QFrame;

// The longest server text a row shows.
inline constexpr int kMaxRowText = 60;

class ListPopup : public PopupBase {
    Q_OBJECT
public:
    ListPopup(QWidget* layer, const QString& title);

    QLabel* title = nullptr;
    QLabel* errorMsg = nullptr;
    QWidget* container = nullptr;

    // The banner's text, which may grow past the text it was made with.
    void setTitle(const QString& text);
    // A new row at the end (or the top) of the column.
    QFrame* addRow(bool first = false);
    void removeRow(QWidget* row);
    void clearRows();
    int rowCount() const;
    // The empty-list text shows exactly when no row is left.
    void refreshEmpty();

protected:
    QVBoxLayout* rows_ = nullptr;
    QScrollArea* scroll_ = nullptr;
};

// Row helpers: a round picture, a name over an ID, small labels, buttons.
namespace RowParts {
IMGLoader* picture(QFrame* row, int designSize = 54);
// `maxChars` bounds what a server text may fill.
QLabel* text(QFrame* row, const QString& value, bool bold = false, bool small = false, int maxChars = kMaxRowText);
QPushButton* button(QFrame* row, const QString& text, const QString& key, bool primary = true);
// A text bounded for a row.
QString bounded(const QString& s, int maxChars = kMaxRowText);
}  // namespace RowParts

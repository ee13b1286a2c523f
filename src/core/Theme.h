#pragma once
// The client's one look: a warm, high-contrast board-game style readable at phone
// size. Every screen builds its widgets through these helpers so that colours,
// fonts and sizes stay consistent and scale with the window.
//
// Sizes are given in design units of the 450 x 800 portrait layout; px() turns
// them into pixels for the current window size.
//
// Text safety: a QLabel guesses rich text by default, so a server or player text
// could inject markup (links, images, huge fonts). plainLabel() and setPlain()
// always show text as typed. Only code that owns a text with colour tags turns
// them into markup, through colorTagsToHtml(), which escapes everything else.
#include <algorithm>

#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include "platform/Event.h"

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace Theme {

// --- palette ---
inline const QColor kBgTop{0x7a, 0x1f, 0x12};  // brick red
inline const QColor kBgBottom{0x3d, 0x0c, 0x07};  // deep maroon
inline const QColor kPanel{0xff, 0xf4, 0xdc};  // cream card
inline const QColor kPanelEdge{0xc8, 0x8a, 0x1e};  // gold rim
inline const QColor kBanner{0xd9, 0x4f, 0x1e};  // orange title banner
inline const QColor kGold{0xff, 0xc8, 0x2e};
inline const QColor kInk{0x3a, 0x1a, 0x0a};  // dark brown text on cream
inline const QColor kInkSoft{0x6e, 0x4a, 0x30};
inline const QColor kOnDark{0xff, 0xf8, 0xec};  // text on red/maroon
inline const QColor kOnDarkSoft{0xff, 0xd9, 0xa0};  // captions on red/maroon
inline const QColor kGreen{0x2e, 0x9e, 0x3f};  // confirm
inline const QColor kRed{0xc6, 0x28, 0x28};  // leave / danger
inline const QColor kBlue{0x1e, 0x6f, 0xc8};
inline const QColor kDim{0x10, 0x04, 0x02, 170};  // popup dimming at full fade

// --- scale ---
inline constexpr double kDesignWidth = 450;
inline constexpr double kDesignHeight = 800;
double scale();
// Set by the window from its size; restyles the application when it changes.
void setScale(double s);
// Raised after the scale changed, for widgets that paint themselves.
Event<double>& scaleChanged();
// Design units to pixels (at least 1 for a positive size).
int px(double designUnits);
inline QSize designSize() { return QSize(int(kDesignWidth), int(kDesignHeight)); }

// Design units to pixels at a screen's own size, for screens that place their
// parts by hand in the 450 x 800 layout rather than at the window's scale.
class DesignMap {
public:
    explicit DesignMap(double scale) : s_(scale) {}
    // Scaled by the widget's width alone (a column that scrolls or stretches down).
    static DesignMap byWidth(const QWidget* w);
    // Scaled to fit both the widget's width and its height.
    static DesignMap fitting(const QWidget* w);
    double scale() const { return s_; }
    int operator()(double designUnits) const;
    // Edges are rounded, not sizes, so rects that touch in design units still
    // touch on screen.
    QRect operator()(double x, double y, double w, double h) const;

private:
    double s_;
};

// --- fonts ---
// Noto Sans first; Devanagari and Gurmukhi faces cover Hindi and Panjabi.
QFont font(double designPx, bool bold = false);
// Installs the application font and style sheet (called by the window). The
// style sheet only styles widgets made by the helpers below (they carry a
// "role" or "kind" property); other widgets keep their own fonts and colours.
void apply();
QString styleSheet();

// --- widgets ---
enum class Text { Title, Heading, Body, Caption, OnDark, Banner };
enum class Button { Primary, Secondary, Danger, Gold, Icon };

// A label that never interprets markup.
QLabel* plainLabel(const QString& text, QWidget* parent, Text role = Text::Body);
void setPlain(QLabel* label, const QString& text);
// Text from outside cut to a length a screen can lay out at once (a label of
// megabytes blocks the window for seconds): plainLabel() and setPlain() apply it.
inline constexpr qsizetype kMaxShownText = 2000;
QString boundedText(const QString& text);

// A label of its own size (design units), weight and colour, for text outside
// the roles above. Shown as typed like plainLabel(), on one line unless the
// caller wraps it; its font follows the window's scale.
QLabel* label(const QString& text, QWidget* parent, double size, bool bold = false, const QColor& color = kInk);
// The same look on a rounded fill, centred, with an optional rim: notices and
// chips over a table.
QLabel* badge(const QString& text, QWidget* parent, double size, bool bold, const QColor& color, const QColor& fill,
              double radius, const QColor& rim = {});
// Gives a label made by label() (or any label) a new size, weight and colour;
// the new look is the one kept when the scale changes.
void styleLabel(QLabel* label, double size, bool bold, const QColor& color);

QPushButton* button(const QString& text, QWidget* parent, Button kind = Button::Primary);
// A text field in the theme's look.
QLineEdit* lineEdit(QWidget* parent, const QString& placeholder = {});
// A cream card with a gold rim; its layout is the caller's.
QFrame* panel(QWidget* parent);
// A title banner strip for the top of a card.
QLabel* banner(const QString& text, QWidget* parent);
// A banner for a strip placed by hand: smaller type and no padding, so the
// text fits a strip a little over a line high.
QLabel* compactBanner(const QString& text, QWidget* parent);

// "<color=#rrggbb>text</color>" (also "#rgb" and "#rrggbbaa") into Qt markup;
// everything else is escaped, so the result is safe for a rich-text label.
QString colorTagsToHtml(const QString& tagged);

// A five-pointed star around `centre`, its points `radius` out and its inner
// corners at `inner` times that, the first point up.
QPainterPath star(QPointF centre, double radius, double inner = 0.45);

// A picture from assets/ui/<name>.svg rendered at `sizePx` (design units scaled
// by the caller); a null pixmap when the picture does not exist.
QPixmap icon(const QString& name, QSize sizePx);

// The exposed part of a repaint in bands a few dozen lines high. Qt hands a
// fill or copy of more lines than that to its painting threads, waking them
// for every small repaint; in bands a repaint stays on this thread.
template <typename Fn>
void forEachBand(const QRegion& exposed, Fn&& fn) {
    constexpr int kLines = 64;
    for (const QRect& r : exposed)
        for (int y = r.top(); y <= r.bottom(); y += kLines)
            fn(QRect(r.left(), y, r.width(), std::min(kLines, r.bottom() + 1 - y)));
}
}  // namespace Theme

// Looks used by the table, pass-and-play, wallet and results screens
class QProgressBar;
namespace Theme {
// Pass-and-play draws in fixed pixels, brown ink on cream with orange for the
// main action, apart from the scaled look above.
inline const QColor kOfflineInk{0x2b, 0x1a, 0x0a};
inline const QColor kOfflineRim{0x4a, 0x2c, 0x14};
inline const QColor kOfflineCream{0xff, 0xf3, 0xda};
// A label's type in fixed pixels; `color` invalid keeps the colour it inherits.
void fixedText(QWidget* label, int sizePx, bool bold, const QColor& color = {});
// The cream card of a pass-and-play panel (the frame alone, not its children).
void offlineCard(QFrame* card);
// Labels inside `w` in the pass-and-play ink, without frame or fill.
void offlineInk(QWidget* w);
// The dark veil behind a pass-and-play panel.
void offlineDim(QWidget* veil);
// A cream key of the offline table's menus; it greys out when disabled.
void offlineKey(QPushButton* b);
// The orange key that answers a table panel's question.
void offlineMainKey(QPushButton* b);
// A cream toggle of the setup screen, orange while checked.
void offlineToggle(QPushButton* b);
// A cream choice of the pass-and-play popup; the chosen one is disabled and orange.
void offlineChoice(QPushButton* b);
// The setup screen's big orange start key.
void offlineStartKey(QPushButton* b);
// The pass-and-play popup's big orange play key, darker while pressed.
void offlinePlayKey(QPushButton* b);
// A round key in a seat's colour; the chosen one (disabled) has a heavier rim.
void offlineColourKey(QPushButton* b, const QColor& colour);
// A round chip in a seat's colour, 30 pixels across.
void offlineColourChip(QLabel* chip, const QColor& colour);
// A player's name field of the pass-and-play popup.
void offlineNameField(QLineEdit* field);
// The banner that says whose turn it is, in that seat's colour.
void offlineTurnBanner(QLabel* banner, const QColor& colour);
// The small "your turn" tag on a player's row.
void offlineTurnTag(QLabel* tag);

// A row of a wallet list: a light card with a thin pale-gold rim.
void walletRow(QFrame* row);
// A flat progress bar filled with `fill`.
void progressBar(QProgressBar* bar, const QColor& fill);
// A white box with a thin gold rim around a picture (a QR code).
void pictureBox(QWidget* box);
// A round mark of a timeline step: green when reached, red when it failed.
void stepMark(QLabel* mark, bool failed);

// The gold highlight behind the signed-in player's row of the results.
void ownRowHighlight(QWidget* highlight);
// The cream, see-through list of the table chat.
void chatList(QWidget* list);
// The cream card of the emoji picker, with the gold rim.
void emojiCard(QWidget* card);
// Adds a gold fill for the checked state to a key's own look.
void goldWhenChecked(QPushButton* b);

// The Snake & Ladder table's own looks, sized by the table's design map `px`.
void snakeBackKey(QPushButton* b, const DesignMap& px);
void snakePotChip(QLabel* chip, const DesignMap& px);
void snakeRoomKey(QPushButton* b, const DesignMap& px);
void snakeWaitingText(QLabel* text, const DesignMap& px);
void snakeTimeOut(QLabel* notice, const DesignMap& px);
void snakeClock(QLabel* clock, const DesignMap& px);
void snakeTurnTip(QLabel* tip, const DesignMap& px);
// The veil behind the table's waiting text, and the "watching" tag.
void snakeWaitingPanel(QWidget* panel);
void snakeWatching(QLabel* tag);

// A theme key made compact for a strip placed by hand: type of its own size, no
// least height, `paddingPx` at the sides and a lower rim `borderPx` deep.
void compactKey(QPushButton* b, int fontPx, int paddingPx, int borderPx);
}  // namespace Theme

// Looks used by the lobby and account screens
// Sizes are in pixels: a caller scales them with px() where the look follows the
// window, and passes them as they are where it stays fixed.
class QPlainTextEdit;
class QScrollArea;
namespace Theme {
// A rounded fill behind `w` alone, with a rim when `rimPx` > 0. A widget with an
// object name keeps the look off its children; one without is taken as a leaf.
void fill(QWidget* w, const QColor& color, int radiusPx, int rimPx = 0, const QColor& rim = {});
// A row of a list on a card: `color` in a thin gold rim.
void listRow(QFrame* row, const QColor& color);
// A dark strip along the foot of a screen under a gold rule.
void footerBar(QWidget* w, int rulePx);
// A player's picture on a cream ground in a gold rim.
void pictureFrame(QLabel* l, int rimPx, int radiusPx);
// A tag of text on a fill: a result, a count, a medal's rank.
void tag(QLabel* l, const QColor& fill, const QColor& text, int radiusPx, const QString& padding = {}, int rimPx = 0,
         const QColor& rim = {});
// A warning strip over a screen: white bold text on red.
void alertStrip(QLabel* l);
// Text in one colour, the rest of the label's look untouched.
void textColor(QWidget* w, const QColor& color);

// A button with no face of its own: the parts inside it are the look.
void bareButton(QPushButton* b);
// A round button `sidePx` across.
struct RoundLook {
    QColor fill, text, rim;
    int fontPx = 0;
    int rimPx = 0;
    bool bold = false;
    // At the end of its range the button looks spent.
    bool greyWhenDisabled = false;
};
void roundButton(QPushButton* b, int sidePx, const RoundLook& look);
// A big rounded action card in `color`; `fontPx` 0 keeps the button's font and
// an invalid `text` keeps cream lettering.
void cardButton(QPushButton* b, const QColor& color, int fontPx = 0, const QColor& text = {});
// A gold shortcut in a row of equal buttons, its text `fontPx` high.
void shortcutButton(QPushButton* b, int fontPx);
// A tab of a footer bar: pale text, the chosen (disabled) tab in gold.
void tabButton(QPushButton* b, int fontPx);
// One of a set of choices on white; the chosen one (disabled) in gold.
void choiceButton(QPushButton* b);
// A theme button that shows it is the chosen one while disabled, not greyed out.
void chosenButton(QPushButton* b, bool chosen);
// A round colour swatch `sidePx` across; the chosen one (disabled) in a gold ring.
void swatchButton(QPushButton* b, const QColor& color, int sidePx);
// A theme button with its side padding narrowed to `padPx`, for tight rows.
void sidePadding(QPushButton* b, int padPx);
// A theme button with its own text size and no padding, for a glyph in a small square.
void glyphButton(QPushButton* b, int fontPx);
// A selected option (disabled) in the banner's orange.
void selectedOption(QPushButton* b);

// A scroll area that shows the card behind it.
void clearScroll(QScrollArea* s);
// A text box for a message on a card.
void messageBox(QPlainTextEdit* e, int fontPx);
// One box of a typed code: a big digit on white in a gold rim; the box the next
// digit goes in (`next`) has a thicker orange rim, as the field's caret.
void codeBox(QLabel* l, bool next = false);
}  // namespace Theme

/*
 * Builds the application's look as Qt style-sheet text, with sizes in design units that px() turns
 * into pixels through one global scale. Widgets carrying a role or kind property are matched by
 * the application-wide sheet, while labels from label() and badge() keep their own look in a
 * property and restyle themselves when scaleChanged() fires. setScale() drives both paths: it
 * stores the scale, applies the sheet, then notifies. The later helpers write a sheet straight
 * onto one widget with sizes worked out at that moment, so they must be called again to follow a
 * new scale. Those built on addSheet() extend the widget's earlier sheet and the others replace
 * it, so the order of calls matters.
 */
#include "core/Theme.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStyle>
#include <QSvgRenderer>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace Theme {
namespace {
// Written only by setScale(), which keeps it within 0.4 to 4.0; px() reads it afresh on each call,
// so nothing has to cache a scaled size.
double g_scale = 1.0;

// These strings must match the [role="..."] selectors in styleSheet(); a name without a rule there
// leaves the label unstyled. The return after the switch covers a value outside the enumerators.
const char* roleName(Text r) {
    switch (r) {
        case Text::Title:
            return "title";
        case Text::Heading:
            return "heading";
        case Text::Body:
            return "body";
        case Text::Caption:
            return "caption";
        case Text::OnDark:
            return "ondark";
        case Text::Banner:
            return "banner";
    }
    return "body";
}

// The names pair with the [kind="..."] selectors that styleSheet() writes, so a new kind needs
// both a case here and a rule there.
const char* kindName(Button k) {
    switch (k) {
        case Button::Primary:
            return "primary";
        case Button::Secondary:
            return "secondary";
        case Button::Danger:
            return "danger";
        case Button::Gold:
            return "gold";
        case Button::Icon:
            return "icon";
    }
    return "primary";
}

// Drops the alpha, so a colour that may be translucent has to go through sheetColor() instead.
QString hex(const QColor& c) { return c.name(QColor::HexRgb); }
// "#rrggbb", or "#aarrggbb" for a colour that lets the background through.
QString sheetColor(const QColor& c) { return c.alpha() == 255 ? hex(c) : c.name(QColor::HexArgb); }

// A label's own look is kept on the label, so that a scale change restyles it
// with the look it has now, not the one it was made with.
constexpr const char* kLook = "themeLook";
// Size and radius stay in design units, unscaled, so restyle() can work them out again at a new
// scale without adding up rounding errors. An invalid fill means no box at all, and an invalid rim
// means a box without a border.
struct LabelLook {
    double size = 17;
    bool bold = false;
    QColor color;
    QColor fill;  // none: transparent, no padding
    double radius = 0;
    QColor rim;
};

// Turns a look into pixels at the current scale: a size of 17 at scale 1.5 is 25.5, which becomes
// 26px. It only reads the look, so it can be repeated at will.
void restyle(QLabel* l, const LabelLook& k) {
    QString sheet = QString("QLabel{color:%1;font-size:%2px;font-weight:%3;background:%4;")
                        .arg(sheetColor(k.color))
                        .arg(px(k.size))
                        .arg(k.bold ? 700 : 400)
                        .arg(k.fill.isValid() ? sheetColor(k.fill) : QString("transparent"));
    // Radius, padding and rim come only with a valid fill. Qt::transparent counts as valid, so a
    // label can have padding and a rim with nothing painted behind the text.
    if (k.fill.isValid())
        sheet +=
            QString("border-radius:%1px;padding:%2px %3px;border:%4;")
                .arg(px(k.radius))
                .arg(px(3))
                .arg(px(8))
                .arg(k.rim.isValid() ? QString("%1px solid %2").arg(px(2)).arg(sheetColor(k.rim)) : QString("none"));
    // The closing brace comes last because the box part above is optional and belongs inside the
    // same rule.
    sheet += '}';
    // Style sheet and font both: the sheet wins over the application's, the
    // font keeps the theme's families.
    l->setStyleSheet(sheet);
    l->setFont(font(k.size, k.bold));
}

// Stores the look first and paints it second. The scale handler reads the property again instead
// of capturing `k`, so one subscription serves whatever look is set later.
void setLook(QLabel* l, const LabelLook& k) {
    // Has to be read before the property is written: afterwards it would be valid even on the
    // first call, and the label would never subscribe. Without the check, repeated restyling would
    // add another handler each time.
    const bool following = l->property(kLook).isValid();
    l->setProperty(kLook, QVariant::fromValue(k));
    restyle(l, k);
    if (following) return;
    scaleChanged().connect(l, [l](double) { restyle(l, l->property(kLook).value<LabelLook>()); });
}

// Gives the label no role, so the role rules of the application sheet do not match it and its own
// look stands alone. The plain format is set before the text, so markup in the text is shown as
// typed.
QLabel* ownLabel(const QString& text, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(boundedText(text));
    return l;
}
}  // namespace

double scale() { return g_scale; }

// Scales by width alone, so a widget that is short for its width can have design content reaching
// below its bottom edge; fitting() takes the height into account too.
DesignMap DesignMap::byWidth(const QWidget* w) { return DesignMap(w->width() / kDesignWidth); }

DesignMap DesignMap::fitting(const QWidget* w) {
    return DesignMap(std::min(w->width() / kDesignWidth, w->height() / kDesignHeight));
}

int DesignMap::operator()(double designUnits) const { return int(std::lround(designUnits * s_)); }

// Rounds the edges and derives the size from them, so rectangles that share a design edge meet
// without a gap or overlap. With a factor of 1.5, x=1 w=1 spans pixels 2 to 3, and its neighbour
// x=2 w=1 spans 3 to 5; the widths differ, but the shared edge is 3 in both.
QRect DesignMap::operator()(double x, double y, double w, double h) const {
    const int left = (*this)(x), top = (*this)(y);
    return QRect(left, top, (*this)(x + w) - left, (*this)(y + h) - top);
}

// A function-local static is built on first use, so code that subscribes during start-up does not
// depend on the initialisation order of globals.
Event<double>& scaleChanged() {
    static Event<double> e;
    return e;
}

// The comparison is with the last scale applied, not the last one asked for, so small steps add
// up: from 1.0, a call with 1.006 is skipped, and a following 1.012 goes through.
void setScale(double s) {
    // Clamping before the comparison means that requests beyond a limit settle there: 5 and then 6
    // both become 4.0, and the second does no work.
    s = std::clamp(s, 0.4, 4.0);
    // Restyling every widget is not free; small drags of the window edge don't need it.
    if (std::abs(s - g_scale) < 0.01) return;
    // The new value must be in place before the next two steps, because both the sheet and the
    // label handlers read it through px().
    g_scale = s;
    apply();
    scaleChanged()(s);
}

// A positive size never shrinks to nothing, so thin rims survive a small scale: 1 unit at 0.4 is
// 0.4, which rounds to 0 and is raised to 1. Zero stays 0, and negative offsets are simply
// rounded.
int px(double designUnits) {
    const double v = designUnits * g_scale;
    if (designUnits > 0) return std::max(1, int(std::lround(v)));
    return int(std::lround(v));
}

// The families are tried in order for glyphs, so Devanagari and Gurmukhi text falls through to the
// font that has them. The size is set in pixels, not points, to agree with the px sizes in the
// style sheets.
QFont font(double designPx, bool bold) {
    QFont f;
    f.setFamilies({"Noto Sans", "Noto Sans Devanagari", "Noto Sans Gurmukhi", "DejaVu Sans"});
    f.setPixelSize(px(designPx));
    f.setBold(bold);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// Rebuilds the text from nothing at the current scale; it sets nothing itself, and apply() hands
// the result to Qt.
QString styleSheet() {
    auto p = [](double v) { return QString::number(px(v)) + "px"; };
    QString s;
    // Only widgets that ask for the theme (a role or kind property) are styled here,
    // so a screen's own fonts and colours are never overridden.
    // Labels by role.
    s += QString("QLabel[role=\"title\"] { font-size: %1; font-weight: 800; color: %2; }\n").arg(p(26), hex(kInk));
    s += QString("QLabel[role=\"heading\"] { font-size: %1; font-weight: 700; color: %2; }\n").arg(p(20), hex(kInk));
    s += QString("QLabel[role=\"body\"] { font-size: %1; color: %2; }\n").arg(p(17), hex(kInk));
    s += QString("QLabel[role=\"caption\"] { font-size: %1; color: %2; }\n").arg(p(14), hex(kInkSoft));
    s += QString("QLabel[role=\"ondark\"] { font-size: %1; font-weight: 600; color: %2; }\n").arg(p(17), hex(kOnDark));
    s += QString(
             "QLabel[role=\"banner\"] { font-size: %1; font-weight: 800; color: %2;"
             " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #f0772e, stop:1 %3);"
             " border: %4 solid %5; border-radius: %6; padding: %7 %8; }\n")
             .arg(p(22), hex(kOnDark), hex(kBanner), p(2), hex(kPanelEdge), p(14), p(6), p(18));
    // The second attribute makes this selector more specific than the plain banner rule, so it
    // replaces the font size and padding while the gradient, rim and radius still come from above.
    s += QString("QLabel[role=\"banner\"][compact=\"true\"] { font-size: %1; padding: 0px; }\n").arg(p(16));
    // The card.
    s += QString(
             "QFrame[role=\"panel\"] { background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 #fffaf0, stop:1 %1);"
             " border: %2 solid %3; border-radius: %4; }\n")
             .arg(hex(kPanel), p(4), hex(kPanelEdge), p(22));
    // Buttons: chunky, rounded, with a darker lower rim like a pressed token.
    auto btn = [&](const char* kind, const QString& top, const QString& bottom, const QString& rim,
                   const QString& text) {
        // The template has twelve places, and one arg() call takes at most nine strings. The first
        // call fills %1 to %9 in one pass, and the second fills %10 to %12, so the order of the
        // arguments has to follow the numbers.
        s += QString(
                 "QPushButton[kind=\"%1\"] { color: %2; font-size: %3; font-weight: 800;"
                 " background: qlineargradient(x1:0,y1:0,x2:0,y2:1, stop:0 %4, stop:1 %5);"
                 " border: %6 solid %7; border-bottom-width: %8; border-radius: %9;"
                 " padding: %10 %11; min-height: %12; }\n")
                 .arg(QString(kind), text, p(18), top, bottom, p(2), rim, p(5), p(16))
                 .arg(p(6), p(18), p(30));
        // Pressing swaps the gradient for its bottom colour and cuts the lower rim from 5 design
        // units to 2, which makes the key look pushed in.
        s += QString("QPushButton[kind=\"%1\"]:pressed { background: %2; border-bottom-width: %3; }\n")
                 .arg(QString(kind), bottom, p(2));
        s += QString(
                 "QPushButton[kind=\"%1\"]:disabled { background: #b9a89a; color: #efe6dc; border-color: #8d7b6d; }\n")
                 .arg(QString(kind));
    };
    btn("primary", "#4cc95d", hex(kGreen), "#1b6a27", hex(kOnDark));
    btn("secondary", "#fff3da", "#f1d9a8", hex(kPanelEdge), hex(kInk));
    btn("danger", "#ec4b43", hex(kRed), "#7e1414", hex(kOnDark));
    btn("gold", "#ffe07a", hex(kGold), "#a36c05", hex(kInk));
    // Does not go through btn(), so an icon key has no fill, rim or minimum height, and gets no
    // pressed or disabled look from this sheet.
    s += QString("QPushButton[kind=\"icon\"] { background: transparent; border: none; padding: 0; min-height: 0; }\n");
    s += QString(
             "QLineEdit[role=\"field\"] { background: #ffffff; border: %1 solid %2; border-radius: %3; padding: %4; "
             "font-size: %5; "
             "color: %6; }\n")
             .arg(p(2), hex(kPanelEdge), p(10), p(6), p(17), hex(kInk));
    return s;
}

// Does nothing without an application object. setScale() may still run that early, since it has
// stored the scale by then and a later apply() picks it up.
void apply() {
    if (!qApp) return;
    QFont f = font(17);
    QApplication::setFont(f);
    qApp->setStyleSheet(styleSheet());
}

// The label follows the scale through the application sheet, so it needs no subscription of its
// own. Its role is set before it is first shown, because Qt evaluates property selectors when it
// polishes a widget and does not do so again merely because a property changed.
QLabel* plainLabel(const QString& text, QWidget* parent, Text role) {
    auto* l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setProperty("role", roleName(role));
    l->setText(boundedText(text));
    return l;
}

// Limits how much text a label has to lay out. The ellipsis is added after the cut, so a shortened
// text can be one unit longer than kMaxShownText.
QString boundedText(const QString& text) {
    if (text.size() <= kMaxShownText) return text;
    qsizetype cut = kMaxShownText;
    // A character outside the basic plane, such as an emoji, takes two UTF-16 units. If the last
    // unit kept is the first half of one, it is dropped too, so that no broken half is shown.
    if (text[cut - 1].isHighSurrogate()) --cut;
    return text.left(cut) + QChar(0x2026);
}

// Sets the format again on each call, so a label that showed rich text before does not interpret
// the new text as markup. A null label is ignored.
void setPlain(QLabel* label, const QString& text) {
    if (!label) return;
    label->setTextFormat(Qt::PlainText);
    label->setText(boundedText(text));
}

// No fill is set, so the result has a transparent background and no padding; badge() is the
// variant with a box.
QLabel* label(const QString& text, QWidget* parent, double size, bool bold, const QColor& color) {
    auto* l = ownLabel(text, parent);
    styleLabel(l, size, bold, color);
    return l;
}

QLabel* badge(const QString& text, QWidget* parent, double size, bool bold, const QColor& color, const QColor& fill,
              double radius, const QColor& rim) {
    auto* l = ownLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    LabelLook k;
    k.size = size;
    k.bold = bold;
    k.color = color;
    // An omitted fill becomes the transparent colour, not an invalid one, so restyle() still
    // writes the padding, radius and rim.
    k.fill = fill.isValid() ? fill : QColor(Qt::transparent);
    k.radius = radius;
    k.rim = rim;
    setLook(l, k);
    return l;
}

// Starts from the look the label already has and changes just these three values, so a badge keeps
// its fill, radius and rim. A label without a stored look starts from the LabelLook defaults and
// follows the scale from then on.
void styleLabel(QLabel* label, double size, bool bold, const QColor& color) {
    if (!label) return;
    LabelLook k = label->property(kLook).value<LabelLook>();
    k.size = size;
    k.bold = bold;
    k.color = color;
    setLook(label, k);
}

QPushButton* button(const QString& text, QWidget* parent, Button kind) {
    // '&' would turn into a keyboard mnemonic ("SNAKE & LADDER" loses its ampersand).
    auto* b = new QPushButton(QString(text).replace('&', "&&"), parent);
    b->setProperty("kind", kindName(kind));
    b->setCursor(Qt::PointingHandCursor);
    // A click does not take the keyboard focus, so a text field being edited keeps it.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* lineEdit(QWidget* parent, const QString& placeholder) {
    auto* e = new QLineEdit(parent);
    e->setProperty("role", "field");
    e->setPlaceholderText(placeholder);
    return e;
}

QFrame* panel(QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setProperty("role", "panel");
    return f;
}

// plainLabel() turns word wrap on; a banner stays on one line, so it is turned off again here.
QLabel* banner(const QString& text, QWidget* parent) {
    auto* l = plainLabel(text, parent, Text::Banner);
    l->setWordWrap(false);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLabel* compactBanner(const QString& text, QWidget* parent) {
    auto* l = banner(text, parent);
    // The sheet compares the property as text, so the bool true matches compact="true".
    l->setProperty("compact", true);
    return l;
}

// Walks the text once, turning known tags into spans and escaping the rest, so other markup shows
// as plain characters. Spans still open at the end are closed, which keeps the HTML balanced:
// <color=#ff000080>A&B becomes <span style="color:#80ff0000">A&amp;B</span>.
QString colorTagsToHtml(const QString& tagged) {
    // Takes exactly 3, 6 or 8 hex digits. A tag with any other value does not match and is shown
    // as literal text, so nothing but a hex colour can enter the style attribute.
    static const QRegularExpression open(R"(<color=(#(?:[0-9a-fA-F]{3}|[0-9a-fA-F]{6}|[0-9a-fA-F]{8}))>)");
    static const QString close = "</color>";
    QString out;
    int depth = 0;
    int i = 0;
    while (i < tagged.size()) {
        // Anchored at `i`, the match succeeds only if a tag begins right here; an unanchored
        // search would find a later tag and skip the text before it.
        const auto m =
            open.match(tagged, i, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (m.hasMatch()) {
            QString c = m.captured(1);
            // Qt reads #aarrggbb; the tags write the alpha last.
            if (c.size() == 9) c = "#" + c.mid(7, 2) + c.mid(1, 6);
            out += "<span style=\"color:" + c + "\">";
            ++depth;
            i = m.capturedEnd();
            continue;
        }
        // A closing tag counts only while a span is open. A stray one falls through to the
        // escaping below and stays visible, so it cannot close a span that was never opened.
        if (depth > 0 && tagged.mid(i, close.size()).compare(close, Qt::CaseInsensitive) == 0) {
            out += "</span>";
            --depth;
            i += close.size();
            continue;
        }
        const QChar ch = tagged[i];
        if (ch == '\n') out += "<br>";
        else out += QString(ch).toHtmlEscaped();
        ++i;
    }
    while (depth-- > 0) out += "</span>";
    return out;
}

QPainterPath star(QPointF centre, double radius, double inner) {
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? radius * inner : radius;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Gives a null pixmap when the resource is missing, the size is empty or the SVG does not parse,
// so callers can test isNull().
QPixmap icon(const QString& name, QSize sizePx) {
    const QString path = ":/ui/" + name + ".svg";
    if (!QFile::exists(path) || sizePx.isEmpty()) return {};
    QSvgRenderer r(path);
    if (!r.isValid()) return {};
    const qreal dpr = qApp ? qApp->devicePixelRatio() : 1.0;
    // `sizePx` is in logical pixels: 24x24 on a screen with ratio 2 allocates 48x48 and still lays
    // out as 24x24. The ratio is set before the painter opens, so the drawing below works in
    // logical units.
    QPixmap pm(sizePx * dpr);
    pm.setDevicePixelRatio(dpr);
    // A new pixmap's contents are undefined until filled, and the drawing may not cover the whole
    // box.
    pm.fill(Qt::transparent);
    QPainter painter(&pm);
    painter.setRenderHint(QPainter::Antialiasing);
    // Keep the drawing's proportions inside the box.
    QSizeF ds = r.defaultSize();
    QSizeF box(sizePx);
    ds.scale(box, Qt::KeepAspectRatio);
    // Centres the fitted drawing: one of 100x50 in a 24x24 box scales to 24x12 and starts 6 from
    // the top.
    r.render(&painter, QRectF(QPointF((box.width() - ds.width()) / 2, (box.height() - ds.height()) / 2), ds));
    return pm;
}

}  // namespace Theme

// Looks used by the table, pass-and-play, wallet and results screens
#include <QProgressBar>

namespace Theme {
namespace {
// Appends, so the text must be a complete rule with a selector and the widget's existing sheet
// must consist of rules too. Repeated calls add the text again.
void addSheet(QWidget* w, const QString& sheet) { w->setStyleSheet(w->styleSheet() + sheet); }
}  // namespace

// The size is in real pixels and ignores the global scale. An invalid colour is left out, so the
// label keeps the one it would have had without this sheet.
void fixedText(QWidget* label, int sizePx, bool bold, const QColor& color) {
    QString sheet = QString("font-size: %1px;").arg(sizePx);
    if (bold) sheet += " font-weight: bold;";
    if (color.isValid()) sheet += QString(" color: %1;").arg(sheetColor(color));
    label->setStyleSheet(sheet);
}

void offlineCard(QFrame* card) {
    // By a property of its own, so the labels and rows inside keep their looks.
    card->setProperty("offlineCard", true);
    addSheet(card,
             "QFrame[offlineCard=\"true\"] { background: #fff8ea; border: 3px solid #4a2c14; border-radius: 18px; }");
}

// Covers the labels inside the widget as well. Border and background are reset so that those
// labels do not pick up a frame from a rule on a parent.
void offlineInk(QWidget* w) { addSheet(w, "QLabel { color: #2b1a0a; border: none; background: transparent; }"); }

void offlineDim(QWidget* veil) { veil->setStyleSheet("background: rgba(20, 10, 0, 150);"); }

// The offline looks use fixed pixel sizes, so a change of the global scale leaves them as they
// are.
void offlineKey(QPushButton* b) {
    b->setStyleSheet(
        "QPushButton { background: #fff3da; color: #2b1a0a; border: 2px solid #4a2c14; border-radius: 14px;"
        " font-size: 18px; font-weight: bold; padding: 8px 14px; min-height: 34px; }"
        "QPushButton:disabled { color: #a89a88; border-color: #b9a58c; background: #efe5d4; }"
        "QPushButton:pressed { background: #ffd98a; }");
}

void offlineMainKey(QPushButton* b) {
    b->setStyleSheet(
        "QPushButton { background: #e8541e; color: white; border: 2px solid #7a2a08; border-radius: 14px;"
        " font-size: 20px; font-weight: bold; padding: 10px 16px; min-height: 38px; }"
        "QPushButton:pressed { background: #c8400f; }");
}

namespace {
// A cream key whose `chosen` state turns orange; `box` holds its height and padding.
QString creamChoice(int radius, int fontPx, const char* box, const char* chosen) {
    // The last placeholder is the pseudo-state that marks the choice, which lets the same look
    // serve checkable keys and keys that are disabled while chosen.
    return QString(
               "QPushButton { background: #fff3da; color: #2b1a0a; border: 2px solid #4a2c14; border-radius: %1px;"
               " font-size: %2px; font-weight: bold; %3 }"
               "QPushButton:%4 { background: #e8541e; color: white; border: 3px solid #7a2a08; }")
        .arg(radius)
        .arg(fontPx)
        .arg(box, chosen);
}

// The big orange key that starts a game.
QString orangeStart(int fontPx) {
    return QString(
               "QPushButton { background: #e8541e; color: white; border: 3px solid #7a2a08;"
               " border-radius: 16px; font-size: %1px; font-weight: bold; }")
        .arg(fontPx);
}
}  // namespace

// The orange state needs a checkable button; without that the checked state is never reached.
void offlineToggle(QPushButton* b) {
    b->setStyleSheet(creamChoice(12, 17, "min-height: 44px; padding: 0 8px;", "checked"));
}

// The chosen key is the disabled one, so here orange means selected, and the current choice cannot
// be clicked again.
void offlineChoice(QPushButton* b) { b->setStyleSheet(creamChoice(14, 22, "min-height: 48px;", "disabled")); }

void offlineStartKey(QPushButton* b) { b->setStyleSheet(orangeStart(24)); }

void offlinePlayKey(QPushButton* b) {
    b->setStyleSheet(orangeStart(26) + "QPushButton:pressed { background: #c8400f; }");
}

// %1 occurs twice, and a single arg() fills both, so the disabled key keeps its colour; only the
// rim changes, from 3px to a darker 5px. name() leaves out any alpha.
void offlineColourKey(QPushButton* b, const QColor& colour) {
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 3px solid #4a2c14; border-radius: 26px;"
                                    " color: white; font-size: 26px; font-weight: bold; }"
                                    "QPushButton:disabled { background: %1; border: 5px solid #2b1a0a;"
                                    " border-radius: 26px; color: white; }")
                         .arg(colour.name()));
}

void offlineColourChip(QLabel* chip, const QColor& colour) {
    chip->setStyleSheet(
        QStringLiteral("background: %1; border: 2px solid #4a2c14; border-radius: 15px;").arg(colour.name()));
}

void offlineNameField(QLineEdit* field) {
    field->setStyleSheet(
        "QLineEdit { font-size: 18px; padding: 6px; border: 2px solid #8a643c;"
        " border-radius: 10px; background: white; color: #2b1a0a; }");
}

void offlineTurnBanner(QLabel* banner, const QColor& colour) {
    banner->setStyleSheet(QStringLiteral("color: white; font-size: 24px; font-weight: bold; background: %1;"
                                         " border: 3px solid #2b1a0a; border-radius: 14px; padding: 2px;")
                              .arg(colour.name()));
}

void offlineTurnTag(QLabel* tag) {
    tag->setStyleSheet("color: #2b1a0a; background: #ffe9a8; border-radius: 6px; padding: 1px 6px;");
}

// The radius follows the global scale as it is now, while the rim stays at 1 real pixel.
void walletRow(QFrame* row) { fill(row, QColor(0xff, 0xfa, 0xf0), px(10), 1, QColor(0xe2, 0xc4, 0x8e)); }

// The groove and the chunk share one radius so that their corners line up.
void progressBar(QProgressBar* bar, const QColor& fill) {
    bar->setStyleSheet(QStringLiteral("QProgressBar { background: #ead8b8; border: none; border-radius: %1px; }"
                                      "QProgressBar::chunk { background: %2; border-radius: %1px; }")
                           .arg(px(6))
                           .arg(fill.name()));
}

void pictureBox(QWidget* box) { fill(box, Qt::white, 0, 1, QColor(0xe2, 0xc4, 0x8e)); }

void stepMark(QLabel* mark, bool failed) {
    mark->setStyleSheet(QString("background: %1; color: white; font-weight: bold; border-radius: %2px;")
                            .arg(hex(failed ? kRed : kGreen))
                            .arg(px(11)));
}

// The alpha matters here: 90 is 0x5a, so the fill is written as #5affc82e and the row's content
// shows through.
void ownRowHighlight(QWidget* highlight) { fill(highlight, QColor(255, 200, 46, 90), px(10), 2, kPanelEdge); }

void chatList(QWidget* list) { list->setStyleSheet("QListView{background:rgba(255,244,220,235);border-radius:10px;}"); }

void emojiCard(QWidget* card) { fill(card, QColor(255, 244, 220, 245), 16, 3, kPanelEdge); }

// Appends to the present sheet, so call it after a helper that replaces the sheet, or the gold
// state is lost. The button has to be checkable.
void goldWhenChecked(QPushButton* b) { addSheet(b, "QPushButton:checked{background:#ffc82e;}"); }

// In the snake looks, `px` is the DesignMap parameter and hides Theme::px(), so sizes follow that
// map and not the global scale. With a factor of 0.5, the font of 20 becomes 10px. The map has no
// 1-pixel minimum.
void snakeBackKey(QPushButton* b, const DesignMap& px) {
    b->setStyleSheet(QString("QPushButton{color:white; background:#6c3fd1; border-radius:%1px; font-size:%2px;"
                             "font-weight:bold;}")
                         .arg(px(14))
                         .arg(px(20)));
}

// Only the font size goes through the map; the radius and padding are fixed pixels.
void snakePotChip(QLabel* chip, const DesignMap& px) {
    chip->setStyleSheet(QString("color:#ffd66b; background:rgba(20,10,50,170); border-radius:10px; padding:2px 8px;"
                                "font-weight:bold;font-size:%1px;")
                            .arg(px(15)));
}

void snakeRoomKey(QPushButton* b, const DesignMap& px) {
    b->setStyleSheet(QString("QPushButton{color:white; background:rgba(20,10,50,170); border-radius:%1px;"
                             "font-size:%2px; font-weight:bold;}")
                         .arg(px(10))
                         .arg(px(13)));
}

// The transparent background is needed inside a panel styled by snakeWaitingPanel(): that sheet
// has no selector, so its dark fill would reach a child label too.
void snakeWaitingText(QLabel* text, const DesignMap& px) {
    text->setStyleSheet(QString("color:white; font-weight:bold; background:transparent; font-size:%1px;").arg(px(17)));
}

void snakeTimeOut(QLabel* notice, const DesignMap& px) {
    notice->setStyleSheet(
        QString("color:white; background:#d93636; border-radius:12px; font-weight:bold; font-size:%1px;").arg(px(16)));
}

void snakeClock(QLabel* clock, const DesignMap& px) {
    clock->setStyleSheet(QString("color:rgba(255,255,255,150); font-size:%1px;").arg(px(10)));
}

void snakeTurnTip(QLabel* tip, const DesignMap& px) {
    tip->setStyleSheet(QString("color:#3a1a0a; background:#fff4dc; border:2px solid #ffc82e; border-radius:%1px;"
                               "font-weight:bold; font-size:%2px;")
                           .arg(px(10))
                           .arg(px(13)));
}

void snakeWaitingPanel(QWidget* panel) { panel->setStyleSheet("background:rgba(20,10,50,215); border-radius:14px;"); }

void snakeWatching(QLabel* tag) {
    tag->setStyleSheet("color:white; background:#d9365e; border-radius:8px; font-weight:bold;");
}

// Names only what it changes, so the colours and gradient of a themed kind still come from the
// application sheet. It cancels the kind's minimum height and vertical padding, which would
// otherwise keep the key tall.
void compactKey(QPushButton* b, int fontPx, int paddingPx, int borderPx) {
    b->setStyleSheet(QString("QPushButton{font-size:%1px;min-height:0px;padding:0px %2px;border-bottom-width:%3px;}")
                         .arg(fontPx)
                         .arg(paddingPx)
                         .arg(borderPx));
}

}  // namespace Theme

// Looks used by the lobby and account screens
namespace Theme {
namespace {
// Expects final pixels and does not scale; callers that want a scaled size wrap the value in px()
// first.
QString pxText(int pixels) { return QString::number(pixels) + "px"; }

// A width of 0 gives no border declaration at all, so the rim colour may then be left invalid.
QString rimText(int rimPx, const QColor& rim) {
    return rimPx > 0 ? QString(" border: %1 solid %2;").arg(pxText(rimPx), sheetColor(rim)) : QString();
}
}  // namespace

// With an object name the rule is tied to it and does not spill onto differently named children;
// without one, Qt applies the bare declarations to the children as well. So set the name before
// calling. walletRow() on a frame named "row" at scale 1 gives: #row { background: #fffaf0;
// border-radius: 10px; border: 1px solid #e2c48e; }
void fill(QWidget* w, const QColor& color, int radiusPx, int rimPx, const QColor& rim) {
    QString body = "background: " + sheetColor(color) + ";";
    if (radiusPx > 0) body += " border-radius: " + pxText(radiusPx) + ";";
    body += rimText(rimPx, rim);
    const QString name = w->objectName();
    w->setStyleSheet(name.isEmpty() ? body : "#" + name + " { " + body + " }");
}

void listRow(QFrame* row, const QColor& color) { fill(row, color, 10, 1, kPanelEdge); }

// The widget needs an object name before this call, since the selector is built from it; a later
// rename would detach the rule.
void footerBar(QWidget* w, int rulePx) {
    w->setStyleSheet(QString("#%1 { background: %2; border-top: %3 solid %4; }")
                         .arg(w->objectName(), hex(kBgBottom), pxText(rulePx), hex(kPanelEdge)));
}

void pictureFrame(QLabel* l, int rimPx, int radiusPx) {
    l->setStyleSheet(QString("background: %1; border: %2 solid %3; border-radius: %4;")
                         .arg(hex(kPanel), pxText(rimPx), hex(kGold), pxText(radiusPx)));
}

// `padding` is style-sheet text with its units, such as "2px 8px", and is left out when empty. The
// radius and rim are real pixels.
void tag(QLabel* l, const QColor& fill, const QColor& text, int radiusPx, const QString& padding, int rimPx,
         const QColor& rim) {
    QString sheet = QString("background: %1; color: %2; border-radius: %3;")
                        .arg(sheetColor(fill), sheetColor(text), pxText(radiusPx)) +
                    rimText(rimPx, rim);
    if (!padding.isEmpty()) sheet += " padding: " + padding + ";";
    l->setStyleSheet(sheet);
}

// The size of 15 is given to both the font and the sheet, so the two have to be changed together.
void alertStrip(QLabel* l) {
    l->setFont(font(15, true));
    l->setStyleSheet(QString("color: white; background: %1; border-radius: %2; padding: %3; font-size: %4; "
                             "font-weight: 700;")
                         .arg(hex(kRed), pxText(px(10)), pxText(px(8)), pxText(px(15))));
}

void textColor(QWidget* w, const QColor& color) { w->setStyleSheet("color: " + sheetColor(color) + ";"); }

void bareButton(QPushButton* b) {
    b->setStyleSheet("QPushButton { background: transparent; border: none; padding: 0; text-align: left; }");
}

// Half the side as radius makes the button a circle, which is why the size is fixed here too; an
// odd side rounds down, 41 giving 20. Without greyWhenDisabled, this sheet gives a disabled button
// the same colours as an enabled one.
void roundButton(QPushButton* b, int sidePx, const RoundLook& k) {
    b->setFixedSize(sidePx, sidePx);
    QString sheet =
        QString("QPushButton { background: %1; color: %2;%3 font-size: %4; border-radius: %5;%6 padding: 0; }")
            .arg(sheetColor(k.fill), sheetColor(k.text), k.bold ? " font-weight: bold;" : "", pxText(k.fontPx),
                 pxText(sidePx / 2), rimText(k.rimPx, k.rim));
    if (k.greyWhenDisabled)
        sheet += " QPushButton:disabled { background: #b9a89a; color: #efe6dc; border-color: #8d7b6d; }";
    b->setStyleSheet(sheet);
}

// Derives the rim, the gradient and the pressed fill from one colour. The optional rules are
// appended with the same selector, so they win by coming later, but the more specific disabled
// rule keeps its cream text. An invalid `text` or a `fontPx` of 0 leaves the default alone.
void cardButton(QPushButton* b, const QColor& c, int fontPx, const QColor& text) {
    QString sheet = QString(
                        "QPushButton { color: #fff8ec; font-weight: bold; border-radius: 14px;"
                        " border: 2px solid %1; background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
                        " stop:0 %2, stop:1 %3); padding: 6px; }"
                        " QPushButton:pressed { background: %3; }"
                        " QPushButton:disabled { color: #fff8ec; }")
                        .arg(c.darker(170).name(), c.lighter(125).name(), c.darker(120).name());
    if (text.isValid()) sheet += " QPushButton { color: " + hex(text) + "; }";
    if (fontPx > 0) sheet += " QPushButton { font-size: " + pxText(fontPx) + "; }";
    b->setStyleSheet(sheet);
}

void shortcutButton(QPushButton* b, int fontPx) {
    // The first arg() fills %1 and the second %2 to %6; the numbers decide, not their place in the
    // text. %3 serves as both rim width and padding.
    const QString sheet = QString(
                              "QPushButton { background: %4; color: %5; font-weight: bold;"
                              " font-size: %1px; border-radius: %2; border: %3 solid %6; padding: %3; }")
                              .arg(fontPx)
                              .arg(pxText(px(12)), pxText(px(2)), hex(kGold), hex(kInk), hex(kPanelEdge));
    // Fitting the row's font sets every button twice; an unchanged look is not repolished.
    if (b->styleSheet() != sheet) b->setStyleSheet(sheet);
}

// The current tab is the disabled one: it cannot be clicked again and shows gold.
void tabButton(QPushButton* b, int fontPx) {
    b->setStyleSheet(QString("QPushButton { background: transparent; color: %1; font-weight: bold; border: none;"
                             " font-size: %2; } QPushButton:disabled { color: %3; }")
                         .arg(hex(kOnDarkSoft), pxText(fontPx), hex(kGold)));
}

// Here, too, disabled means chosen: the fill turns gold and the rim grows from 2 to 3 design
// units, while the text colour is repeated so that it does not fade.
void choiceButton(QPushButton* b) {
    b->setStyleSheet(QString("QPushButton { background: #fff; color: %1; font-weight: bold; border: %2 solid %3;"
                             " border-radius: %4; padding: %5; font-size: %6; } QPushButton:disabled {"
                             " background: %7; color: %1; border: %8 solid %9; }")
                         .arg(hex(kInk), pxText(px(2)), hex(kPanelEdge), pxText(px(10)), pxText(px(4)), pxText(px(17)),
                              hex(kGold), pxText(px(3)), hex(kBanner)));
}

// The chosen look shows only while the button is also disabled. Passing false clears the button's
// own sheet, which brings back the look the application sheet gives its kind.
void chosenButton(QPushButton* b, bool chosen) {
    b->setStyleSheet(chosen ? QString("QPushButton:disabled { background: %1; color: %2; border: 3px solid %3; }")
                                  .arg(hex(kGold), hex(kInk), hex(kBanner))
                            : QString());
}

// The colour itself is used for the rim and a lighter shade for the fill. A disabled swatch is the
// selected one and gets a gold rim of 4 design units instead of 2.
void swatchButton(QPushButton* b, const QColor& c, int sidePx) {
    b->setFixedSize(sidePx, sidePx);
    b->setStyleSheet(
        QString("QPushButton { background: %1; border: %3 solid %2; border-radius: %4; }"
                " QPushButton:disabled { border: %5 solid %6; }")
            .arg(c.lighter(170).name(), c.name(), pxText(px(2)), pxText(sidePx / 2), pxText(px(4)), hex(kGold)));
}

void sidePadding(QPushButton* b, int padPx) {
    b->setStyleSheet(QString("QPushButton { padding-left: %1; padding-right: %1; }").arg(pxText(padPx)));
}

void glyphButton(QPushButton* b, int fontPx) {
    b->setStyleSheet("QPushButton { font-size: " + pxText(fontPx) + "; padding: 0; }");
}

void selectedOption(QPushButton* b) {
    b->setStyleSheet(QString("QPushButton:disabled { background: %1; color: white; }").arg(hex(kBanner)));
}

// The second rule reaches the content widget, which is the child of the viewport; the child
// selectors stop there, so widgets deeper inside keep their backgrounds.
void clearScroll(QScrollArea* s) {
    s->setStyleSheet(
        "QScrollArea { background: transparent; } QScrollArea > QWidget > QWidget { background: transparent; }");
}

void messageBox(QPlainTextEdit* e, int fontPx) {
    e->setStyleSheet(QString("QPlainTextEdit { background: white; color: %1; border: 2px solid %2;"
                             " border-radius: 8px; font-size: %3; }")
                         .arg(hex(kInk), hex(kPanelEdge), pxText(fontPx)));
}

// `next` marks a box with a wider rim in another colour; call this again with false to take the
// mark off, since the sheet is replaced as a whole.
void codeBox(QLabel* l, bool next) {
    l->setStyleSheet(QString("QLabel { background: #ffffff; border: %1 solid %2; border-radius: %3; font-size: %4;"
                             " font-weight: 800; color: %5; }")
                         .arg(pxText(px(next ? 3 : 2)), hex(next ? kBanner : kPanelEdge), pxText(px(10)),
                              pxText(px(24)), hex(kInk)));
}
}  // namespace Theme

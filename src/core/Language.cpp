#include "core/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>
#include <QThread>
#include <QTranslator>
#include <QWidget>
#include <array>
#include <atomic>
#include <memory>
#include <optional>

#include "core/GS.h"
#include "platform/Prefs.h"

Q_LOGGING_CATEGORY(lcLang, "kestrow.lang")

namespace {
const char* const kCode[3] = {"en", "pa", "hi"};

// One tr() call as it was asked.
struct Asked {
    QByteArray context, source, disambiguation;
    bool operator==(const Asked& o) const {
        return context == o.context && source == o.source && disambiguation == o.disambiguation;
    }
};

bool isPattern(const QString& shown);

// The regular expression a filled-in pattern text matches: "%1 Goti" -> "^(.*?) Goti$".
QRegularExpression patternOf(const QString& shown, QList<int>& order) {
    static const QRegularExpression marker("%([1-9])");
    QString rx = "^";
    qsizetype at = 0;
    for (auto it = marker.globalMatch(shown); it.hasNext();) {
        const auto m = it.next();
        rx += QRegularExpression::escape(shown.mid(at, m.capturedStart() - at)) + "(.*?)";
        order << m.captured(1).toInt();
        at = m.capturedEnd();
    }
    rx += QRegularExpression::escape(shown.mid(at)) + "$";
    return QRegularExpression(rx, QRegularExpression::DotMatchesEverythingOption);
}

// A noted text with %1-style places, ready to read a filled-in copy back.
struct Pattern {
    QRegularExpression rx;
    QList<int> order;  // the place numbers, in the order they stand
    qsizetype words = 0;  // letters of its own: the longest matching pattern is the likeliest
    QList<Asked> asked;
};

// Sits first among the application's translators: answers from the chosen
// language's catalogue and notes, for each text it hands out, what was asked,
// so the walk can ask again in the next language. What it notes is bounded:
// texts come from the program's own calls, but a tr() of an outside text would
// otherwise grow the table without end.
class NotingTranslator : public QTranslator {
public:
    static constexpr int kMaxNoted = 8192;
    // Swapped on the GUI thread while Qt's own threads may be asking for their texts.
    std::atomic<const QTranslator*> inner{nullptr};

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        const QTranslator* t = inner.load();
        QString out = t ? t->translate(context, source, disambiguation, n) : QString();
        // Only the GUI thread's texts can be on a widget, and only it reads the notes, so
        // they need no lock. %n texts change with the number; the walk cannot read them back.
        if (n < 0 && context && source && *source && QThread::currentThread() == thread())
            note(out.isNull() ? QString::fromUtf8(source) : out, context, source, disambiguation);
        return out;
    }
    bool isEmpty() const override { return false; }

    QList<Asked> askedFor(const QString& shown) const { return noted_.value(shown); }
    const QHash<QString, Pattern>& patterns() const { return patterns_; }

private:
    void note(const QString& shown, const char* context, const char* source, const char* disambiguation) const {
        QList<Asked>& list = noted_[shown];
        Asked a{context, source, disambiguation ? QByteArray(disambiguation) : QByteArray()};
        if (list.contains(a)) return;
        if (count_ >= kMaxNoted || list.size() >= 8) return;
        list << a;
        ++count_;
        if (!isPattern(shown)) return;
        Pattern& p = patterns_[shown];
        if (p.asked.isEmpty()) {
            p.rx = patternOf(shown, p.order);
            p.words = shown.size() - 2 * p.order.size();
        }
        p.asked = list;
    }
    mutable QHash<QString, QList<Asked>> noted_;
    mutable QHash<QString, Pattern> patterns_;
    mutable int count_ = 0;
};

// A text with %1-style places and words of its own ("%1 Goti", not "%1. %2"):
// the walk can read its values back from a filled-in copy.
bool isPattern(const QString& shown) {
    static const QRegularExpression marker("%[1-9]");
    if (!shown.contains(marker)) return false;
    const QString words = QString(shown).remove(marker);
    int letters = 0;
    for (QChar c : words)
        if (c.isLetter() || c.isMark()) ++letters;
    return letters >= 2;
}

struct State {
    NotingTranslator noting;
    std::array<std::unique_ptr<QTranslator>, 3> catalogues;
    std::array<bool, 3> tried{};
    std::unique_ptr<QTranslator> qtbase;
    GameLanguage current = GameLanguage::English;
    bool installed = false;
};
State& state() {
    static State s;
    return s;
}

// The class names of a widget and its parents, nearest first: tr()'s context
// is the class that called it, so a text that reads the same in two contexts
// is asked again in the one it most likely came from.
bool fromContext(const QWidget* w, const QByteArray& context) {
    for (const QObject* o = w; o; o = o->parent())
        for (const QMetaObject* m = o->metaObject(); m; m = m->superClass())
            if (context == m->className()) return true;
    return false;
}

QString again(const Asked& a) {
    return QCoreApplication::translate(a.context.constData(), a.source.constData(),
                                       a.disambiguation.isEmpty() ? nullptr : a.disambiguation.constData());
}

// The text `shown` in the language now installed, or a null string when it is
// not a text tr() handed out.
QString retranslated(const QWidget* w, const QString& shown) {
    if (shown.isEmpty()) return {};
    const NotingTranslator& t = state().noting;
    const QList<Asked> asked = t.askedFor(shown);
    if (!asked.isEmpty()) {
        for (const Asked& a : asked)
            if (fromContext(w, a.context)) return again(a);
        return again(asked.first());
    }
    // A pattern with its values filled in: read the values back, put them in the new text.
    // Asking the catalogue notes new texts, so the match is found first and asked after.
    std::optional<Asked> pick;
    QStringList values;
    QList<int> order;
    qsizetype best = -1;
    for (const Pattern& p : t.patterns()) {
        if (p.words <= best) continue;
        const QRegularExpressionMatch m = p.rx.match(shown);
        if (!m.hasMatch()) continue;
        best = p.words;
        pick = p.asked.first();
        for (const Asked& a : p.asked)
            if (fromContext(w, a.context)) pick = a;
        order = p.order;
        values.clear();
        for (int i = 1; i <= int(order.size()); ++i) values << m.captured(i);
    }
    if (pick) {
        QString out = again(*pick);
        // Fill by number, highest first, so %1 does not eat the start of %10.
        for (int i = int(order.size()) - 1; i >= 0; --i) out.replace("%" + QString::number(order[i]), values[i]);
        return out;
    }
    return {};
}

template <typename Get, typename Set>
void redo(QWidget* w, Get get, Set set) {
    const QString now = get();
    const QString next = retranslated(w, now);
    if (!next.isNull() && next != now) set(next);
}

void retranslate(QWidget* w) {
    redo(
        w, [w] { return w->toolTip(); }, [w](const QString& s) { w->setToolTip(s); });
    if (w->isWindow())
        redo(
            w, [w] { return w->windowTitle(); }, [w](const QString& s) { w->setWindowTitle(s); });
    if (auto* l = qobject_cast<QLabel*>(w)) {
        redo(
            w, [l] { return l->text(); }, [l](const QString& s) { l->setText(s); });
    } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Buttons double an '&' so it shows instead of marking a shortcut.
        redo(
            w, [b] { return QString(b->text()).replace("&&", "&"); },
            [b](const QString& s) { b->setText(QString(s).replace('&', "&&")); });
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        // What the player typed stays; only the hint is the program's.
        redo(
            w, [e] { return e->placeholderText(); }, [e](const QString& s) { e->setPlaceholderText(s); });
    } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
        redo(
            w, [t] { return t->placeholderText(); }, [t](const QString& s) { t->setPlaceholderText(s); });
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        redo(
            w, [p] { return p->placeholderText(); }, [p](const QString& s) { p->setPlaceholderText(s); });
    } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
        redo(
            w, [g] { return g->title(); }, [g](const QString& s) { g->setTitle(s); });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < c->count(); ++i)
            redo(
                w, [c, i] { return c->itemText(i); }, [c, i](const QString& s) { c->setItemText(i, s); });
    } else if (auto* tb = qobject_cast<QTabBar*>(w)) {
        for (int i = 0; i < tb->count(); ++i)
            redo(
                w, [tb, i] { return tb->tabText(i); }, [tb, i](const QString& s) { tb->setTabText(i, s); });
    }
}

// The one walk: every widget of every window, shown or not.
void retranslateAll() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        retranslate(top);
        for (QWidget* w : top->findChildren<QWidget*>()) retranslate(w);
    }
}

// Runs the walk when the application hears of a new language, before the
// event reaches the screens' own changeEvent.
class Walker : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == qApp && e->type() == QEvent::LanguageChange) retranslateAll();
        return false;
    }
};

void installOnce() {
    State& s = state();
    if (s.installed || !qApp) return;
    s.installed = true;
    QCoreApplication::installTranslator(&s.noting);
    qApp->installEventFilter(new Walker);
}
}  // namespace

namespace Language {
const QTranslator* catalogue(GameLanguage gl) {
    const int i = int(gl);
    if (i <= 0 || i > 2) return nullptr;
    State& s = state();
    if (!s.tried[size_t(i)]) {
        s.tried[size_t(i)] = true;
        auto t = std::make_unique<QTranslator>();
        if (t->load(QString(":/i18n/kestrow_%1.qm").arg(kCode[i]))) s.catalogues[size_t(i)] = std::move(t);
        else qCWarning(lcLang) << "no catalogue for" << kCode[i] << "- its texts show in English";
    }
    return s.catalogues[size_t(i)].get();
}

QString translate(GameLanguage gl, const char* context, const char* source, const char* disambiguation) {
    const QTranslator* t = catalogue(gl);
    const QString out = t ? t->translate(context, source, disambiguation) : QString();
    return out.isNull() ? QString::fromUtf8(source) : out;
}

void apply(GameLanguage gl) {
    if (!qApp) return;
    State& s = state();
    installOnce();
    s.current = gl;
    s.noting.inner = catalogue(gl);
    // Qt's own texts (standard dialogs and buttons), where the system ships them.
    if (s.qtbase) QCoreApplication::removeTranslator(s.qtbase.get());
    s.qtbase.reset();
    if (gl != GameLanguage::English) {
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(QLocale(kCode[int(gl)]), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            s.qtbase = std::move(qt);
            QCoreApplication::installTranslator(s.qtbase.get());
        }
    }
    // One change event for the whole swap: the walk, then every screen's changeEvent.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(qApp, &change);
}

void choose(GameLanguage gl) {
    auto& p = Prefs::get();
    p.setInt("gameLanguage", int(gl));
    p.save();
    if (GS::Inst) GS::Inst->settings().setLanguage(gl);
    apply(gl);
    // The texts the language resources name, for the screens that read them.
    if (GS::Inst) GS::Inst->UpdateLanguage();
    GS::onLanguageChanged()(gl);
}

GameLanguage current() { return state().current; }

GameLanguage fromLocaleName(const QString& name) {
    const QString n = name.toLower();
    if (n.startsWith("hi")) return GameLanguage::Hindi;
    if (n.startsWith("pa")) return GameLanguage::Panjabi;
    return GameLanguage::English;
}

QLocale locale() {
    switch (current()) {
        case GameLanguage::Hindi:
            return QLocale(QLocale::Hindi, QLocale::India);
        case GameLanguage::Panjabi:
            return QLocale(QLocale::Punjabi, QLocale::GurmukhiScript, QLocale::India);
        default:
            // English month names and AM/PM, the same on every desktop.
            return QLocale::c();
    }
}
}  // namespace Language

#pragma once
// The player's language: the translators Qt asks for every tr() text, the
// switch between languages while screens are open, and the locale dates and
// month names are written in.
//
// Screens do nothing special for a fixed text: they set tr("...") once. The
// translator installed here notes which text each tr() call produced, and on
// a language change one walk over every widget puts the new language's text in
// place of each noted one (labels, buttons, placeholders, tool tips, titles,
// list and tab items), a text with %1 placeholders included when its filled-in
// values can be read back. A screen that composes a text some other way re-sets
// it in its own changeEvent(QEvent::LanguageChange), which runs after the walk.
#include <QLocale>
#include <QString>

#include "core/Enums.h"

class QTranslator;

namespace Language {
// Installs the translators for `gl` (the program's own catalogue and Qt's
// where the system has one) and re-sets every open screen's texts.
void apply(GameLanguage gl);
// The player's choice from the settings: stores "gameLanguage", applies it and
// raises GS's language broadcast with the texts of the language resources.
void choose(GameLanguage gl);
GameLanguage current();

// The language of a desktop locale name: "hi_IN" Hindi, "pa_IN"/"pa_Guru_IN" Panjabi, else English.
GameLanguage fromLocaleName(const QString& name);
// The locale whose month and day names the screens show (never for wire values).
QLocale locale();
// A language's own catalogue, loaded once from the program's resources; null for English.
const QTranslator* catalogue(GameLanguage gl);
// A text of the catalogue of `gl`, `source` where it has none.
QString translate(GameLanguage gl, const char* context, const char* source, const char* disambiguation = nullptr);
}  // namespace Language

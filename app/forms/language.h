// The language of the screens: chosen from the system or the command line, loaded into Qt's
// translators, and the Qt edge where the model's English texts and numbers are shown in it.
// Files never pass through here: they stay English with "." decimals in every language.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <string_view>

class QLineEdit;
class QWidget;

// The languages Vistrel speaks, as --lang takes them: "en" first.
const QStringList& Languages();
// The language each of Languages() calls itself, for --help ("Deutsch", "中文（简体）", ...).
QString LanguageName(const QString& code);
// The checking language made at build time from the English texts: every letter accented, every text
// about a third longer. Accepted by --lang, never chosen from the system.
inline constexpr char PseudoLanguage[] = "pseudo";

// The language of a locale name such as "de_DE.UTF-8", "pt_BR", "zh_CN" or "fr": one of Languages(),
// or PseudoLanguage, or empty when Vistrel does not have it.
QString MatchLanguage(const QString& localeName);
// The language the system asks for, as gettext reads it: LANGUAGE (a colon-separated list, the first
// one Vistrel has), then the first set of LC_ALL, LC_MESSAGES, LANG; "en" when none is one it has.
QString SystemLanguage(const std::function<QString(const char*)>& environment);

// Makes `code` the language of everything made after it: Vistrel's own translation, Qt's translations
// of its dialogs, and the default locale (numbers, and the language the accessible application says it
// speaks). "en" removes them all again. Returns false for a language it does not have (then English).
bool UseLanguage(const QString& code);
QString CurrentLanguage();
// Whether the screens write numbers with a decimal comma (German, French, Spanish, Portuguese).
bool DecimalComma();

// A text of a screen in the current language (QCoreApplication::translate; English unchanged).
QString Translated(const char* context, const char* source);
// A text the model made (a message, a spoken text, a read-out), in the current language, with CR LF
// line breaks as a widget shows them and its numbers written as the language writes them. The model's
// texts are matched against the templates listed for translation ("%1" stands for a number or a
// name); a composed text is translated clause by clause. English: the text as it stands.
QString ModelText(std::string_view text);
// A number the model wrote ("12.34") as the screens write it in the current language ("12,34").
QString ScreenNumber(std::string_view number);
QString ScreenNumber(const QString& number);
// What a user typed into a numeric edit, for the model: in a decimal-comma language "," is taken as
// "." (both are accepted); a text the model put there itself (such as "Error") goes back as the model wrote it.
std::string TypedNumber(const QLineEdit* edit);
// Puts a text the model made into an edit, remembering the model's own words for TypedNumber.
void SetModelText(QLineEdit* edit, std::string_view text);
// The model's own words for what a control shows in translation, kept beside it.
void RememberModelText(QWidget* control, std::string_view text);
std::string ModelTextOf(const QWidget* control);

// The even narrowing of the form library for every caption of `form` in a translation: a caption wider
// than its control is drawn narrower, evenly, down to 80 %. English screens are left as drawn.
void FitTranslatedCaptions(QWidget* form);

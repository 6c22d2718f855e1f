/*
 * Switches the program's language and turns the model's English texts and numbers into what the
 * screens show, and back. UseLanguage installs the catalogues and sets the current code, which the
 * other functions read, so it has to run before texts are produced. ModelText sends a text through
 * translateModel, which looks it up whole and otherwise splits it into clauses and calls itself on
 * each. The source text can be kept as a property of a control, from which TypedNumber recovers
 * the model's spelling. FitTranslatedCaptions finally narrows captions that have become too wide.
 */
#include "app/forms/language.h"

#include "app/forms/shell.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTranslator>

#include <algorithm>
#include <memory>
#include <vector>

// The model's texts, listed for translation (app/forms/model_texts.cpp).
extern const char* const ModelTextPatterns[];
extern const int ModelTextPatternCount;

namespace {
const char ModelContext[] = "ModelText";
constexpr char SourceProperty[] = "vistrelModelText";

QString current = QStringLiteral("en");
// installTranslator does not take ownership, so these two keep the installed translators alive
// until the next switch.
std::unique_ptr<QTranslator> own;
std::unique_ptr<QTranslator> qtBase;

bool translating() { return current != QLatin1String("en"); }

// A number the model writes: digits with an optional "." part, not inside a word ("KIM01", "U+0041").
const QRegularExpression& numberPattern()
{
    // A minus counts as a sign unless a word character, a point or a plus stands before it:
    // "10-20" yields "10" and "20", not "-20".
    static const QRegularExpression re(QStringLiteral(R"((?<![\w.+])-?\d+(?:\.\d+)?(?![\w]))"));
    return re;
}

// The text with each number in it replaced by what `replace` makes of it.
template <typename Replace>
QString replacedNumbers(const QString& text, Replace replace)
{
    QString out;
    qsizetype at = 0;
    for (auto it = numberPattern().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(at, m.capturedStart() - at);
        out += replace(m.captured());
        at = m.capturedEnd();
    }
    return out + text.mid(at);
}

QString localNumbers(const QString& text)
{
    if (!DecimalComma())
        return text;
    return replacedNumbers(text, [](QString number) { return number.replace(QLatin1Char('.'), QLatin1Char(',')); });
}

// "%1".."%9" of `pattern` replaced by args in one pass (an argument holding "%2" stays as it is).
QString fillIn(const QString& pattern, const QStringList& args)
{
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('%') && i + 1 < pattern.size() && pattern[i + 1] >= QLatin1Char('1')
            && pattern[i + 1] <= QLatin1Char('9')) {
            const int n = pattern[i + 1].digitValue();
            // A placeholder without an argument stays as written: with two arguments, "%3" remains
            // "%3". Just one digit is read, so "%10" means "%1" followed by "0".
            if (n <= args.size()) {
                out += args[n - 1];
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

struct NameTemplate {
    // `source` is both the text the pattern was built from and the key for looking up its
    // translation.
    QRegularExpression pattern;
    const char* source;
};

// The listed templates that hold a name or a clause, as patterns, longest first.
const std::vector<NameTemplate>& nameTemplates()
{
    // Built at first use and kept across language changes, which is possible because the patterns
    // come from the source texts and not from translations.
    static const std::vector<NameTemplate> list = [] {
        std::vector<NameTemplate> t;
        for (int i = 0; i < ModelTextPatternCount; ++i) {
            const QString source = QString::fromUtf8(ModelTextPatterns[i]);
            QString re = QRegularExpression::escape(source);
            // escape() has turned "%1" into "\%1", so the backslash is part of what is searched
            // for. Groups are numbered by position, so the placeholders of a template must count
            // up from left to right for fillIn to put each capture back in its place.
            re.replace(QRegularExpression(QStringLiteral(R"(\\%[1-9])")), QStringLiteral("(.+?)"));
            t.push_back({QRegularExpression(QLatin1Char('^') + re + QLatin1Char('$'),
                                            QRegularExpression::DotMatchesEverythingOption),
                         ModelTextPatterns[i]});
        }
        // The first match wins, so a longer and more specific template has to be tried before a
        // short one whose groups would accept almost anything. Templates of equal length keep
        // their listed order.
        std::stable_sort(t.begin(), t.end(),
                         [](const NameTemplate& a, const NameTemplate& b) { return qstrlen(a.source) > qstrlen(b.source); });
        return t;
    }();
    return list;
}

// Declared ahead because translateWhole and translateModel call each other.
QString translateModel(const QString& text);

// One text as a whole: listed as it stands, with its numbers as "%1".., or as a pattern with names.
bool translateWhole(const QString& text, QString& out)
{
    // translate() returns its source when it finds nothing, so a difference is the sign of a hit.
    // A translation identical to its source therefore counts as not found here, but a listed text
    // can still match its own entry among the templates below.
    const QByteArray exact = text.toUtf8();
    if (const QString t = QCoreApplication::translate(ModelContext, exact.constData()); t != text) {
        out = t;
        return true;
    }
    QStringList numbers;
    // "Step 3 of 12" becomes the key "Step %1 of %2" with the numbers 3 and 12. A repeated number
    // gets a placeholder of its own: "5 of 5" is looked up as "%1 of %2".
    const QString key = replacedNumbers(text, [&numbers](const QString& number) {
        numbers << number;
        return QLatin1Char('%') + QString::number(numbers.size());
    });
    // fillIn understands one-digit placeholders, hence the limit of nine numbers.
    if (!numbers.isEmpty() && numbers.size() <= 9) {
        const QByteArray k = key.toUtf8();
        if (const QString t = QCoreApplication::translate(ModelContext, k.constData()); t != key) {
            for (QString& n : numbers)
                n = localNumbers(n);
            out = fillIn(t, numbers);
            return true;
        }
    }
    for (const NameTemplate& nt : nameTemplates()) {
        const QRegularExpressionMatch m = nt.pattern.match(text);
        if (!m.hasMatch())
            continue;
        QStringList args;
        // Captures are translated as texts of their own. A template therefore needs fixed text
        // beside a single placeholder: a bare "%1" would capture the whole text again and the
        // recursion would not end.
        for (int g = 1; g <= m.lastCapturedIndex(); ++g)
            args << translateModel(m.captured(g));
        out = fillIn(QCoreApplication::translate(ModelContext, nt.source), args);
        return true;
    }
    return false;
}

// A composed text, clause by clause: split at the first kind of separator the model joins clauses
// with that it holds (lines, then sentences, then lists), each part translated the same way.
QString translateModel(const QString& text)
{
    if (text.isEmpty())
        return text;
    QString whole;
    if (translateWhole(text, whole))
        return whole;
    // The order sets the nesting. If "A; B, C" is not known whole, it is split at "; " first, and
    // the call for "B, C" then splits at ", ".
    static const char* const separators[] = {"\n", ". ", "; ", ": ", ", ", " and "};
    for (const char* separator : separators) {
        const QString sep = QString::fromLatin1(separator);
        if (!text.contains(sep))
            continue;
        // The other separators are looked up too, so a language can join clauses with its own
        // punctuation; a line break stays as it is.
        const QString joint = sep == QLatin1String("\n") ? sep : QCoreApplication::translate(ModelContext, separator);
        // "One. Two." gives "One" and "Two.": the last part alone keeps its full stop, which the
        // step after this loop removes for the lookup and puts back.
        QStringList parts = text.split(sep);
        for (QString& part : parts)
            part = translateModel(part);
        return parts.join(joint);
    }
    // The last clause of a sentence carries its full stop.
    if (text.size() > 1 && text.endsWith(QLatin1Char('.')))
        if (const QString clause = text.chopped(1); translateWhole(clause, whole))
            return whole + QLatin1Char('.');
    // An unknown text, such as a name, passes through unchanged apart from its decimal signs.
    return localNumbers(text);
}

QString withoutEncoding(const QString& localeName)
{
    // "de_DE.UTF-8" and "de_DE@euro" both become "de_DE", and "pt-BR" becomes "pt_BR", the form
    // used in Languages().
    QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// How much room a control gives its caption, and how wide the caption is drawn in `font`.
int captionRoom(const QWidget* w)
{
    const QStyle* style = w->style();
    if (qobject_cast<const QCheckBox*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
            - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
    if (qobject_cast<const QRadioButton*>(w))
        return w->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
            - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
    if (qobject_cast<const QPushButton*>(w))
        return w->width() - 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w);
    if (qobject_cast<const QGroupBox*>(w))
        return w->width() - 16;
    return w->contentsRect().width();
}

QString captionOf(const QWidget* w)
{
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text();
    if (const auto* g = qobject_cast<const QGroupBox*>(w))
        return g->title();
    // A label that wraps its words breaks lines to fit its width, so it reports no caption and
    // FitTranslatedCaptions passes over it.
    if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->wordWrap())
        return l->text();
    return {};
}

qreal widestLine(const QString& text, const QFont& font)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    // The ampersand that marks a shortcut letter takes no room: "&Open" is measured as "Open".
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(QString(line).remove(QLatin1Char('&'))));
    return widest;
}
} // namespace

const QStringList& Languages()
{
    // These codes also form the catalogue file names. A new one needs its name in LanguageName,
    // its catalogue in the resources and, if it writes a decimal comma, an entry in DecimalComma.
    static const QStringList list{QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                  QStringLiteral("es"), QStringLiteral("pt_BR"), QStringLiteral("zh_CN")};
    return list;
}

QString LanguageName(const QString& code)
{
    static const QHash<QString, QString> names{
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)")},
        {QStringLiteral("zh_CN"), QStringLiteral("中文（简体）")},
    };
    return names.value(code);
}

QString MatchLanguage(const QString& localeName)
{
    // "de_AT.UTF-8" is cut to "de_AT", matches no code exactly, and ends at "de" through its
    // language part. An empty result means that no offered language fits.
    const QString name = withoutEncoding(localeName.trimmed());
    if (name == QLatin1String(PseudoLanguage))
        return name;
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    for (const QString& code : Languages())
        if (name.compare(code, Qt::CaseInsensitive) == 0)
            return code;
    const QString language = name.section(QLatin1Char('_'), 0, 0).toLower();
    const QString region = name.section(QLatin1Char('_'), 1).toUpper();
    // Chinese written in traditional characters is not what the simplified translation gives.
    if (language == QLatin1String("zh"))
        return region.isEmpty() || region == QLatin1String("CN") || region == QLatin1String("SG")
                   || region == QLatin1String("HANS")
                   ? QStringLiteral("zh_CN")
                   : QString();
    // Every Portuguese locale, "pt_PT" included, gets the one Portuguese translation. The loop
    // below could not find it, as it compares the bare language with whole codes.
    if (language == QLatin1String("pt"))
        return QStringLiteral("pt_BR");
    for (const QString& code : Languages())
        if (code == language)
            return code;
    return {};
}

QString SystemLanguage(const std::function<QString(const char*)>& environment)
{
    // gettext: the first of LC_ALL, LC_MESSAGES, LANG that is set names the locale; LANGUAGE, when set
    // and the locale is not "C", lists the languages to try first.
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment(variable);
        if (!locale.isEmpty())
            break;
    }
    // With LANG "fr_FR.UTF-8" and LANGUAGE "it:de", "it" matches nothing and "de" is returned
    // before the locale itself is considered.
    if (locale != QLatin1String("C") && locale != QLatin1String("POSIX"))
        for (const QString& entry : environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            const QString code = MatchLanguage(entry);
            if (!code.isEmpty() && code != QLatin1String(PseudoLanguage))
                return code;
        }
    const QString code = MatchLanguage(locale);
    return code.isEmpty() || code == QLatin1String(PseudoLanguage) ? QStringLiteral("en") : code;
}

bool UseLanguage(const QString& code)
{
    // Everything is put back to English first, so each failing return below leaves the program
    // wholly in English instead of half switched.
    for (auto* t : {own.get(), qtBase.get()})
        if (t)
            QCoreApplication::removeTranslator(t);
    own.reset();
    qtBase.reset();
    current = QStringLiteral("en");
    // English keeps an English system's own locale (its dates in the file dialog); on another system the
    // accessible application still says it speaks English.
    QLocale::setDefault(QLocale::system().language() == QLocale::English ? QLocale::system()
                                                                           : QLocale(QLocale::English, QLocale::UnitedStates));
    if (code == QLatin1String("en"))
        return true;
    if (!Languages().contains(code) && code != QLatin1String(PseudoLanguage))
        return false;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/vistrel_%1.qm").arg(code)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // Moving the pointer leaves the translator at the same address, so the one installed above
    // stays valid.
    own = std::move(translator);
    current = code;
    // The pseudo language keeps the default locale set above and loads no catalogue for Qt's own
    // texts.
    if (code == QLatin1String(PseudoLanguage))
        return true;
    QLocale::setDefault(QLocale(code));
    auto qt = std::make_unique<QTranslator>();
    // For "pt_BR" this tries "qtbase_pt_BR" and then "qtbase_pt". Finding neither is no failure:
    // the program's own texts are already translated, so the result is still true.
    if (qt->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || qt->load(QStringLiteral("qtbase_") + code.section(QLatin1Char('_'), 0, 0),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        qtBase = std::move(qt);
    }
    return true;
}

QString CurrentLanguage() { return current; }

bool DecimalComma()
{
    // This one test governs both directions, the numbers shown and the numbers typed, so they
    // cannot disagree. "zh_CN" keeps the point.
    return current == QLatin1String("de") || current == QLatin1String("fr") || current == QLatin1String("es")
        || current == QLatin1String("pt_BR");
}

QString Translated(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

QString ModelText(std::string_view text)
{
    // The lookup sees the text as DisplayText returns it, so the catalogue keys must be in that
    // form.
    const QString shown = DisplayText(text);
    return translating() ? translateModel(shown) : shown;
}

QString ScreenNumber(std::string_view number) { return ScreenNumber(QString::fromUtf8(number.data(), qsizetype(number.size()))); }

QString ScreenNumber(const QString& number) { return localNumbers(number); }

std::string TypedNumber(const QLineEdit* edit)
{
    const QString text = edit->text();
    const QVariant source = edit->property(SourceProperty);
    // While the edit still shows the remembered text, the model gets its own spelling back byte
    // for byte, even for text that is no number. In German, a source of "2.50" is shown as "2,50"
    // and returns as "2.50"; typing "2,7" over it gives "2.7". The property is not cleared by
    // typing, so this comparison decides.
    if (source.isValid() && ModelText(source.toByteArray().toStdString()) == text)
        return source.toByteArray().toStdString();
    QString typed = text;
    if (DecimalComma())
        typed.replace(QLatin1Char(','), QLatin1Char('.'));
    return typed.toStdString();
}

void SetModelText(QLineEdit* edit, std::string_view text)
{
    edit->setText(ModelText(text));
    RememberModelText(edit, text);
}

void RememberModelText(QWidget* control, std::string_view text)
{
    // The byte array copies the characters, so the view need not outlive the call.
    control->setProperty(SourceProperty, QByteArray(text.data(), qsizetype(text.size())));
}

// A control with no remembered text gives an empty string.
std::string ModelTextOf(const QWidget* control) { return control->property(SourceProperty).toByteArray().toStdString(); }

void FitTranslatedCaptions(QWidget* form)
{
    if (!translating())
        return;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        const QString caption = captionOf(w);
        if (caption.isEmpty())
            continue;
        QFont font = w->font();
        // Starting from no stretch lets a repeated call undo an earlier narrowing when the present
        // caption fits.
        font.setStretch(QFont::AnyStretch);
        const int room = captionRoom(w);
        // Each pass measures at the last width tried and narrows by one per cent if needed. It
        // stops at 80 even if the caption is still too wide, to keep the letters readable.
        for (int stretch = 99; stretch >= 80 && widestLine(caption, font) > room; --stretch)
            font.setStretch(stretch);
        if (font.stretch() != w->font().stretch())
            w->setFont(font);
    }
}

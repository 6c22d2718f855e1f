/*
 * Builds one HTML page of session slips to print and cut apart, one slip per student, in one of
 * six languages. SlipsPage picks the set of words, writes the head, style and hint, and appends
 * the slips one by one. The language list is derived from the same table of words, so a new entry
 * there is both offered and usable. Student texts are escaped on their way in; the table's words
 * are inserted as HTML.
 */
#include "tools/admin/slips.h"

#include "tools/admin/html_text.h"

#include <algorithm>

namespace {

// The words of the page in one language; the field names and the login button as the student's screens
// show them in it (translations/vistrel_<code>.ts).
struct SlipWords {
    // Compared with the caller's language exactly, underscore included; htmlLang is the hyphenated
    // form for the page's lang attribute.
    const char* code;
    const char* htmlLang;
    const char* title;
    const char* hint;
    // Holds an entity such as &ndash;, which works because the words are not escaped; a literal &
    // or < in any of them has to be written as an entity too.
    const char* heading;
    const char* name;
    const char* reference;
    const char* password;
    const char* noPassword;
    const char* howToStart;
    const char* keep;
};

// Entries are filled by position, so the strings follow the member order of SlipWords. A comma
// lost between two literals would join them and leave `keep` null. The first entry is the fallback
// language.
const SlipWords Words[] = {
    {"en", "en", "Vistrel: session slips",
     "Print this page, cut along the dashed lines and give each student their slip. It holds the passwords: keep it, "
     "and the printout, away from the class until then.",
     "Vistrel &ndash; your session", "Name", "Session reference", "Password", "none: leave the box empty",
     "Start Vistrel, type the session reference and the password on its first screen, and press Student Login.",
     "Keep this slip: you need it each time you log in."},
    {"de", "de", "Vistrel: Zugangszettel",
     "Drucken Sie diese Seite, schneiden Sie an den gestrichelten Linien und geben Sie jedem Schüler seinen Zettel. "
     "Sie enthält die Passwörter: Bewahren Sie sie und den Ausdruck bis dahin für die Klasse unzugänglich auf.",
     "Vistrel &ndash; deine Sitzung", "Name", "Sitzungskennung", "Passwort", "keins: das Feld leer lassen",
     "Starte Vistrel, gib auf dem ersten Bildschirm die Sitzungskennung und das Passwort ein und drücke "
     "Schüler-Login.",
     "Bewahre diesen Zettel auf: Du brauchst ihn bei jeder Anmeldung."},
    {"fr", "fr", "Vistrel : fiches de session",
     "Imprimez cette page, découpez le long des pointillés et donnez à chaque élève sa fiche. Elle contient les mots "
     "de passe : gardez-la, ainsi que l'impression, hors de portée de la classe jusque-là.",
     "Vistrel &ndash; ta session", "Nom", "Référence de session", "Mot de passe", "aucun : laisse la case vide",
     "Lance Vistrel, saisis la référence de session et le mot de passe sur le premier écran, puis appuie sur "
     "Connexion élève.",
     "Garde cette fiche : tu en as besoin à chaque connexion."},
    {"es", "es", "Vistrel: fichas de sesión",
     "Imprima esta página, recorte por las líneas discontinuas y entregue a cada alumno su ficha. Contiene las "
     "contraseñas: guárdela, y también la copia impresa, lejos de la clase hasta entonces.",
     "Vistrel &ndash; tu sesión", "Nombre", "Referencia de sesión", "Contraseña", "ninguna: deja la casilla vacía",
     "Abre Vistrel, escribe la referencia de sesión y la contraseña en la primera pantalla y pulsa Acceso alumno.",
     "Guarda esta ficha: la necesitas cada vez que inicias sesión."},
    {"pt_BR", "pt-BR", "Vistrel: fichas de sessão",
     "Imprima esta página, corte nas linhas tracejadas e entregue a cada aluno a sua ficha. Ela contém as senhas: "
     "guarde-a, e também a impressão, longe da turma até lá.",
     "Vistrel &ndash; sua sessão", "Nome", "Referência da sessão", "Senha", "nenhuma: deixe o campo vazio",
     "Abra o Vistrel, digite a referência da sessão e a senha na primeira tela e pressione Login do aluno.",
     "Guarde esta ficha: você precisa dela sempre que entrar."},
    {"zh_CN", "zh-CN", "Vistrel：会话卡片",
     "打印本页，沿虚线剪开，把卡片发给每位学生。本页含有密码：在此之前请妥善保管本页及打印件，不要让学生看到。",
     "Vistrel &ndash; 你的会话", "姓名", "会话编号", "密码", "无：输入框留空",
     "启动 Vistrel，在第一个界面输入会话编号和密码，然后按“学生登录”。",
     "请保管好这张卡片：每次登录都需要它。"},
};

// An unlisted code gives the first entry, English, without any sign: neither "pt" nor "pt_br"
// finds "pt_BR".
const SlipWords& wordsOf(const std::string& language)
{
    for (const SlipWords& w : Words)
        if (language == w.code)
            return w;
    return Words[0];
}

// An A4 page has 277 mm of height inside its 10 mm margins, so five rows of 54 mm (270 mm) fit,
// ten slips to a page. The negative margins lay neighbouring borders over each other, leaving one
// line to cut. `white-space: pre` keeps repeated spaces in a reference or password, and text
// beyond the fixed height is cut off. The heading and hint are dropped in print, so they take none
// of the height.
const char* const Style = R"(
@page { size: A4; margin: 10mm; }
body { font-family: "DejaVu Sans", Arial, sans-serif; font-size: 10pt; color: #000; margin: 0 auto; max-width: 190mm; }
h1 { font-size: 13pt; margin: 0 0 2mm; }
p.hint { margin: 0 0 4mm; }
.slips { display: grid; grid-template-columns: 1fr 1fr; }
.slip { box-sizing: border-box; height: 54mm; padding: 4mm 5mm; border: 1px dashed #555; margin: 0 -1px -1px 0;
        break-inside: avoid; page-break-inside: avoid; overflow: hidden; }
.slip h2 { font-size: 11pt; margin: 0 0 2mm; }
.slip table { border-collapse: collapse; margin: 0 0 2mm; }
.slip th { text-align: left; font-weight: normal; padding: 0 3mm 1mm 0; white-space: nowrap; }
.slip td { padding: 0 0 1mm; }
.slip code { font-family: "DejaVu Sans Mono", "Courier New", monospace; font-size: 12pt; font-weight: bold;
             white-space: pre; letter-spacing: 0.04em; }
.slip p { margin: 0; font-size: 9pt; }
@media print { h1, p.hint { display: none; } body { max-width: none; } }
)";

std::string slip(const Slip& s, const SlipWords& w)
{
    std::string out = std::string("<div class=\"slip\">\n<h2>") + w.heading + "</h2>\n<table>\n";
    out += std::string("<tr><th>") + w.name + "</th><td>"
        + (s.studentName.empty() ? std::string("&ndash;") : HtmlEscaped(s.studentName)) + "</td></tr>\n";
    out += std::string("<tr><th>") + w.reference + "</th><td><code>" + HtmlEscaped(s.reference) + "</code></td></tr>\n";
    // Without a password the words stand in plain type outside the code element, so they do not
    // look like something to type.
    out += std::string("<tr><th>") + w.password + "</th><td>"
        + (s.password.empty() ? std::string(w.noPassword) : "<code>" + HtmlEscaped(s.password) + "</code>")
        + "</td></tr>\n</table>\n";
    out += std::string("<p>") + w.howToStart + "</p>\n<p>" + w.keep + "</p>\n</div>\n";
    return out;
}

} // namespace

// Built from Words on the first call and kept for the rest of the run, so the returned reference
// stays valid. The order is the table's.
const std::vector<std::string>& SlipLanguages()
{
    static const std::vector<std::string> codes = [] {
        std::vector<std::string> c;
        for (const SlipWords& w : Words)
            c.emplace_back(w.code);
        return c;
    }();
    return codes;
}

// SlipsPage does not refuse an unknown language, so a caller that wants an error has to ask here
// first.
bool IsSlipLanguage(const std::string& language)
{
    const std::vector<std::string>& codes = SlipLanguages();
    return std::find(codes.begin(), codes.end(), language) != codes.end();
}

// An empty list still gives a complete page, with no slips in it. Slips keep the order given and
// fill the grid two across, so the third starts the second row.
std::string SlipsPage(const std::vector<Slip>& slips, const std::string& language)
{
    const SlipWords& w = wordsOf(language);
    std::string out = std::string("<!DOCTYPE html>\n<html lang=\"") + w.htmlLang
        + "\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + w.title + "</title>\n<style>";
    out += Style;
    out += std::string("</style>\n</head>\n<body>\n<h1>") + w.title + "</h1>\n<p class=\"hint\">" + w.hint
        + "</p>\n<div class=\"slips\">\n";
    for (const Slip& s : slips)
        out += slip(s, w);
    out += "</div>\n</body>\n</html>\n";
    return out;
}

// Token-level translation of layout expressions.
#include "platform/script/LayoutExpressionTranslator.h"

namespace orlex::script {
namespace {

// Scans a layout expression once from left to right and writes out its JavaScript form. At each
// position the scanner tries literals, dotted words, names, numbers and operators in that order,
// and copies a character that none of them takes. Literals are consumed whole, so operators and
// words inside them stay text. The helpers classify characters, escape literals and recognise the
// dotted words; no state is kept between calls.
bool nameStart(QChar c) { return c.isLetter() || c == QLatin1Char('_'); }
bool nameChar(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// Builds a double-quoted literal whatever delimiters the source used. Quotes, backslashes and line
// breaks are escaped, so [a"b] becomes "a\"b".
QString quoted(const QString& text) {
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) out += QLatin1Char('\\');
        if (c == QLatin1Char('\n')) { out += QStringLiteral("\\n"); continue; }
        if (c == QLatin1Char('\r')) { out += QStringLiteral("\\r"); continue; }
        out += c;
    }
    return out + QLatin1Char('"');
}

// A dotted word (".and.") at i, returning its JavaScript form; empty when none.
QString dottedWord(const QString& s, qsizetype i, qsizetype* length) {
    static const std::pair<const char*, const char*> words[] = {
        {".and.", " && "}, {".or.", " || "}, {".not.", " !"}, {".t.", "true"}, {".f.", "false"}};
    for (const auto& [word, js] : words) {
        const QString w = QString::fromLatin1(word);
        // mid() stops at the end of the string, so a word cut short there does not match.
        if (s.mid(i, w.size()).compare(w, Qt::CaseInsensitive) == 0) {
            *length = w.size();
            return QString::fromLatin1(js);
        }
    }
    return {};
}

}  // namespace

// Apart from spacing, [A] = m.name .and. qty<>0 becomes "A" == name && qty != 0.
QString LayoutExpressionTranslator::toJavaScript(const QString& s) {
    QString out;
    qsizetype i = 0;
    while (i < s.size()) {
        const QChar c = s[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            // The first closing character ends the literal; a backslash in the source does not
            // escape it, but is itself escaped by quoted().
            const qsizetype end = s.indexOf(close, i + 1);
            if (end < 0) {  // left for the engine to refuse
                out += s.mid(i);
                break;
            }
            out += quoted(s.mid(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        // A dot that starts no dotted word falls through and is copied at the end of the loop, as
        // in text.trim().
        if (c == QLatin1Char('.')) {
            qsizetype length = 0;
            const QString js = dottedWord(s, i, &length);
            if (!js.isEmpty()) {
                out += js;
                i += length;
                continue;
            }
        }
        if (nameStart(c)) {
            qsizetype end = i;
            while (end < s.size() && nameChar(s[end])) ++end;
            QString name = s.mid(i, end - i);
            // alias.field and m.name: the part after the dot names the value; a call
            // after the dot (text.trim()) stays a method call.
            if (end + 1 < s.size() && s[end] == QLatin1Char('.') && nameStart(s[end + 1])) {
                qsizetype after = end + 1;
                while (after < s.size() && nameChar(s[after])) ++after;
                // Spaces before the parenthesis are skipped, so "text.trim (" also counts as a
                // call and keeps its prefix.
                qsizetype next = after;
                while (next < s.size() && s[next].isSpace()) ++next;
                if (next >= s.size() || s[next] != QLatin1Char('(')) {
                    name = s.mid(end + 1, after - end - 1);
                    end = after;
                }
            }
            // The whole name is compared, so "order" is not mistaken for "or".
            const QString lower = name.toLower();
            if (lower == QStringLiteral("and")) out += QStringLiteral(" && ");
            else if (lower == QStringLiteral("or")) out += QStringLiteral(" || ");
            else if (lower == QStringLiteral("not")) out += QStringLiteral(" !");
            else out += name;
            i = end;
            continue;
        }
        if (c.isDigit()) {
            qsizetype end = i;
            while (end < s.size() && (s[end].isDigit() || s[end] == QLatin1Char('.'))) ++end;
            out += s.mid(i, end - i);
            i = end;
            continue;
        }
        // At the last character this is a null QChar, which matches none of the operators tested
        // below.
        const QChar next = i + 1 < s.size() ? s[i + 1] : QChar();
        if (c == QLatin1Char('<') && next == QLatin1Char('>')) {
            out += QStringLiteral(" != ");
            i += 2;
            continue;
        }
        if (c == QLatin1Char('#')) {
            out += QStringLiteral(" != ");
            ++i;
            continue;
        }
        // Taken as a pair; otherwise the "=" would reach the equality case below and "<=" would
        // come out as "< ==".
        if ((c == QLatin1Char('!') || c == QLatin1Char('<') || c == QLatin1Char('>')) && next == QLatin1Char('=')) {
            out += c;
            out += QStringLiteral("= ");
            i += 2;
            continue;
        }
        if (c == QLatin1Char('=')) {
            out += QStringLiteral(" == ");
            // Both "a=b" and "a==b" give "a == b", since a doubled sign is consumed in one step.
            i += next == QLatin1Char('=') ? 2 : 1;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
}

}  // namespace orlex::script

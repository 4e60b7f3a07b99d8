// A small SQL tokenizer: identifiers (bare or double-quoted), literals, comments, the rest.
#include "platform/db/internal/SqlRewriter.h"

#include <cctype>

#include "platform/db/Record.h"

namespace orlex::db {

namespace {

// Splits a statement into identifiers and everything else, so that qualified table names can be
// replaced without touching literals, comments or parameters. The texts of the tokens joined
// together give the input back unchanged, and neighbouring pieces of other text are merged into
// one token; rewrite relies on both when it looks for identifier, dot, identifier and copies the
// rest. Keywords are identifiers here too, since the tokenizer knows no grammar.
struct Token {
    enum Kind { Ident, Other } kind = Other;
    std::string text;   // as written
    std::string name;   // identifier value, unquoted
};

bool identStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
// Bytes from 0x80 up count as letters, so a UTF-8 name stays in one piece.
bool identChar(unsigned char c) { return std::isalnum(c) || c == '_' || c == '$' || c >= 0x80; }

std::vector<Token> tokenize(const std::string& sql) {
    std::vector<Token> out;
    std::size_t i = 0, n = sql.size();
    // Extends the previous token if it is of the same kind, so two Other tokens never stand side
    // by side.
    auto other = [&](std::size_t from, std::size_t to) {
        if (!out.empty() && out.back().kind == Token::Other) out.back().text += sql.substr(from, to - from);
        else out.push_back({Token::Other, sql.substr(from, to - from), {}});
    };
    while (i < n) {
        unsigned char c = static_cast<unsigned char>(sql[i]);
        if (c == '\'') {
            // A doubled quote is stepped over as a pair. In 'it''s' the quote at 3 has another at
            // 4, so j jumps to 5 and the literal ends with the quote at 6. An unterminated literal
            // runs to the end of the input.
            std::size_t j = i + 1;
            while (j < n && !(sql[j] == '\'' && (j + 1 >= n || sql[j + 1] != '\''))) j += sql[j] == '\'' ? 2 : 1;
            other(i, std::min(n, j + 1));
            i = std::min(n, j + 1);
        } else if (c == '-' && i + 1 < n && sql[i + 1] == '-') {
            std::size_t j = sql.find('\n', i);
            j = j == std::string::npos ? n : j;
            other(i, j);
            i = j;
        } else if (c == '/' && i + 1 < n && sql[i + 1] == '*') {
            std::size_t j = sql.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            other(i, j);
            i = j;
        } else if (c == '"' || c == '`' || c == '[') {
            char close = c == '[' ? ']' : static_cast<char>(c);
            std::size_t j = i + 1;
            std::string name;
            while (j < n) {
                if (sql[j] == close) {
                    // A doubled closing quote stands for one character of the name: "a""b" yields
                    // a"b. Brackets have no such escape, so the first ']' ends the name.
                    if (close != ']' && j + 1 < n && sql[j + 1] == close) {
                        name += close;
                        j += 2;
                        continue;
                    }
                    break;
                }
                name += sql[j++];
            }
            out.push_back({Token::Ident, sql.substr(i, std::min(n, j + 1) - i), name});
            i = std::min(n, j + 1);
        } else if (c == ':' || c == '@' || c == '?') {
            // The parameter's name is taken along with its mark; otherwise :asset would be listed
            // as an identifier and could pass for a cursor alias.
            std::size_t j = i + 1;
            while (j < n && identChar(static_cast<unsigned char>(sql[j]))) ++j;
            other(i, j);
            i = j;
        } else if (identStart(c)) {
            std::size_t j = i;
            while (j < n && identChar(static_cast<unsigned char>(sql[j]))) ++j;
            out.push_back({Token::Ident, sql.substr(i, j - i), sql.substr(i, j - i)});
            i = j;
        } else if (std::isdigit(c)) {
            // Letters are taken in too, so the e5 of 1e5 does not become an identifier.
            std::size_t j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(sql[j])) || sql[j] == '.')) ++j;
            other(i, j);
            i = j;
        } else {
            other(i, i + 1);
            ++i;
        }
    }
    return out;
}

bool isDot(const Token& t) {
    // Accepts a single dot with blanks around it. Because other text is merged, the ".*" of
    // asset.* or a dot next to a comment does not pass.
    std::size_t a = t.text.find_first_not_of(" \t\r\n");
    return t.kind == Token::Other && a != std::string::npos && t.text[a] == '.' &&
           t.text.find_first_not_of(" \t\r\n", a + 1) == std::string::npos;
}

}  // namespace

std::string SqlRewriter::rewrite(const std::string& sql, const Resolver& resolve) {
    std::vector<Token> tokens = tokenize(sql);
    std::string out;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        // An identifier that follows a dot never starts a pair: when a.b in a.b.c names no table,
        // b.c is not tried as container and table.
        if (tokens[i].kind == Token::Ident && i + 2 < tokens.size() && isDot(tokens[i + 1]) &&
            tokens[i + 2].kind == Token::Ident && !(i > 0 && isDot(tokens[i - 1]))) {
            bool columnRef = i + 4 < tokens.size() && isDot(tokens[i + 3]) && tokens[i + 4].kind == Token::Ident;
            // The resolver also gets pairs such as alias.column, since the syntax does not tell
            // them from container.table; its empty answer leaves them as written.
            std::string view = resolve(tokens[i].name, tokens[i + 2].name);
            if (!view.empty()) {
                // container.table.column keeps the column on the view; container.table
                // becomes the view under the table's own name.
                out += columnRef ? "\"" + view + "\"" : "\"" + view + "\" AS \"" + tokens[i + 2].name + "\"";
                // Moves to the table token; the loop's own step then goes on behind it, and
                // tokens[i] below means the table.
                i += 2;
                if (!columnRef) {
                    // an explicit alias after the table takes over: drop our AS
                    std::size_t k = i + 1;
                    // Merging leaves at most one blank token here, which is skipped to see the
                    // next word.
                    while (k < tokens.size() && tokens[k].kind == Token::Other &&
                           tokens[k].text.find_first_not_of(" \t\r\n") == std::string::npos)
                        ++k;
                    if (k < tokens.size() && tokens[k].kind == Token::Ident) {
                        // The word decides whether the added alias stays. With view v, "as.asset
                        // where" keeps "v" AS "asset", while "as.asset a" becomes "v" a. AS itself
                        // is not in the list, so "as.asset AS a" loses the added alias as well.
                        std::string w = lowerName(tokens[k].name);
                        static const char* keywords[] = {"where", "join", "left", "inner", "on", "order", "group",
                                                         "limit", "union", "cross", "natural", "using", "having",
                                                         "window", "except", "intersect", "outer", "set", "full",
                                                         "right", "values", "select"};
                        bool keyword = false;
                        for (const char* kw : keywords) keyword = keyword || w == kw;
                        // The alias is the last thing written to out, so cutting its exact length
                        // removes it; this expression must match the text appended above.
                        if (!keyword) out.erase(out.size() - (" AS \"" + tokens[i].name + "\"").size());
                    }
                }
                continue;
            }
        }
        out += tokens[i].text;
    }
    return out;
}

std::vector<std::string> SqlRewriter::identifiers(const std::string& sql) {
    std::vector<std::string> out;
    // Names come in statement order with repeats, and quoted ones and keywords are among them.
    for (const Token& t : tokenize(sql))
        if (t.kind == Token::Ident) out.push_back(lowerName(t.name));
    return out;
}

}  // namespace orlex::db

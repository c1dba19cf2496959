/*
 * Turns macro text into a flat token list in one pass from left to right. Run looks at the
 * character at m_i and hands over to the method for that kind of input, which moves m_i past what
 * it read and adds at most one token. These methods share m_i and the line counters, so a token's
 * position is taken from Here before m_i moves on. Bad input throws ScriptError, and the tokens
 * gathered so far are lost with the lexer.
 */
#include "qvscript/Lexer.h"

#include "qvscript/Value.h"

namespace qvscript {

namespace {

// Bytes from 0x80 up count as letters, so names in UTF-8 work without decoding. An underscore may
// continue a name but not start one; Run takes a leading one as a line continuation.
bool IsNameStart(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0x80; }
bool IsNameChar(unsigned char c) { return IsNameStart(c) || (c >= '0' && c <= '9') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

class Lexer {
public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    std::vector<Token> Run() {
        while (m_i < m_text.size()) {
            const char c = m_text[m_i];
            if (c == ' ' || c == '\t' || c == '\f' || c == '\v') {
                ++m_i;
            } else if (c == '\r' || c == '\n') {
                // The separator comes first: LineBreak moves the line counters, and the token
                // would otherwise be placed on the next line.
                NewLineToken(false);
                LineBreak();
            } else if (c == '\'') {
                SkipComment();
            } else if (c == ':') {
                NewLineToken(true);
                ++m_i;
            } else if (c == '_') {
                Continuation();
            } else if (c == '"') {
                String();
            } else if (IsDigit(c) || (c == '.' && m_i + 1 < m_text.size() && IsDigit(m_text[m_i + 1]))) {
                // A point opens a number only before a digit, so ".5" is a number while the point
                // in "a.b" goes to Symbol. In the same way "&" needs "h" or "o" and a digit after
                // it, else it is the operator.
                Number();
            } else if (c == '&' && m_i + 1 < m_text.size() &&
                       (((m_text[m_i + 1] == 'h' || m_text[m_i + 1] == 'H') && m_i + 2 < m_text.size() &&
                         IsHexDigit(m_text[m_i + 2])) ||
                        ((m_text[m_i + 1] == 'o' || m_text[m_i + 1] == 'O') && m_i + 2 < m_text.size() &&
                         IsDigit(m_text[m_i + 2])))) {
                Number();
            } else if (IsNameStart(static_cast<unsigned char>(c))) {
                Name();
            } else {
                Symbol();
            }
        }
        Token end;
        end.kind = Token::Kind::End;
        end.pos = Here();
        m_tokens.push_back(end);
        // The list is moved out, so a Lexer serves for one Run.
        return std::move(m_tokens);
    }

private:
    // Columns count characters; counting goes on from the last token of the
    // line, so long lines cost no more than short ones.
    Pos Here() {
        // After a line break the count still stands on an earlier line; it jumps to the new line's
        // start and begins again at column 1.
        if (m_countedTo < m_lineStart) {
            m_countedTo = m_lineStart;
            m_column = 1;
        }
        // UTF-8 continuation bytes (10xxxxxx) add no column, so a two-byte letter counts once. The
        // count only goes forward, so m_i must not be moved back between calls.
        for (; m_countedTo < m_i; ++m_countedTo)
            if ((static_cast<unsigned char>(m_text[m_countedTo]) & 0xC0) != 0x80) ++m_column;
        return Pos{m_line, m_column};
    }

    [[noreturn]] void Fail(const char* message, Pos pos) { throw ScriptError{message, pos}; }

    void LineBreak() {
        // "\r\n" is one line end; a lone "\r" or "\n" counts as one too.
        if (m_text[m_i] == '\r' && m_i + 1 < m_text.size() && m_text[m_i + 1] == '\n') ++m_i;
        ++m_i;
        ++m_line;
        m_lineStart = m_i;
    }

    // A separator: "\n" for a line end, ":" between statements of one line.
    // Empty statements are dropped; of a ":" and a line end the line end stays.
    void NewLineToken(bool colon) {
        if (!m_tokens.empty() && m_tokens.back().kind == Token::Kind::NewLine) {
            if (!colon) m_tokens.back().text = "\n";
            return;
        }
        Token t;
        t.kind = Token::Kind::NewLine;
        t.text = colon ? ":" : "\n";
        t.pos = Here();
        m_tokens.push_back(t);
    }

    // Stops in front of the line end, so Run still makes the separator that ends the statement.
    void SkipComment() {
        while (m_i < m_text.size() && m_text[m_i] != '\r' && m_text[m_i] != '\n') ++m_i;
    }

    void Continuation() {
        const Pos pos = Here();
        std::size_t j = m_i + 1;
        while (j < m_text.size() && (m_text[j] == ' ' || m_text[j] == '\t')) ++j;
        // Only blanks may stand between "_" and the line end. No token is added, so the statement
        // runs on, while LineBreak keeps later positions right.
        if (j < m_text.size() && (m_text[j] == '\r' || m_text[j] == '\n')) {
            m_i = j;
            LineBreak();
            return;
        }
        Fail(msg::kInvalidCharacter, pos);
    }

    void String() {
        const Pos pos = Here();
        std::string content;
        ++m_i;
        for (;;) {
            // Texts cannot span lines. The error points at the opening quote, not at the place
            // where the text broke off.
            if (m_i >= m_text.size() || m_text[m_i] == '\r' || m_text[m_i] == '\n') Fail(msg::kUnterminatedString, pos);
            if (m_text[m_i] == '"') {
                // A doubled quote stands for one quote inside the text: "a""b" gives the content
                // a"b.
                if (m_i + 1 < m_text.size() && m_text[m_i + 1] == '"') {
                    content.push_back('"');
                    m_i += 2;
                    continue;
                }
                ++m_i;
                break;
            }
            content.push_back(m_text[m_i++]);
        }
        Token t;
        t.kind = Token::Kind::String;
        t.text = std::move(content);
        t.pos = pos;
        m_tokens.push_back(std::move(t));
    }

    void Number() {
        const Pos pos = Here();
        const std::size_t start = m_i;
        if (m_text[m_i] == '&') {
            // Skips "&" and its letter. Octal digits are scanned with the hexadecimal set as well;
            // ParseNumber then judges the whole literal.
            m_i += 2;
            while (m_i < m_text.size() && IsHexDigit(m_text[m_i])) ++m_i;
            if (m_i < m_text.size() && m_text[m_i] == '&') ++m_i;  // type suffix of a Long
        } else {
            while (m_i < m_text.size() && IsDigit(m_text[m_i])) ++m_i;
            if (m_i < m_text.size() && m_text[m_i] == '.') {
                ++m_i;
                while (m_i < m_text.size() && IsDigit(m_text[m_i])) ++m_i;
            }
            if (m_i < m_text.size() && (m_text[m_i] == 'e' || m_text[m_i] == 'E')) {
                std::size_t j = m_i + 1;
                if (j < m_text.size() && (m_text[j] == '+' || m_text[j] == '-')) ++j;
                // The exponent is taken only if a digit follows. In "1e+" the scan stays before
                // the "e", which the check for a glued name then refuses.
                if (j < m_text.size() && IsDigit(m_text[j])) {
                    m_i = j;
                    while (m_i < m_text.size() && IsDigit(m_text[m_i])) ++m_i;
                }
            }
        }
        std::string_view literal = m_text.substr(start, m_i - start);
        // ParseNumber gets the literal without its suffix, "&hFF&" as "&hFF"; the token's text
        // keeps it.
        if (literal.size() > 2 && literal.back() == '&' && literal[0] == '&') literal.remove_suffix(1);
        const auto value = ParseNumber(literal);
        // A number glued to a name ("12abc") is no number either.
        if (!value || (m_i < m_text.size() && IsNameChar(static_cast<unsigned char>(m_text[m_i]))))
            Fail(msg::kInvalidNumber, pos);
        Token t;
        t.kind = Token::Kind::Number;
        t.text = std::string(m_text.substr(start, m_i - start));
        t.number = *value;
        t.pos = pos;
        m_tokens.push_back(std::move(t));
    }

    void Name() {
        const Pos pos = Here();
        const std::size_t start = m_i;
        while (m_i < m_text.size() && IsNameChar(static_cast<unsigned char>(m_text[m_i]))) ++m_i;
        Token t;
        t.kind = Token::Kind::Name;
        t.text = std::string(m_text.substr(start, m_i - start));
        t.lower = LowerText(t.text);
        t.pos = pos;
        // "Rem" at the start of a statement opens a comment.
        if (t.lower == "rem" && (m_tokens.empty() || m_tokens.back().kind == Token::Kind::NewLine)) {
            // The whole word was compared, so "Remark" stays a name. The word itself gives no
            // token, and the separator before it stays the last one.
            SkipComment();
            return;
        }
        m_tokens.push_back(std::move(t));
    }

    void Symbol() {
        const Pos pos = Here();
        static const char* const kTwo[] = {"<>", "<=", ">=", "=<", "=>"};
        for (const char* two : kTwo) {
            // Pairs are tried before single characters, or "<=" would come out as "<" and "=".
            // With a blank between them they stay two tokens.
            if (m_text.substr(m_i, 2) == two) {
                Token t;
                t.kind = Token::Kind::Symbol;
                // "=<" and "=>" are old spellings of "<=" and ">=".
                t.text = std::string(two) == "=<" ? "<=" : std::string(two) == "=>" ? ">=" : two;
                t.pos = pos;
                m_tokens.push_back(std::move(t));
                m_i += 2;
                return;
            }
        }
        const char c = m_text[m_i];
        static const std::string_view kOne = "()=<>+-*/\\^&,.";
        if (kOne.find(c) == std::string_view::npos) Fail(msg::kInvalidCharacter, pos);
        Token t;
        t.kind = Token::Kind::Symbol;
        t.text = std::string(1, c);
        t.pos = pos;
        m_tokens.push_back(std::move(t));
        ++m_i;
    }

    // Not owned: the text must outlive the lexer. Tokens hold their own copies.
    std::string_view m_text;
    std::size_t m_i = 0;
    std::size_t m_lineStart = 0;
    // Offset up to which m_column has counted; Here alone moves it.
    std::size_t m_countedTo = 0;
    int m_column = 1;
    int m_line = 1;
    std::vector<Token> m_tokens;
};

}  // namespace

std::vector<Token> Tokenize(std::string_view text) {
    // A byte-order mark opens many files written on Windows.
    std::size_t offset = text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    // Without the skip, the mark's bytes would pass for letters and become part of the first name.
    Lexer lexer(text.substr(offset));
    return lexer.Run();
}

}  // namespace qvscript

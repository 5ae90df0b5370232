#pragma once

#include "tools/layoutc/Layout.h"

#include <deque>

namespace layoutc {

/// A word, a "text", or key=word or key="text".
struct Token
{
    QString key;
    QString text;
    bool quoted = false;

    bool isWord() const { return key.isEmpty() && !quoted; }
    bool isText() const { return key.isEmpty() && quoted; }
};

/// The tokens of one line, taken from left to right. Whatever is not as asked for throws Error.
class Tokens
{
public:
    explicit Tokens(const QString& line);

    bool atEnd() const { return m_tokens.empty(); }
    bool nextIs(const char* word) const;
    bool nextIsText() const { return !atEnd() && m_tokens.front().isText(); }

    /// Passes over the word if it comes next.
    bool skip(const char* word);
    Token take(const char* expected);
    QString takeWord(const char* expected);
    QString takeText();
    void expectEnd() const;

private:
    std::deque<Token> m_tokens;
};

int toNumber(const QString& text);
/// "3" or "3-7", with whatever separator is given.
Range toRange(const QString& text, const char* separator = "-");

} // namespace layoutc

#include "tools/layoutc/Tokens.h"

#include <QRegularExpression>

namespace layoutc {

namespace {

QString unescaped(const QString& text)
{
    QString result;
    for (int index = 0; index < text.size(); ++index) {
        if (text[index] != '\\')
            result += text[index];
        else if (const QChar next = text[++index]; next == 'n')
            result += '\n';
        else if (next == '"' || next == '\\')
            result += next;
        else
            throw Error{QString("unknown escape \\%1").arg(next)};
    }
    return result;
}

} // namespace

Tokens::Tokens(const QString& line)
{
    static const QRegularExpression pattern(
        R"re(\s*(?:(?<key>[^\s"=]+)=)?(?:"(?<text>(?:[^"\\]|\\.)*)"|(?<word>[^\s"=]+))(?=\s|$))re");

    for (int position = 0;;) {
        const QString rest = line.mid(position).trimmed();
        if (rest.isEmpty() || rest.startsWith('#'))
            return;
        const auto match =
            pattern.match(line, position, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
        if (!match.hasMatch())
            throw Error{"a quote or a blank is missing in: " + rest};
        const bool quoted = match.capturedStart("text") >= 0;
        m_tokens.push_back(
            {match.captured("key"), quoted ? unescaped(match.captured("text")) : match.captured("word"), quoted});
        position = match.capturedEnd();
    }
}

bool Tokens::nextIs(const char* word) const
{
    return !atEnd() && m_tokens.front().isWord() && m_tokens.front().text == word;
}

bool Tokens::skip(const char* word)
{
    const bool found = nextIs(word);
    if (found)
        m_tokens.pop_front();
    return found;
}

Token Tokens::take(const char* expected)
{
    if (atEnd())
        throw Error{QString("expected %1 at the end of the line").arg(expected)};
    Token token = m_tokens.front();
    m_tokens.pop_front();
    return token;
}

QString Tokens::takeWord(const char* expected)
{
    const Token token = take(expected);
    if (!token.isWord())
        throw Error{QString("expected %1, not \"%2\"").arg(expected, token.text)};
    return token.text;
}

QString Tokens::takeText()
{
    const Token token = take("a text in quotes");
    if (!token.isText())
        throw Error{"expected a text in quotes, not " + token.text};
    return token.text;
}

void Tokens::expectEnd() const
{
    if (!atEnd())
        throw Error{"unexpected " + m_tokens.front().text};
}

int toNumber(const QString& text)
{
    constexpr int largest = 9999;
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    if (!isNumber || number < 0 || number > largest)
        throw Error{QString("expected a number, not \"%1\"").arg(text)};
    return number;
}

Range toRange(const QString& text, const char* separator)
{
    const QStringList ends = text.split(separator);
    const Range range{toNumber(ends.first()), toNumber(ends.last())};
    if (ends.size() > 2 || range.first > range.last)
        throw Error{text + " is not a range"};
    return range;
}

} // namespace layoutc

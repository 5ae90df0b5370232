#include "tools/layoutc/Cells.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>

namespace layoutc {

namespace {

struct Line
{
    int number;
    int indent;
    QString text;
};

using Lines = std::vector<Line>;

/// The lines that say something, each joined with those that continue it.
Lines linesOf(const QString& description)
{
    Lines lines;
    bool continued = false;
    int number = 0;
    for (const QString& raw : description.split('\n')) {
        ++number;
        QString text = raw.trimmed();
        if (text.isEmpty() || text.startsWith('#'))
            continue;
        if (!continued)
            lines.push_back({number, raw.indexOf(text), {}});
        continued = text.endsWith('\\');
        if (continued)
            text.back() = ' ';
        lines.back().text += text;
    }
    return lines;
}

class Parser
{
public:
    Page parse(const Lines& lines)
    {
        parseLines(lines);
        if (m_page.empty())
            throw Error{"the page has no grid", 1};
        return m_page;
    }

private:
    void parseLines(const Lines& lines)
    {
        for (auto line = lines.begin(); line != lines.end();) {
            try {
                Tokens tokens(line->text);
                auto next = line + 1;
                if (tokens.skip("repeat")) {
                    next =
                        std::find_if(next, lines.end(), [&](const Line& each) { return each.indent <= line->indent; });
                    parseRepeat(tokens, Lines(line + 1, next));
                } else {
                    parseStatement(tokens);
                }
                line = next;
            } catch (const Error& error) {
                throw Error{error.reason, error.line > 0 ? error.line : line->number};
            }
        }
    }

    void parseRepeat(Tokens& tokens, const Lines& body)
    {
        const QString placeholder = '{' + tokens.takeWord("a name") + '}';
        const Range range = toRange(tokens.takeWord("a range such as 1..9"), "..");
        tokens.expectEnd();
        if (body.empty())
            throw Error{"no lines are indented under this repeat"};

        for (int value = range.first; value <= range.last; ++value) {
            Lines lines = body;
            for (Line& line : lines)
                line.text.replace(placeholder, QString::number(value));
            parseLines(lines);
        }
    }

    void parseStatement(Tokens& tokens)
    {
        if (tokens.skip("grid")) {
            m_page.emplace_back();
            parseColumns(tokens);
        } else if (tokens.skip("gap")) {
            grid().gapHeights[grid().rowCount] = toNumber(tokens.takeWord("a height"));
            ++grid().rowCount;
        } else if (tokens.nextIs("|")) {
            while (tokens.skip("|"))
                parseCell(tokens);
            ++grid().rowCount;
        }
        tokens.expectEnd();
    }

    /// 1-6=* 7=25 8=120*2: the least width of columns, and their share of what is to spare.
    void parseColumns(Tokens& tokens)
    {
        while (!tokens.atEnd()) {
            const Token token = tokens.take("columns");
            if (token.key.isEmpty())
                throw Error{"expected COLUMNS=WIDTH, not " + token.text};
            const Range columns = toRange(token.key);
            const QString width = token.text.section('*', 0, 0);
            const QString share = token.text.section('*', 1);
            for (int column = columns.first; column <= columns.last; ++column) {
                if (!width.isEmpty())
                    grid().columnWidths[column] = toNumber(width);
                if (token.text.contains('*'))
                    grid().columnStretch[column] = share.isEmpty() ? 1 : toNumber(share);
            }
        }
    }

    void parseCell(Tokens& tokens)
    {
        Cell cell{grid().rowCount, toRange(tokens.takeWord("columns")), {}};
        do {
            cell.widgets.push_back(parseWidget(tokens));
            claimName(cell.widgets.back().name);
        } while (tokens.skip("+"));

        for (const Cell& earlier : grid().cells) {
            if (earlier.row + earlier.rowSpan() > cell.row && earlier.columns.first <= cell.columns.last &&
                cell.columns.first <= earlier.columns.last)
                throw Error{
                    QString("two cells share column %1").arg(std::max(cell.columns.first, earlier.columns.first))};
        }
        grid().cells.push_back(std::move(cell));
    }

    void claimName(const QString& name)
    {
        static const QRegularExpression identifier(R"(^[A-Za-z_]\w*$)");
        if (name.isEmpty())
            return;
        if (!identifier.match(name).hasMatch())
            throw Error{name + " is not a name"};
        if (m_names.contains(name))
            throw Error{name + " is on the page twice"};
        m_names.insert(name);
    }

    Grid& grid()
    {
        if (m_page.empty())
            throw Error{"rows stand in a grid"};
        return m_page.back();
    }

    Page m_page;
    QSet<QString> m_names;
};

} // namespace

Page parse(const QString& description)
{
    return Parser().parse(linesOf(description));
}

} // namespace layoutc

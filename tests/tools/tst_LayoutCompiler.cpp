/*
 * Tests the layout compiler on short descriptions held in strings. One test parses faulty
 * descriptions and compares the line and reason of the error; the other follows special characters
 * from the notation into the generated Designer file.
 */
#include "tools/layoutc/Layout.h"

#include <QTest>

/// What the compiler makes of good descriptions shows in every page; here are the mistakes, and the fine points.
class tst_LayoutCompiler : public QObject
{
    Q_OBJECT

private slots:
    void mistakeGivesLineAndReason()
    {
        const std::pair<const char*, const char*> cases[] = {
            {"| 1 line", "1: rows stand in a grid"},
            {"grid\n\n# note\n| 1 amont fld_a", "4: unknown kind of cell amont"},
            {"grid\n| 1 amount fld_a redonly", "2: unknown option redonly"},
            {"grid\n| 1 text \"open", "2: a quote or a blank is missing in: \"open"},
            {"grid\n| 1 text", "2: expected a text in quotes at the end of the line"},
            {"grid\n| 3-1 line", "2: 3-1 is not a range"},
            {"grid\n| 1-3 line | 3 line", "2: two cells share column 3"},
            {"grid\n| 2 line rows=2\n| 1-2 line", "3: two cells share column 2"},
            {"grid\nrepeat n 1..2\n  | 1 amount fld_{n}\n  | 1 amount fld_a", "4: fld_a is on the page twice"},
            {"grid\nrepeat n 1..2\n  | 1 amount fld_{m}", "3: fld_{m} is not a name"},
            {"grid\nrepeat n 1..2\n| 1 line", "2: no lines are indented under this repeat"},
            {"grid\n| 1 copy fld_a_1", "2: a copy says which field it shows: copy NAME of FIELD"},
            {"grid\n| 1 radio fld_a", "2: the radio button fld_a is not named after its field and its number"},
            {"grid\nrow 1", "2: unexpected row"},
        };
        for (const auto& [description, expected] : cases) {
            // Stays in place when parse() throws nothing, so a mistake that slips through fails
            // the comparison.
            QString outcome = "accepted";
            try {
                layoutc::parse(description);
            } catch (const layoutc::Error& error) {
                outcome = QString::number(error.line) + ": " + error.reason;
            }
            QCOMPARE(outcome, expected);
        }
    }

    void textsShowAsTheyAreWritten()
    {
        // The backslash at the end of a line joins the next one to it. Within quotes, the bar and
        // the hash sign are plain text, and outside them the hash starts a note.
        const char* description = "grid\n"
                                  "| 1 text \"R&D | \\\"#1\\\" <b>\" \\\n"
                                  "    | 2 check fld_a \"R&D\" # not shown";
        const QString file = layoutc::toDesignerFile(layoutc::parse(description), "Page");
        QVERIFY(file.contains("<string>R&amp;D | &quot;#1&quot; &lt;b&gt;</string>"));
        // The label's text contains "<", which makes the parser ask for plain text.
        QVERIFY(file.contains("Qt::PlainText"));
        // A button's ampersand is doubled first, and then each of the two is escaped for XML.
        QVERIFY(file.contains("<string>R&amp;&amp;D</string>"));
    }
};

QTEST_GUILESS_MAIN(tst_LayoutCompiler)
#include "tst_LayoutCompiler.moc"

/*
 * Checks that the totals of a long return add up the right lines and that its pages show each
 * field where it belongs. checkTotals receives the expected lines of each total, while the page
 * tests build the pages from the form data and compare widgets, labels and fields. The last two
 * tests type into or read an open form.
 */
#include "forms/T3010/TaxData_T3010.h"
#include "host/core/Paper.h"
#include "tests/support/Gui.h"
#include "tests/support/Totals.h"

#include <QLabel>
#include <QRegularExpression>

namespace {

const QString key = "T3010";

} // namespace

class tst_T3010 : public QObject
{
    Q_OBJECT

private slots:
    void eachTotalCountsItsOwnLinesAndNoOthers()
    {
        const QStringList spent = lines("fld_", {4860, 4810, 4920});
        const QStringList spentInDetail =
            lines("fld_sch6_", {4800, 4810, 4820, 4830, 4840, 4850, 4860, 4870, 4880, 4890, 4891, 4900, 4910, 4920});
        // Each total is listed with the entered lines behind it, not with subtotals: 5100 names
        // the lines of 4950 again, plus 5050. The lines of 4200 and 4350 carry no sch6_ in their
        // names, although their totals do.
        const LinesOfTotals totals{
            {"fld_4700", lines("fld_", {4500, 4510, 4530, 4570, 4575, 4630, 4640, 4650})},
            {"fld_4950", spent},
            {"fld_5100", spent + QStringList{"fld_5050"}},
            {"fld_sch6_4200", lines("fld_", {4100, 4110, 4120, 4130, 4140, 4150, 4155, 4160, 4165, 4166, 4170})},
            {"fld_sch6_4350", lines("fld_", {4300, 4310, 4320, 4330})},
            {"fld_sch6_4700",
             lines("fld_sch6_", {4500, 4510, 4530, 4540, 4550, 4560, 4575, 4580, 4600, 4610, 4620, 4630, 4640, 4650})},
            {"fld_sch6_4950", spentInDetail},
            {"fld_sch6_5100", spentInDetail + QStringList{"fld_sch6_5050"}},
        };
        checkTotals(key, totals);
    }

    void everyFieldIsOnItsPage()
    {
        TaxData_T3010 form;
        QWidget owner;
        QList<int> fieldsOfPages;
        // One iterator runs through all pages and is not reset. Each page takes the unbroken run
        // of fields it has widgets for, so the order of the fields must follow the pages; a field
        // that is absent or out of place stops the run and upsets the counts.
        auto field = form.fields().begin();
        for (const BaseTaxPage* page : openPages(form, owner)) {
            const auto first = field;
            while (field != form.fields().end() && page->fieldOf(page->findChild<QObject*>((*field)->name.c_str())))
                ++field;
            fieldsOfPages << int(field - first);
        }
        QCOMPARE(fieldsOfPages, QList<int>({19, 32, 31, 17, 46, 49, 40, 27}));
        QVERIFY(field == form.fields().end());
    }

    /// An editor beside the wrong number would put an amount on the wrong line of the return.
    void everyNumberedEntryFollowsItsLineNumber()
    {
        // Captures the line number alone, as 4540 from fld_sch6_4540. Names with other endings do
        // not match and are not compared.
        const QRegularExpression numbered(R"(^fld_(?:sch6_)?(\d+)(?:_0)?$)");
        TaxData_T3010 form;
        QWidget owner;
        for (const BaseTaxPage* page : openPages(form, owner)) {
            QString lastText;
            // This relies on a label coming before its editor in the order of the page's widgets.
            // The last label seen must then be the number.
            for (const QWidget* widget : page->findChildren<QWidget*>()) {
                if (const auto* label = qobject_cast<const QLabel*>(widget))
                    lastText = label->text();
                else if (const auto match = numbered.match(widget->objectName()); match.hasMatch())
                    QCOMPARE(lastText, match.captured(1));
            }
        }
    }

    void pagesShowTheTotalsAndTakeNoEntryInThem()
    {
        OpenForm form(key, {{"fld_sch6_4540", 100}});
        // Parentheses enter a negative amount: 100 - 20.50 = 79.50.
        form.enter("fld_sch6_4600", "(20.50)");
        QCOMPARE(form.shown("fld_sch6_4700"), "79.50");
        for (const QString& total :
             lines("fld_", {4700, 4950, 5100}) + lines("fld_sch6_", {4200, 4350, 4700, 4950, 5100}))
            QVERIFY2(!form.widget(total)->isEnabled(), qPrintable(total));
    }

    void positionsAreCountedAndCompensationShowsItsCents()
    {
        // The first two fields are counts and show no decimals, unlike the amount in fld_390.
        OpenForm form(key, {{"fld_300", 4}, {"fld_370", 7}, {"fld_390", 1234.56}});
        QCOMPARE(form.shown("fld_300"), "4");
        QCOMPARE(form.shown("fld_370"), "7");
        QCOMPARE(form.shown("fld_390"), "1,234.56");
    }
};

QTEST_MAIN(tst_T3010)
#include "tst_T3010.moc"

/*
 * Checks the T1044 form: which lines each total adds up, how the totals are shown, and how member
 * counts and telephone numbers are kept.
 */
#include "tests/support/Gui.h"
#include "tests/support/Totals.h"

namespace {

const QString key = "T1044";

} // namespace

class tst_T1044 : public QObject
{
    Q_OBJECT

private slots:
    void eachTotalCountsItsOwnLinesAndNoOthers()
    {
        checkTotals(key, {{"fld_107", lines("fld_", {100, 101, 102, 103, 104, 105, 106})},
                          {"fld_116", lines("fld_", {108, 109, 110, 111, 112, 113, 114, 115})},
                          {"fld_119", lines("fld_", {117, 118})}});
    }

    void pageShowsEachTotalTwiceAndTakesNoEntryInIt()
    {
        OpenForm form(key, {{"fld_100", 50}, {"fld_108", 700}, {"fld_117", 8.25}});
        form.enter("fld_101", "-20");
        // The first total is 50 - 20 = 30.00, so an entry made by hand must reach it too. Each
        // total also has a second widget, its name ending in _1, which must show the same text and
        // stay disabled.
        for (const auto& [total, text] : {std::pair("fld_107", "30.00"), {"fld_116", "700.00"}, {"fld_119", "8.25"}}) {
            for (const QString& name : {QString(total), QString(total) + "_1"}) {
                QCOMPARE(form.shown(name), text);
                QVERIFY2(!form.widget(name)->isEnabled(), qPrintable(name));
            }
        }
    }

    void membersAreCountedAndTelephoneNumbersKeepTheirPattern()
    {
        OpenForm form(key, {{"fld_NumMembers", 240}, {"fld_NumMembersRecvd", 3}});
        QCOMPARE(form.shown("fld_NumMembers"), "240");
        QCOMPARE(form.shown("fld_NumMembersRecvd"), "3");
        for (const char* phone : {"fld_phone", "fld_part6_phone"}) {
            QCOMPARE(form.shown(phone), "(000)-0000000");
            // The x is dropped and the ten digits fill the pattern that an empty field shows with
            // zeros.
            form.enter(phone, "613x5550142");
            EXPECT_VALUES(form.fields(), Values{{phone, "(613)-5550142"}});
        }
    }
};

QTEST_MAIN(tst_T1044)
#include "tst_T1044.moc"

/*
 * Checks what T1248SchD reports for each residency code, its default, and the renumbering of codes
 * saved by older versions. The code in fld_17700 drives it all: it decides filing eligibility and
 * factual residency, and loading translates it according to the data version. No widgets are used,
 * so the test runs without a GUI application.
 */
#include "forms/T1248SchD/TaxData_T1248SchD.h"
#include "tests/support/Forms.h"

namespace {

const QString key = "T1248SchD";

} // namespace

class tst_T1248SchD : public QObject
{
    Q_OBJECT

private slots:
    void answersTheHost_data()
    {
        QTest::addColumn<int>("choice");
        QTest::addColumn<bool>("eligible");
        QTest::addColumn<bool>("factual");
        QTest::addColumn<QStringList>("messages");
        // An unanswered form stays eligible but produces a message, whereas codes 0 and 1 block
        // filing silently.
        QTest::newRow("unanswered") << -1 << true << false
                                    << QStringList{"Please choose the option of residency type or remove this form"};
        QTest::newRow("non-resident") << 0 << false << false << QStringList();
        QTest::newRow("deemed non-resident") << 1 << false << false << QStringList();
        QTest::newRow("factual resident") << 2 << true << true << QStringList();
        QTest::newRow("not applicable") << 3 << true << false << QStringList();
        QTest::newRow("unknown code") << 4 << false << false << QStringList();
    }

    void answersTheHost()
    {
        QFETCH(int, choice);
        QFETCH(bool, eligible);
        QFETCH(bool, factual);
        const Outcome outcome = run(key, {{"fld_17700", choice}});
        EXPECT_VALUES(outcome.results, Values{{"isEligibleForNetFile", eligible},
                                              {"isEligibleForEFile", eligible},
                                              {"isFactualResident", factual}});
        QTEST(outcome.messages, "messages");
    }

    void defaultKeepsAnAnswer()
    {
        TaxData_T1248SchD form;
        form.setDefaultOptionIfNotSet();
        QCOMPARE(form.fld_17700.value, 3);
        // Code 0 is a real answer, so only -1 may be treated as unset; testing for zero would
        // overwrite it with 3.
        form.fld_17700 = 0;
        form.setDefaultOptionIfNotSet();
        QCOMPARE(form.fld_17700.value, 0);
    }

    void convertsOlderCodesOnLoading_data()
    {
        QTest::addColumn<unsigned>("version");
        QTest::addColumn<QList<int>>("expected"); // of the saved codes -1 to 4
        // Position in the list is the saved code plus one. Here 0 becomes 3, 1 becomes 2, 2
        // becomes 0, 3 becomes 1 and the unknown 4 becomes 3.
        QTest::newRow("first version") << 65536U << QList<int>{-1, 3, 2, 0, 1, 3};
        QTest::newRow("66096") << 66096U << QList<int>{-1, 3, 2, 0, 1, 3};
        // This version has its own order, with 0 becoming 2, 1 becoming 0 and 2 becoming 1, so it
        // cannot share the earlier table.
        QTest::newRow("66097") << 66097U << QList<int>{-1, 2, 0, 1, 3, 3};
        // From here codes load unchanged, even the unknown 4.
        QTest::newRow("66098") << 66098U << QList<int>{-1, 0, 1, 2, 3, 4};
    }

    void convertsOlderCodesOnLoading()
    {
        QFETCH(unsigned, version);
        QList<int> loaded;
        for (int code = -1; code <= 4; ++code) {
            TaxData_T1248SchD form;
            form.fld_17700 = code;
            QVERIFY(load(form, saved(form), version));
            loaded << form.fld_17700;
        }
        QTEST(loaded, "expected");
    }

    void neitherSavingNorAFailedLoadConverts()
    {
        TaxData_T1248SchD form;
        form.fld_17700 = TaxData_T1248SchD::FactualResident;
        const QByteArray data = saved(form, 66096);
        QVERIFY(form.isFactualResident());
        // Dropping the last byte makes the load fail. A conversion done too early would already
        // have turned code 2 into 0, and the form would no longer be a factual resident.
        QVERIFY(!load(form, data.chopped(1), 66096));
        QVERIFY(form.isFactualResident());
    }
};

QTEST_GUILESS_MAIN(tst_T1248SchD)
#include "tst_T1248SchD.moc"

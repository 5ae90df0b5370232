#include "host/cli/Commands.h"
#include "tests/support/Forms.h"

#include <QTemporaryDir>

/// The balances that forms hand from one year to the next, followed through a saved file.
class tst_CarriedBalances : public QObject
{
    Q_OBJECT

private slots:
    void areCarriedOnceAYear_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Values>("carried");
        QTest::newRow("T936") << "T936New"
                              << Values{{"fld_a", 0},         {"fld_15", 28655.6},  {"fld_16", 28655.6}, {"fld_b", 0},
                                        {"fld_18", 18690.25}, {"fld_19", 18690.25}, {"fld_c", 9965.35}};
        QTest::newRow("T1212") << "T1212New"
                               << Values{{"fld_1", 31499.5}, {"fld_TotalBnft", 0}, {"fld_65220", 31499.5}};
    }

    void areCarriedOnceAYear()
    {
        QFETCH(QString, key);
        QFETCH(Values, carried);
        const QTemporaryDir folder;
        Request request;
        request.form = key;
        request.values = examplePath(key);
        request.save = folder.filePath("return");
        runForm(request);

        // A new year, the same year opened and calculated again, and the next after a year in which nothing happened
        request.values.reset();
        request.load = request.save;
        for (const bool newYear : {true, false, true}) {
            request.newYear = newYear;
            EXPECT_VALUES(runForm(request)["fields"].toObject(), carried);
        }
    }
};

QTEST_MAIN(tst_CarriedBalances)
#include "tst_CarriedBalances.moc"

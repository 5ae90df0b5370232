#include "host/cli/Commands.h"
#include "tests/support/Forms.h"

#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>

namespace {

/// Writes the values where `formhost run` can read them, and returns the file's path.
QString written(const Values& values, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(values).toJson()) < 0)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

/// Fills a new form with the changed example and saves it; returns the request that opens it again and saves it back.
Request savedYear(const QString& key, const Values& changes, const QTemporaryDir& folder)
{
    Request request;
    request.form = key;
    request.values = written(example(key, changes), folder.filePath("values.json"));
    request.save = folder.filePath("return");
    runForm(request);
    request.values.reset();
    request.load = request.save;
    return request;
}

} // namespace

/// What forms hand from one year to the next, and what they do not, followed through a saved file.
class tst_CarriedBalances : public QObject
{
    Q_OBJECT

private slots:
    void areCarriedOnceAYear_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Values>("changes"); // to the example
        QTest::addColumn<Values>("carried");
        QTest::newRow("T936") << "T936New" << Values{}
                              << Values{{"fld_a", 0},         {"fld_15", 28655.6},  {"fld_16", 28655.6}, {"fld_b", 0},
                                        {"fld_18", 18690.25}, {"fld_19", 18690.25}, {"fld_c", 9965.35}};
        QTest::newRow("T1212") << "T1212New" << Values{}
                               << Values{{"fld_1", 31499.5}, {"fld_TotalBnft", 0}, {"fld_65220", 31499.5}};
        // Line 14 is 1,000 + 120 and line 17 is 1,500 - 1,048.90, which leaves 668.90 for the years to come.
        QTest::newRow("T777S") << "T777Covid19" << Values{{"m_employmentIncome", 1500}}
                               << Values{{"fld_AmtCarried", 668.9}, {"fld_Future", 668.9}, {"fld_9945", 0}};
    }

    void areCarriedOnceAYear()
    {
        QFETCH(QString, key);
        QFETCH(Values, changes);
        QFETCH(Values, carried);
        const QTemporaryDir folder;
        Request request = savedYear(key, changes, folder);
        // A new year, the same year opened and calculated again, and the next after a year in which nothing happened
        for (const bool newYear : {true, false, true}) {
            request.newYear = newYear;
            EXPECT_VALUES(runForm(request)["fields"].toObject(), carried);
        }
    }

    // An override box whose amount goes back to 0 would hold the claim at 0, and a fact of last year would be filed
    // again. After the new year, the example is entered again as a preparer would enter this year's figures.
    void aNewYearKeepsNothingThatHeldForOneYear_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<Values>("lastYear");
        QTest::addColumn<Values>("newYear");
        QTest::addColumn<Values>("thisYear"); // changes to the example
        QTest::addColumn<Values>("enteredAgain");
        QTest::newRow("T657") << "T657New"
                              << Values{{"fld_Overwrite_Final", true}, {"fld_CapGainDeduction_Final", 10'000}}
                              << Values{{"fld_Overwrite_Final", false}} << Values{}
                              << Values{{"fld_CapGainDeduction_Final", 165'000}};
        QTest::newRow("T2038") << "T2038New"
                               << Values{{"fld_ITC_claim_overwrite", true},
                                         {"fld_ITC_claim", 100},
                                         {"fld_overwrite_refund", true},
                                         {"fld_ITCRefundUsingAmount", 100}}
                               << Values{{"fld_ITC_claim_overwrite", false}, {"fld_overwrite_refund", false}}
                               << Values{}
                               << Values{{"fld_ITC_claim", 6675},
                                         {"fld_ITCRefundUsingAmount", 4829.86},
                                         {"fld_BalForward", 2897.916}};
        QTest::newRow("Schedule 15") << "Sch15" << Values{{"fld_20805_overwrite", true}, {"fld_20805", 500}}
                                     << Values{{"fld_20805_overwrite", false},
                                               {"fld_68930", false},
                                               {"fld_68965", false}}
                                     << Values{} << Values{{"fld_20805", 7000}};
        QTest::newRow("T777S") << "T777Covid19" << Values{{"fld_ws_overwrite_11", true}, {"fld_home_11", 30'000}}
                               << Values{{"fld_ws_overwrite_11", false}} << Values{} << Values{{"fld_home_11", 58'400}};
        QTest::newRow("RC71") << "RC71"
                              << Values{{"fld_overwrite_6507", true},
                                        {"fld_6507", 1700},
                                        {"fld_ws_bESigned", true},
                                        {"fld_ws_ESignedReturnReqID", "R-17"}}
                              << Values{{"fld_overwrite_6507", false},
                                        {"fld_ws_bESigned", false},
                                        {"fld_ws_ESignedDate", QJsonValue::Null},
                                        {"fld_ws_ESignedReturnReqID", ""}}
                              << Values{} << Values{};
        // The period moves on a year, and the first filing of the new year is no amendment.
        QTest::newRow("T1135") << "T1135New" << Values{{"fld_Amended", true}, {"fld_fromdate", "2024-02-29"}}
                               << Values{{"fld_Amended", false},
                                         {"fld_fromdate", "2025-02-28"},
                                         {"fld_todate", "2025-12-31"}}
                               << Values{{"fld_FilingStatus", 1}} << Values{{"fld_FilingStatus", 1}};
        // The debit agreement's amount is kept, and so is the box beside it.
        QTest::newRow("T185") << "T185" << Values{{"fld_pad_amount_overwrite", true}}
                              << Values{{"fld_pad_amount_overwrite", true}} << Values{} << Values{};
    }

    void aNewYearKeepsNothingThatHeldForOneYear()
    {
        QFETCH(QString, key);
        QFETCH(Values, lastYear);
        QFETCH(Values, newYear);
        QFETCH(Values, thisYear);
        QFETCH(Values, enteredAgain);
        const QTemporaryDir folder;
        Request request = savedYear(key, lastYear, folder);
        request.save.reset();
        request.newYear = true;
        EXPECT_VALUES(runForm(request)["fields"].toObject(), newYear);

        request.values = written(example(key, thisYear), folder.filePath("this.json"));
        EXPECT_VALUES(runForm(request)["fields"].toObject(), enteredAgain);
    }
};

QTEST_MAIN(tst_CarriedBalances)
#include "tst_CarriedBalances.moc"

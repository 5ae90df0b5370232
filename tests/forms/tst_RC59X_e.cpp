/*
 * Tests how the RC59X_e form turns a cancellation choice into a printed text, validation messages
 * and an XML document. The _data slots fill tables and Qt Test runs the slot of the same name
 * without the suffix once per row, so the columns added in one must match what the other fetches.
 * In all three tables fld_Part4Cancel steers the result: rows A, B and C set it to 0, 1 and 2,
 * while the D rows keep the value of the example. Two plain slots check the return value of
 * Validate and the entity made from the business fields.
 */
#include "forms/RC59X_e/TaxData_RC59X_e.h"
#include "framework/fields/EntityEntry.h"
#include "tests/support/Forms.h"

namespace {

const QString key = "RC59X_e";

} // namespace

class tst_RC59X_e : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        const auto printed = [](const QString& text) {
            return Values{{"fld_Part3AuthPrint_1", text}, {"fld_Part3AuthPrint_4", ""}};
        };
        // The trailing space belongs to the text: with no identifier at all, the prefix is printed
        // by itself, space included.
        const QString from = "Cancel Business Consent for All Programs from ";
        addCalculationColumns();
        QTest::newRow("A") << Values{{"fld_Part4Cancel", 0}, {"fld_Part3AuthPrint_4", "x"}}
                           << printed("Cancel All Prior Business Consent for All Programs");
        // The RepID is used ahead of the group. Its text "%1" must come through literally, which
        // would fail if the ID were treated as a format string with a placeholder.
        QTest::newRow("B, an individual")
            << Values{{"fld_Part4Cancel", 1}, {"fld_Part4RepID", "%1"}, {"fld_Part4GroupID", "7K"}}
            << printed(from + "Rep %1");
        QTest::newRow("B, a group") << Values{{"fld_Part4Cancel", 1}, {"fld_Part4GroupID", "7K"}, {"fld_Part4BN", "1"}}
                                    << printed(from + "Group 7K");
        // A RepID of one blank counts as empty, so the choice falls through to the BN.
        QTest::newRow("B, a firm") << Values{{"fld_Part4Cancel", 1}, {"fld_Part4RepID", " "}, {"fld_Part4BN", "1"}}
                                   << printed(from + "BN 1");
        QTest::newRow("B, no one") << Values{{"fld_Part4Cancel", 1}} << printed(from);
        QTest::newRow("D") << example(key, {{"fld_Part3AuthPrint_1", "x"}}) << printed("");
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        const QStringList notOne{
            "There shoud be one, and only one row of representative information should be entered!"};
        addValidationColumns();
        QTest::newRow("fresh") << Values()
                               << QStringList{"Part 3 certification individual first and last name cannot be blank!",
                                              "Part 3 signature date is invalid or after today."};
        // The example already carries a group ID, so adding a BN makes two identifiers where
        // option B accepts one.
        QTest::newRow("B with two") << example(key, {{"fld_Part4Cancel", 1}, {"fld_Part4BN", "1"}}) << notOne;
        // A blank group ID counts as missing, which leaves no identifier at all and gives the same
        // message as having two.
        QTest::newRow("D with only a name") << example(key, {{"fld_Part4GroupID", " "}}) << notOne;
        QTest::newRow("C with one") << example(key, {{"fld_Part4Cancel", 2}})
                                    << QStringList{
                                           "No representative information should be entered if cancelling all!"};
    }

    void validates() { checkValidation(key); }

    void checksWhateverTheFlagsAndCountsTheWholeList()
    {
        std::list<CString> messages{"earlier"};
        // The flag 0 does not switch the checks off. The result is the length of the list: one
        // earlier message plus the two of a fresh form make 3.
        QCOMPARE(TaxData_RC59X_e().Validate(0, messages), 3);
    }

    void writesTheDocument_data()
    {
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QStringList>("cancellation");
        // An unanswered option (-1) is written with the same code as option C, 03.
        QTest::newRow("no option") << Values{{"fld_Part4Cancel", -1}} << QStringList{"cancellationCode=03"};
        QTest::newRow("A") << Values{{"fld_Part4Cancel", 0}} << QStringList{"cancellationCode=01"};
        // The RepID wins over the group ID of the example. The "<" must read back unchanged, so it
        // has to be escaped in the document.
        QTest::newRow("B") << Values{{"fld_Part4Cancel", 1}, {"fld_Part4RepID", "<AB"}}
                           << QStringList{"cancellationCode=02", "representativeData/racIDType=01",
                                          "representativeData/repID=<AB"};
        // Without an identifier the representativeData element is still written, but empty.
        QTest::newRow("B, no one") << Values{{"fld_Part4Cancel", 1}, {"fld_Part4GroupID", ""}}
                                   << QStringList{"cancellationCode=02", "representativeData="};
        QTest::newRow("C") << Values{{"fld_Part4Cancel", 2}} << QStringList{"cancellationCode=03"};
        QTest::newRow("D") << Values()
                           << QStringList{"cancellationCode=04", "representativeData/racIDType=03",
                                          "representativeData/groupID=G7K2M9"};
    }

    void writesTheDocument()
    {
        QFETCH(Values, changes);
        QFETCH(QStringList, cancellation);
        // Set after the fetch so that it applies to every row: a number with its program suffix is
        // written in full.
        changes["fld_BusiNum"] = "123456782RC0001";
        const QStringList client{"clientData/clientBusinessNumber=123456782RC0001",
                                 "clientData/businessName=Birch & Pine Woodworks Ltd."};
        const QStringList signer{"signingAuthority/firstName=Renée", "signingAuthority/lastName=Tremblay"};

        QStringList leaves = xmlLeaves(run(key, example(key, changes)).xml);
        leaves.replaceInStrings("xscop:", "").replaceInStrings("BusinessConsentCancellation/", "");
        // Lists compare in order, so this also fixes the sequence client, cancellation, signer.
        QCOMPARE(leaves, client + cancellation + signer);
    }

    void describesTheBusiness()
    {
        TaxData_RC59X_e form;
        form.fld_BusiName = "Birch";
        form.fld_BusiNum = "123456782";
        const std::unique_ptr<EntityEntry> entity(form.deduceEntity());
        // A business has no first name to fill; its name is expected in lastName.
        QVERIFY(entity && entity->lastName == "Birch" && entity->identifier == "123456782");
    }
};

QTEST_GUILESS_MAIN(tst_RC59X_e)
#include "tst_RC59X_e.moc"

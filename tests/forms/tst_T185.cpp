/*
 * Tests the T185 pre-authorized debit agreement: the limit on its amount, the checks on account
 * and date, the XML and sentence it writes, the change to a new year and the account editors. Data
 * rows feed the shared calculation and validation checks, while the later tests call the form or
 * its editors directly.
 */
#include "forms/T185/TaxData_T185.h"
#include "host/core/Values.h"
#include "tests/support/Gui.h"

namespace {

const QString key = "T185";

} // namespace

class tst_T185 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // The amount is held one cent below 25 million. Values under that pass through, negative
        // ones included.
        for (const auto& [entered, kept] : {std::pair(25e6, 24999999.99), {24999999.98, 24999999.98}, {-50, -50}}) {
            QTest::addRow("%.2f", entered) << Values{{"fld_pad_amount", entered}, {"fld_pad_amount_overwrite", true}}
                                           << Values{{"fld_pad_amount", kept}};
        }
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        const QString empty =
            "The branch number, financial institution number, or bank account number in PAD section is empty.";
        const QString tooShort = "Debit account information are in-complete. Make sure bank institution number is 3 "
                                 "digits, and branch number not less than 5 digits.";
        const QString badDate = "Pre-authorized debit payment date is not valid.";
        // Builds the date relative to the current day, since a fixed date would pass into the past
        // and change the result.
        const auto withdrawnOn = [](QDate day) { return example(key, {{"fld_pad_date2", day.toString(Qt::ISODate)}}); };
        addValidationColumns();
        // Empty account fields raise both account messages, as empty is also too short.
        QTest::newRow("fresh") << Values() << QStringList{empty, tooShort, badDate};
        // Blanks alone count as empty.
        QTest::newRow("blank account") << example(key, {{"fld_pad_acct", "  "}}) << QStringList{empty};
        QTest::newRow("short branch") << example(key, {{"fld_pad_branch", "1234"}}) << QStringList{tooShort};
        QTest::newRow("short institution") << example(key, {{"fld_pad_bank", "12"}}) << QStringList{tooShort};
        QTest::newRow("today") << withdrawnOn(QDate::currentDate()) << QStringList();
        QTest::newRow("yesterday") << withdrawnOn(QDate::currentDate().addDays(-1)) << QStringList{badDate};
    }

    void validates() { checkValidation(key); }

    void checksOnlyTheAgreementAndOnlyWhenAsked()
    {
        TaxData_T185 form;
        std::list<CString> messages{"earlier"};
        // The general check reports nothing even for an empty form; the agreement is checked by
        // ValidatePAD, and only when its first argument is 1. The count leaves out the earlier
        // message.
        QCOMPARE(form.Validate(1, messages), 0);
        QCOMPARE(form.ValidatePAD(2, messages), 0);
        QCOMPARE(form.ValidatePAD(1, messages), 3);
    }

    void writesTheDocumentAndTheSentence()
    {
        // Markup characters must come back as the same text after parsing. The entered &amp; has
        // to be escaped again, or it would be read as a bare ampersand, and the leading blank must
        // survive.
        const Outcome outcome =
            run(key, example(key, {{"fld_pad_bank", "<&>"}, {"fld_pad_branch", "&amp;"}, {"fld_pad_acct", " 76</a>"}}));
        QCOMPARE(xmlLeaves(outcome.xml).replaceInStrings("PreAuthorizedDebit/", ""),
                 QStringList({"PaymentDate=2099-04-30", "Amount=1234.50", "InstitutionNumber=<&>", "BranchNumber=&amp;",
                              "AccountNumber= 76</a>"}));
        QCOMPARE(outcome.results,
                 Values({{"getPADDetailString", "An amount of $1234.50 will be withdrawn on 2099-04-30."},
                         {"hasSignDate", true}}));

        CString out = "earlier";
        CString detail = "earlier";
        // The XML is appended to what the caller already has, while the sentence replaces it.
        // Without a date the sentence simply has nothing before its full stop.
        QCOMPARE(TaxData_T185().getT185PadXMLContent(out, detail), 0);
        QVERIFY(out.startsWith("earlier<"));
        QCOMPARE(detail, "An amount of $0.00 will be withdrawn on .");
    }

    void newYearDropsOnlyTheDatesAndTheMessage()
    {
        const auto driver =
            driverWith(key, example(key, {{"fld_pad_datetime", "2025-03-15"}, {"fld_pad_msg", "Accepted"}}));
        driver->data().ChangeToNewYearData(false);
        // Comparing with the whole example also proves that the bank details and the amount are
        // kept.
        EXPECT_VALUES(fieldValues(driver->data()), example(key, {{"fld_pad_date1", QJsonValue()},
                                                                 {"fld_pad_date2", QJsonValue()},
                                                                 {"fld_pad_datetime", QJsonValue()},
                                                                 {"fld_pad_msg", ""}}));
        QCOMPARE(driver->results()["hasSignDate"], false);
    }

    void accountEditorsTakeOnlyDigitsAndKeepLeadingZeros()
    {
        OpenForm form(key);
        // The letter is dropped and the rest kept as text, so the zeros in 00123 survive. The bank
        // number stops at 3 digits and the account number at 12, cutting off the end of longer
        // input.
        form.enter("fld_pad_branch", "00x123");
        form.enter("fld_pad_bank", "0045");
        form.enter("fld_pad_acct", "0123456789012");
        EXPECT_VALUES(form.fields(),
                      Values{{"fld_pad_branch", "00123"}, {"fld_pad_bank", "004"}, {"fld_pad_acct", "012345678901"}});
    }
};

QTEST_MAIN(tst_T185)
#include "tst_T185.moc"

/*
 * Tests the RC59_e consent form from entry to output: the representative and program texts it
 * prints, its validation messages, the leaves of its XML document and the entity it describes.
 * Calculation and validation are table driven, with the rows filled in the matching _data slot.
 * The XML slots go through document(), which applies a few changes to the example and returns the
 * leaves in document order, so they can slice or filter that list for the part a changed answer
 * affects. Across the printed texts and the XML the same precedence is expected: RepID, then group
 * ID, then business number.
 */
#include "forms/RC59_e/TaxData_RC59_e.h"
#include "framework/fields/EntityEntry.h"
#include "tests/support/Forms.h"

namespace {

const QString key = "RC59_e";

// Dates are given relative to today because the checks compare with the current date; a fixed date
// would change its meaning as time passes.
QString inDays(int days)
{
    return QDate::currentDate().addDays(days).toString(Qt::ISODate);
}

/// The leaves of the example's document, without the root and the prefixes.
QStringList document(const Values& changes = {})
{
    QStringList leaves = xmlLeaves(run(key, example(key, changes)).xml);
    return leaves.replaceInStrings("xscop:", "").replaceInStrings("BusinessConsent/", "");
}

} // namespace

class tst_RC59_e : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        QTest::newRow("listed accounts") << example(key, {{"fld_Auth2GroupID", "G7"},
                                                          {"fld_Part3ProgRefNum_4", "0009"},
                                                          {"fld_Part3AuthPrint_4", "x"}})
                                         << Values{{"fld_RepIDPrnt", "AB12CD3"},
                                                   {"fld_RepNamePrnt", "Dana Whitfield"},
                                                   {"fld_Part3AuthPrint_1", "program: RCreference#: 0001"},
                                                   {"fld_Part3AuthPrint_3", "program: RP"},
                                                   {"fld_Part3AuthPrint_4", ""}};
        QTest::newRow("all accounts win")
            << example(key, {{"fld_Part3AuthI", true}, {"fld_Part3AuthPrint_2", "x"}})
            << Values{{"fld_Part3AuthPrint_1", "All program accounts"}, {"fld_Part3AuthPrint_2", ""}};
        // The blank RepID is passed over, and the group is taken although a BN is present.
        QTest::newRow("a group before a firm") << Values{{"fld_Auth2RepID", " "},
                                                         {"fld_Auth2GroupID", "G7"},
                                                         {"fld_Auth2GroupName", "Pay"},
                                                         {"fld_Auth2BN", "1"}}
                                               << Values{{"fld_RepIDPrnt", "G7"}, {"fld_RepNamePrnt", "Pay"}};
        QTest::newRow("a firm") << Values{{"fld_Auth2BN", "1"}, {"fld_Auth2FirmName", "Firm"}}
                                << Values{{"fld_RepIDPrnt", "1"}, {"fld_RepNamePrnt", "Firm"}};
        const Values printed{{"fld_RepIDPrnt", "a"}, {"fld_RepNamePrnt", "b"}, {"fld_Part3AuthPrint_1", "c"}};
        // With no representative and no program chosen, the printed fields keep what they held:
        // the expected values are the input itself.
        QTest::newRow("nothing chosen") << printed << printed;
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        const QString noName = "Part 4 certification individual first and last name cannot be blank!";
        const QString badDate = "Signature date is invalid or after today.";
        addValidationColumns();
        // No date message is expected, since a new form already carries today's date as its
        // signature date.
        QTest::newRow("fresh, and so signed today")
            << Values()
            << QStringList{"Phone number for the Rep. is needed", "Please answer Part 3 option 1 or 2.",
                           "Please answer Part 3 program options, all programs or name individual program(s).", noName};
        // Each change triggers one message: a phone number that is present but incomplete, all
        // programs chosen on top of the listed ones, a blank last name beside a valid first name,
        // and a signature dated tomorrow.
        QTest::newRow("slips")
            << example(key, {{"fld_RepPhone", "(613)-555"},
                             {"fld_Part3AuthI", true},
                             {"fld_Part5LastName", " "},
                             {"fld_Part5SignDate", inDays(1)}})
            << QStringList{"The Rep. Phone number may not be entered correctly.",
                           "Choose one only in Part 3 program options, all programs or name individual program(s)",
                           noName, badDate};
        // Level 0 is a valid answer, so only the null date is reported, with the same message as a
        // future one.
        QTest::newRow("no date") << example(key, {{"fld_Part3AuthLevel", 0}, {"fld_Part5SignDate", QJsonValue()}})
                                 << QStringList{badDate};
    }

    void validates() { checkValidation(key); }

    void checksWhateverTheFlagsAndCountsTheWholeList()
    {
        std::list<CString> messages{"earlier"};
        // The flag 0 still runs the checks, and the result counts the whole list: 1 earlier
        // message + 4 of a fresh form = 5.
        QCOMPARE(TaxData_RC59_e().Validate(0, messages), 5);
    }

    void writesTheDocument()
    {
        const QString phone = "representativeData/repTelephone/";
        const QString program = "programAccountData/businessProgramIdentifier=";
        const QString reference = "programAccountData/businessProgramAccountReferenceNumber=";
        // The phone number is split into country, area and local parts, and the empty extension is
        // still written. RP has no reference number, so that leaf is left out for it.
        QCOMPARE(
            document({{"fld_BusiName", "A&B<"}}),
            QStringList({"clientData/clientBusinessNumber=123456782", "clientData/businessName=A&B<",
                         "representativeData/racIDType=01", "representativeData/repID=AB12CD3", phone + "countryCode=1",
                         phone + "cityAreaCode=613", phone + "telephoneNumber=5550142",
                         phone + "extension=", "permissions/authorizationLevel=02", "permissions/expiryDate=2099-12-31",
                         program + "RC", reference + "0001", program + "RT", reference + "0002", program + "RP",
                         "signingAuthority/firstName=Renée", "signingAuthority/lastName=Tremblay"}));
    }

    void documentFollowsTheAnswers()
    {
        // mid(2, 2) skips the two client leaves and takes the type code and the identifier that
        // follow.
        QCOMPARE(document({{"fld_Auth2RepID", ""}, {"fld_Auth2GroupID", "7K"}, {"fld_Auth2BN", "1"}}).mid(2, 2),
                 QStringList({"representativeData/racIDType=03", "representativeData/groupID=7K"}));
        QCOMPARE(document({{"fld_Auth2RepID", ""}, {"fld_Auth2BN", "1"}}).mid(2, 2),
                 QStringList({"representativeData/racIDType=02", "representativeData/repBusinessNumber=1"}));
        // The filter is case sensitive: "ID" matches racIDType, repID and groupID but not
        // businessProgramIdentifier, so an empty result means that no representative was written.
        QCOMPARE(document({{"fld_Auth2RepID", ""}}).filter("ID"), QStringList());
        // An unanswered level (-1) is written like level 0, as 01. An expiry date of today is left
        // out, so the filter finds just the level, whereas the 2099 date of the example is
        // written.
        for (const auto& [answer, code] : {std::pair(-1, "01"), {0, "01"}, {2, "03"}}) {
            QCOMPARE(document({{"fld_Part3AuthLevel", answer}, {"fld_Part3AuthLevelExpDate", inDays(0)}})
                         .filter("permissions"),
                     QStringList(QString("permissions/authorizationLevel=") + code));
        }
        // The accounts listed in the example are not written once all programs are chosen.
        QCOMPARE(document({{"fld_Part3AuthI", true}, {"fld_Part3AuthII", false}}).filter("program"), QStringList());
    }

    void describesTheBusinessOnceItHasANumber()
    {
        TaxData_RC59_e form;
        form.fld_BusiName = " Birch ";
        form.fld_BusiNum = " 12345678 ";
        // Trimmed, the number has 8 digits, which is too short to describe a business, so no
        // entity is returned.
        QVERIFY(!form.deduceEntity());
        form.fld_BusiNum = " 123456782RC0001";
        const std::unique_ptr<EntityEntry> entity(form.deduceEntity());
        QCOMPARE(entity->kind, EntityEntry::Corporation);
        // Name and number come out trimmed, and the number keeps its program suffix.
        QCOMPARE(QStringList({entity->firstName, entity->lastName, entity->identifier}),
                 QStringList({"", "Birch", "123456782RC0001"}));
    }
};

QTEST_GUILESS_MAIN(tst_RC59_e)
#include "tst_RC59_e.moc"

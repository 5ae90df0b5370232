/*
 * Tests the T1013New authorization form: its calculation and checks, the XML sections built from
 * templates, its binary storage across data versions, the Java reader text it generates, its
 * barcode items and the copy button on its page. The XML tests read one section at a time through
 * section(), while the storage tests build byte blocks by hand with block() and append them to
 * saved fields. Both the calculation and the checks treat a signature date before 2011 as not set.
 * Clicking a real button needs widgets, hence QTEST_MAIN at the end.
 */
#include "forms/T1013New/T1013BarcodeFixedData.h"
#include "forms/T1013New/TaxData_T1013New.h"
#include "forms/T1013New/TaxForm_T1013New.h"
#include "framework/fields/EntityEntry.h"
#include "framework/pages/Events.h"
#include "tests/support/Gui.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QtEndian>

namespace {

const QString key = "T1013New";
// Frames an extra block in the saved data, once before its size and once after its bytes.
const QByteArray marker = "bbbbbbbb";

/// The leaves of one section of the document, without its name and the prefixes.
QStringList section(const QString& name, const Values& values)
{
    // The closing slash keeps a section whose name merely begins with this one from matching. A
    // section that was not written gives an empty list.
    const QString start = "RepresentativeAuthorization/" + name + '/';
    return xmlLeaves(run(key, values).xml).replaceInStrings("tris:", "").filter(start).replaceInStrings(start, "");
}

// The count is passed separately from the bytes so that a test can make the two disagree. The
// layout is marker, count as 4 little-endian bytes, content, marker; an empty block is therefore 8
// + 4 + 8 = 20 bytes.
QByteArray block(qint32 count, const QByteArray& bytes = {})
{
    QByteArray size(4, 0);
    qToLittleEndian(count, size.data());
    return marker + size + bytes + marker;
}

} // namespace

class tst_T1013New : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // Level 2 means that no level is chosen, so the leftover online level is emptied. The
        // signature date starts as today.
        QTest::newRow("fresh") << Values{{"fld_LevelOnline", "1"}}
                               << Values{{"fld_ws_AuthLevel", 2},
                                         {"fld_LevelOnline", ""},
                                         {"fld_FileStatus", 0},
                                         {"fld_SigDate", QDate::currentDate().toString(Qt::ISODate)}};
        // Level 0 prints as "1". When the taxpayer signs, the printed name is rebuilt from the
        // first and last name, and 2011-01-01 is the earliest date kept.
        QTest::newRow("the taxpayer signs")
            << example(key, {{"fld_ws_AuthLevel", 0}, {"fld_PrintName", "Ada"}, {"fld_SigDate", "2011-01-01"}})
            << Values{{"fld_LevelOnline", "1"}, {"fld_PrintName", "Renée Tremblay"}, {"fld_SigDate", "2011-01-01"}};
        // A representative's typed name is left alone. The date one day before the limit is
        // cleared.
        QTest::newRow("an executor signs, too long ago")
            << example(key, {{"fld_IsRepresentative", true}, {"fld_PrintName", "Ada"}, {"fld_SigDate", "2010-12-31"}})
            << Values{{"fld_LevelOnline", "2"}, {"fld_PrintName", "Ada"}, {"fld_SigDate", QJsonValue()}};
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        const QString badSin = "Social Insurance Number is a 9 digits number without spaces, dashes and must be valid.";
        addValidationColumns();
        QTest::newRow("fresh") << Values()
                               << QStringList{badSin,
                                              "Please make a claim option or complete one representative information.",
                                              "Print name in signature section is empty or invalid."};
        // Dashes make the number invalid, whereas the blanks around it in a later row are
        // accepted.
        QTest::newRow("dashes") << example(key, {{"fld_ID", "046-454-286"}}) << QStringList{badSin};
        // The example already names a RepID, so the business number is a second representative,
        // and one without a business name.
        QTest::newRow("two representatives")
            << example(key, {{"fld_Online_BusiNumber", "123456782"}, {"fld_ws_AuthLevel", 2}})
            << QStringList{"Enter the representative's business name.",
                           "Only one online representative should be provided."};
        // The blank RepID is ignored, which leaves the group as the single representative; what is
        // missing is its level.
        QTest::newRow("a group with no level")
            << example(key, {{"fld_Online_RepID", " "}, {"fld_Online_GroupID", "G7K2M9"}, {"fld_ws_AuthLevel", 2}})
            << QStringList{"Representative's online access level is empty or invalid."};
        // With no representative to authorize, the cancellation is enough, and its business number
        // alone identifies who is cancelled. The next row takes that number away as well.
        QTest::newRow("only a cancellation")
            << example(key, {{"fld_ID", " 046454286 "}, {"fld_Online_RepID", ""}, {"fld_CancelRepID", ""}})
            << QStringList();
        QTest::newRow("of no one") << example(key, {{"fld_Online_RepID", ""},
                                                    {"fld_CancelRepID", ""},
                                                    {"fld_CancelBusiNumber", ""}})
                                   << QStringList{"Please specify the canceled representative information."};
        QTest::newRow("dates") << example(key, {{"fld_ExpiryDate", "1030-06-05"}, {"fld_SigDate", "2010-12-31"}})
                               << QStringList{"Expiry date is invalid.", "Date in signature section is not set."};
    }

    void validates() { checkValidation(key); }

    void checksOnlyWhenAskedAndCountsItsOwnMessages()
    {
        TaxData_T1013New form;
        std::list<CString> messages{"earlier"};
        QCOMPARE(form.Validate(2, messages), 0);
        // Here the result counts the form's own three messages and not the one already in the
        // list, which would make 4.
        QCOMPARE(form.Validate(1, messages), 3);
    }

    void writesItsSections_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<Values>("changes");
        QTest::addColumn<QStringList>("expected");

        const QString who = "RegisteredRepresentativeAuthorization/RegisteredRepresentative/";
        const QString level = "RegisteredRepresentativeAuthorization/AuthorizationLevelOfPermission=2";
        // Only the first identifier is written, and the expiry date is split into year, month and
        // day.
        QTest::newRow("a RepID comes first")
            << "AuthorizationSection" << Values{{"fld_Online_BusiNumber", "1"}}
            << QStringList{who + "RepresentativeID=AB12CD3", level, "AuthorizationExpiryDate/FormDateYear=2030",
                           "AuthorizationExpiryDate/FormDateMonth=06", "AuthorizationExpiryDate/FormDateDay=05"};
        // The expiry date in 1030 is invalid, so no expiry leaves are expected.
        Values group{{"fld_Online_RepID", ""}, {"fld_Online_GroupID", "G7"}, {"fld_ExpiryDate", "1030-06-05"}};
        QTest::newRow("a group") << "AuthorizationSection" << group << QStringList{who + "GroupID=G7", level};
        // The row above has already stored its own copy of the map, so it can be changed and
        // reused. With a business number added the group is no longer written, which makes the
        // order RepID, business number, group ID.
        group["fld_Online_BusiNumber"] = "1";
        QTest::newRow("a business before it")
            << "AuthorizationSection" << group << QStringList{who + "BusinessNumber=1", level};
        // Without a level the whole section is dropped, although the example names a
        // representative.
        QTest::newRow("no level") << "AuthorizationSection" << Values{{"fld_ws_AuthLevel", 2}} << QStringList();

        // Unlike the authorization, a cancellation writes all the identifiers it has, next to the
        // person's and the business name.
        QTest::newRow("cancellation") << "CancelSection/CancelSpecific" << Values()
                                      << QStringList{"CancelSpecificCheck=1",
                                                     "CancelRepresentativeName/ClientName/GivenName=Omar",
                                                     "CancelRepresentativeName/ClientName/Surname=Haddad",
                                                     "CancelRepresentativeName/BusinessName=Haddad & Lee Bookkeeping",
                                                     "CancelRepresentative/RepresentativeID=ZY98XW7",
                                                     "CancelRepresentative/BusinessNumber=987654321"};
        // A first name without a last name is not written. The name element stays behind empty,
        // and the element for the identifiers is absent.
        QTest::newRow("half a name") << "CancelSection/CancelSpecific"
                                     << Values{{"fld_CancelIndividualLastName", ""},
                                               {"fld_CancelBusiName", ""},
                                               {"fld_CancelRepID", ""},
                                               {"fld_CancelBusiNumber", ""}}
                                     << QStringList{"CancelSpecificCheck=1", "CancelRepresentativeName="};
        QTest::newRow("no cancellation") << "CancelSection" << Values{{"fld_CancelOption", 1}} << QStringList();

        QTest::newRow("signature") << "SignatureSection"
                                   << Values{{"fld_IsRepresentative", true}, {"fld_PrintName", "Ada"}}
                                   << QStringList{"PrintedName=Ada", "LegalRepresentativeSignature=true",
                                                  "SignatureDate/FormDateYear=2025", "SignatureDate/FormDateMonth=03",
                                                  "SignatureDate/FormDateDay=04"};
    }

    void writesItsSections()
    {
        QFETCH(QString, name);
        QFETCH(Values, changes);
        // QTEST compares the result with the "expected" column of the current row.
        QTEST(section(name, example(key, changes)), "expected");
    }

    void escapesWhatItHandsToTheTemplatesOnce()
    {
        const Values typed{
            {"fld_ID", "<&>"}, {"fld_FirstName", "{{sin}}&amp;"}, {"fld_LastName", "A&B<"}, {"fld_EfilerID", "</a>"}};
        // The typed "&amp;" has to read back as "&amp;": escaped twice or not at all, it would
        // come back different. A value that looks like a placeholder must not be expanded in turn.
        QCOMPARE(section("Taxpayer", typed), QStringList({"SIN=<&>", "GivenName={{sin}}&amp;", "Surname=A&B<"}));
        const QStringList transmission = section("Transmission", typed);
        QCOMPARE(transmission.value(0), "EfilerID=</a>");
        // The short number is padded on the left to nine characters, 6 blanks + 3, before the year
        // begins.
        QVERIFY(transmission.value(1).startsWith("UniqueDocumentNumber=      <&>20"));
    }

    void stopsAtATemplateThatFails()
    {
        TaxData_T1013New form;
        form.fld_ID = "046454286";
        TemplateValues values;
        CString out = "earlier";
        // The map holds the templates by name along with the values. With the first template
        // missing the call ends before it has put "sin" into the map.
        QCOMPARE(form.getT1013XMLContent(out, values), TemplateMissing);
        QVERIFY(values.count("sin") == 0);

        values = {{"t1013part1", "[{{sin}}]"}, {"t1013part2", "{{"}};
        QCOMPARE(form.getT1013XMLContent(out, values), TemplateMalformed);
        // Part 1 had been rendered when part 2 failed, so its text stays in the output, appended
        // to what was there. The caller must not take the string as complete unless the result
        // says so.
        QCOMPARE(out, "earlier[]");

        values["t1013part2"] = "<a/>";
        QCOMPARE(form.getT1013XMLContent(out, values), TemplateMissing);
        // With part 2 usable the output runs up to the end of the signature section before a later
        // template turns out to be missing.
        QVERIFY(out.endsWith("</tris:SignatureSection>"));
    }

    void documentNumberIsTheSinAndTheTime()
    {
        TaxData_T1013New form;
        form.fld_ID = "046-454-286";
        // The old content must be replaced, not extended; the anchored pattern below would reject
        // it.
        CString number = "earlier";
        const QDateTime before = QDateTime::currentDateTime();
        form.GetUniqueDocNum(number);

        // The number is cut to its first nine characters with the dashes left in, so "046-454-286"
        // gives "046-454-2". Year, day of the year, time and the fixed 666 follow.
        const auto parts = QRegularExpression(R"(^046-454-2(\d{4})(\d{3})(\d{6})666$)").match(number);
        QVERIFY2(parts.hasMatch(), qPrintable(number));
        // Day numbers start at 1, hence the - 1: day 032 is January 1 plus 31 days, February 1.
        const QDateTime stamped(QDate(parts.captured(1).toInt(), 1, 1).addDays(parts.captured(2).toInt() - 1),
                                QTime::fromString(parts.captured(3), "HHmmss"));
        // The clock moves on between the two readings, so the times are compared within a minute
        // instead of exactly.
        QVERIFY(stamped.isValid() && std::abs(before.secsTo(stamped)) < 60);
    }

    void describesTheTaxpayerAndRollsOver()
    {
        TaxData_T1013New form;
        form.fld_FirstName = "Ada";
        form.fld_LastName = "Roy ";
        form.fld_ID = " 046454286";
        const std::unique_ptr<EntityEntry> entity(form.deduceEntity());
        QCOMPARE(entity->kind, EntityEntry::Individual);
        // Only the identifier is trimmed; the last name keeps its trailing blank.
        QCOMPARE(QStringList({entity->firstName, entity->lastName, entity->identifier}),
                 QStringList({"Ada", "Roy ", "046454286"}));

        form.fld_FileStatus = 2;
        form.fld_SigDate = QDate(2010, 12, 31);
        QVERIFY(!form.hasSignDate());
        // The rollover resets the file status and replaces the outdated signature date with
        // today's.
        form.ChangeToNewYearData(false);
        QCOMPARE(form.fld_FileStatus.value, 0);
        QCOMPARE(form.fld_SigDate.value, QDate::currentDate());
    }

    void loadsEveryDataVersion()
    {
        TaxData_T1013New form;
        form.fld_Online_GroupID = "G7K2M9";
        form.fld_Online_Rep_GroupName = "Payroll";
        // Version 65937 is the first to add a block after the fields, and that block is empty.
        QCOMPARE(saved(form, 65937), saved(form, 65936) + block(0));
        for (const unsigned version : {65936, 65937, 65962, 65963}) {
            // A new form for each version keeps values loaded in one round from hiding a loss in
            // the next.
            TaxData_T1013New copy;
            QVERIFY(load(copy, saved(form, version), version));
            QCOMPARE(copy.fld_Online_GroupID.value, "G7K2M9");
            // The group name is stored only from version 65963 on; data of the older versions
            // loads with the name empty.
            QCOMPARE(copy.fld_Online_Rep_GroupName.value, version == 65963 ? "Payroll" : "");
        }
    }

    void passesOverABlockUnlessItsCountRunsPastTheEnd()
    {
        TaxData_T1013New form;
        const QByteArray fields = saved(form, 65936);
        QVERIFY(load(form, fields + block(5, "12345")));
        // A negative count is accepted and skips nothing.
        QVERIFY(load(form, fields + block(-5)));
        // Set after the successful loads, which would overwrite it, to show that a failed load
        // leaves this field alone.
        form.fld_ID = "kept";
        // A count of 6 plus the closing marker asks for 14 bytes where 5 + 8 = 13 remain. The
        // largest count in the next check would overflow a 32-bit sum, so the comparison must not
        // add to it in that width.
        QVERIFY(!load(form, fields + block(6, "12345")));
        QVERIFY(!load(form, fields + block(std::numeric_limits<qint32>::max())));
        QCOMPARE(form.fld_ID.value, "kept");
    }

    void writesTheJavaReaderOnOneLine()
    {
        FILE* file = std::tmpfile();
        TaxData_T1013New form;
        form.WriteJavaFileDeclaration(file);
        form.WriteJavaFileContruction(file);
        form.WriteJavaFileImplementation(file);
        // A stream that was written to must be repositioned before it is read, and the reading has
        // to start at the first byte.
        std::rewind(file);
        QFile reader;
        // AutoCloseHandle passes the ownership of the file on, so closing the QFile also closes
        // and thereby removes the temporary file.
        QVERIFY(reader.open(file, QIODevice::ReadOnly, QFile::AutoCloseHandle));
        const QByteArray java = reader.readAll();
        QVERIFY(java.startsWith("byte[] m_barcode;m_barcode = null;protected void readExtraDataFromStream("));
        // The generated reader returns early for the versions that have no extra block, the same
        // limit as in loadsEveryDataVersion().
        QVERIFY(java.contains("{if (version < 65937){return;}byte[] "));
        QVERIFY(!java.contains('\n') && java.count('{') == java.count('}'));
    }

    void listsTheBarcodeItemsInOrder()
    {
        const T1013BarcodeFixedData barcode;
        QStringList items;
        for (const FixedBarcodeItem* item : barcode.items())
            items << QString::number(item->width) + ':' + item->text;
        QCOMPARE(items, QStringList({"4:1013", "1:+", "1:1", "1:*"}));
    }

    void copyButtonAsksTheParentThatThePageWasBuiltWith()
    {
        struct Host : QWidget
        {
            // The cast gives null for other kinds of custom events, so only sync requests are
            // counted.
            void customEvent(QEvent* event) override { requests += dynamic_cast<EventT1013Sync*>(event) ? 1 : 0; }
            int requests = 0;
        } parent, other;
        TaxData_T1013New form;
        for (auto* page : {new TaxForm_T1013New_tab1(1, &form, &parent), new TaxForm_T1013New_tab1("a", &form, &parent),
                           new TaxForm_T1013New_tab1(1, &form, nullptr)}) {
            // The page is moved to another parent and receiver after it was built, and neither may
            // receive the request. The new parent also deletes the page at the end.
            page->setParent(&other);
            page->setEventReceiver(&other);
            QTest::mouseClick(page->findChild<QPushButton*>("btnCOPY_T1013_CONFIG1"), Qt::LeftButton);
        }
        // Two of the three pages were built with this parent, by number and by name; the third had
        // none and its click is expected to reach no one.
        QCOMPARE(parent.requests, 2);
        QCOMPARE(other.requests, 0);
    }
};

QTEST_MAIN(tst_T1013New)
#include "tst_T1013New.moc"

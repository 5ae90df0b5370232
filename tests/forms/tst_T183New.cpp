/*
 * Tests the T183New declaration both as data and as an open form. The data tests cover print
 * texts, validation, correction of older saved data and the change to a new year. The form tests
 * press the buttons that make control numbers, ask about notices and request signatures, then
 * compare the resulting fields and widgets. Most cases start from example(key), a filled-in form
 * that validates without messages, and change only what they are about.
 */
#include "forms/T183New/TaxData_T183New.h"
#include "forms/T183New/TaxForm_T183New.h"
#include "framework/widgets/DateEdits.h"
#include "framework/widgets/FieldLineEdit.h"
#include "host/core/Values.h"
#include "tests/support/Gui.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalSpy>

namespace {

const QString key = "T183New";

/// A declaration as it was saved while the e-mail address had its former name.
struct OlderDeclaration : CTaxData_Form
{
    OlderDeclaration() : CTaxData_Form(ENUMTYPE_FORM{96}) {}

    // Both contact methods are stored as numbers, so older codes can be saved here and checked
    // after loading.
    TAX_FIELD(fld_contactmethod, choice());
    TAX_FIELD(fld_contactmethod_post, choice());
    // The eight characters include the two year digits, which loading has to strip to leave
    // ABC123.
    TAX_FIELD(fld_controlnum, text(8, "24ABC123"));
    TAX_FIELD(fld_ClientEmail, text(120, "ada@example.com"));
};

} // namespace

class tst_T183New : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // fld_DCNPrint joins the e-filer number K7Q2M, the year digits 24 and the control number
        // RET007.
        QTest::newRow("print texts") << example(key)
                                     << Values{{"fld_TaxYearPrint", "2024"},
                                               {"fld_DCNPrint", "K7Q2M24RET007"},
                                               {"fld_printSignDate", "20250314"},
                                               {"fld_printSignTime", "103000"}};
        // The R goes only on the printed year. With no e-filer or control number, the printed
        // number is just the year digits.
        QTest::newRow("with an R") << Values{{"bPrintYearWithR", true}}
                                   << Values{{"fld_TaxYearPrint", "2024R"}, {"fld_DCNPrint", "24"}};
    }

    void calculates() { checkCalculation(key); }

    void answersTheHost()
    {
        QCOMPARE(run(key, example(key)).results, Values({{"getDCN", "24RET007"}, {"hasSignDate", true}}));
        // A signing moment in 2010, set on an otherwise fresh form, does not count as a sign date.
        QCOMPARE(run(key, {{"fld_ws_ESignedDate", "2010-12-31T23:59:59"}}).results,
                 Values({{"getDCN", "24"}, {"hasSignDate", false}}));
    }

    void validates_data()
    {
        const QString badEfiler = "EFiler number is missing or invalid. Correct it from section 'Tax preparer "
                                  "information' by menu 'Start | Preference'.";
        const QString noDelivery =
            "Please specify the choice of receiving notice of assessment and reassessment in part F.";
        const QString noContact = "Please select pre-assessment and/or post-assessment contact method.";
        const QString badNumber = "Please enter 8 characters as document control number.";
        // Applies the changes to the valid example, so that an expected message can come only from
        // those changes.
        const auto row = [](const char* name, const Values& changes, const QStringList& expected) {
            QTest::newRow(name) << example(key, changes) << expected;
        };
        addValidationColumns();
        QTest::newRow("fresh") << Values() << QStringList{badEfiler, noDelivery, noContact, badNumber};
        // This row starts from a fresh form, which otherwise gives four messages. The one e-filer
        // number a1234 silences them all.
        QTest::newRow("the unchecked e-filer") << Values{{"fld_efilenum", "a1234"}} << QStringList();
        row("the e-filer pattern", {{"fld_efilenum", "annnn"}}, {badEfiler});
        // The trailing blank does not count, so five characters are still too few.
        row("a short e-filer number", {{"fld_efilenum", "K7Q2 "}}, {badEfiler});
        row("expired", {{"fld_expirydate", "2023-12-31"}}, {"Client representation expiry date is not valid."});
        // The expiry check compares with the start of the tax year: 2024-01-01 passes where
        // 2023-12-31 fails.
        row("expires in the tax year", {{"fld_expirydate", "2024-01-01"}}, {});
        // 1899-12-30 is day zero of OLE dates and raises no message, while the mistyped year 0224
        // in the next row does. A plain test for early dates would not tell the two apart.
        row("expiry in 1899", {{"fld_expirydate", "1899-12-30"}}, {});
        row("a mistyped year", {{"fld_expirydate", "0224-12-30"}}, {"Client representation expiry date is not valid."});
        row("not represented", {{"fld_expirydate", "2023-12-31"}, {"fld_represent", false}}, {});
        row("bad e-mail", {{"fld_email", "renee@"}},
            {"Please provide a valid email address if you choose to sign up for CRA online mail service."});
        for (const char* flag : {"fld_SignedFlag", "fld_NOAFlag", "fld_MailFlag"}) {
            Values changes{{"fld_SignupFlag", false}, {"fld_NOAFlag", false}, {"fld_email", ""}};
            // Set after the others are cleared, because fld_NOAFlag is in both lists and must end
            // up true. Any one of these flags is enough to answer the delivery question.
            changes[flag] = true;
            row(flag, changes, {});
        }
        // Leaving one of the two methods at -1 is enough for the message.
        row("one contact method", {{"fld_contactmethod_post", -1}}, {noContact});
        row("short control number", {{"fld_controlnum", "RET07"}}, {badNumber});
        row("signed at no time", {{"fld_ws_ESignedDate", QJsonValue()}}, {"E-Signature datetime is empty or invalid."});
        row("signed in the future", {{"fld_ws_ESignedDate", "2099-01-01T00:00:00"}},
            {"E-Signature datetime is after current time."});
        // Without fld_ws_bESigned the empty signing time is not checked.
        row("signed on paper", {{"fld_ws_ESignedDate", QJsonValue()}, {"fld_ws_bESigned", false}}, {});
    }

    void validates() { checkValidation(key); }

    void checksOnlyWhenAskedAndCountsItsOwnMessages()
    {
        TaxData_T183New form;
        // The list already holds a message from elsewhere, so a count taken from its length would
        // give 5 instead of 4.
        std::list<CString> messages{"earlier"};
        QCOMPARE(form.Validate(2, messages), 0);
        QCOMPARE(form.Validate(1, messages), 4);
    }

    void correctsOlderDataOnLoadingOnly()
    {
        OlderDeclaration older;
        TaxData_T183New form;
        // An old choice of 2 becomes 1, while -1 must stay unanswered. The same form is loaded
        // twice, so the second load also has to replace the first one's values.
        for (const auto& [stored, loaded] : {std::pair(2, 1), {-1, -1}}) {
            older.fld_contactmethod = older.fld_contactmethod_post = stored;
            QVERIFY(load(form, saved(older, firstDataVersion), firstDataVersion));
            EXPECT_VALUES(fieldValues(form), Values{{"fld_contactmethod", loaded},
                                                    {"fld_contactmethod_post", loaded},
                                                    {"fld_controlnum", "ABC123"},
                                                    {"fld_email", "ada@example.com"}});
        }
        // The year digits are removed only when older data is loaded; saving must leave the field
        // as the user has it.
        form.fld_controlnum = "24ABC123";
        saved(form);
        QCOMPARE(form.fld_controlnum.value, "24ABC123");
    }

    void newYearDropsTheNumberAndTheSignatureAndMovesTheExpiry()
    {
        // 29 February moves to the 28th because 2025 has no leap day. The expiry in 2000 is
        // cleared, and 9999-12-31 stays, as a further year would need five digits.
        for (const auto& [before, after] :
             {std::pair("2024-02-29", QJsonValue("2025-02-28")), {"2000-06-30", {}}, {"9999-12-31", "9999-12-31"}}) {
            const auto driver =
                driverWith(key, example(key, {{"fld_expirydate", before}, {"fld_ws_ESignedReturnReqID", "7"}}));
            driver->data().ChangeToNewYearData(false);
            EXPECT_VALUES(fieldValues(driver->data()), Values{{"fld_expirydate", after},
                                                              {"fld_controlnum", ""},
                                                              {"fld_ws_ESignedReturnReqID", ""},
                                                              {"fld_ws_bESigned", false},
                                                              {"fld_ws_ESignedDate", QJsonValue()},
                                                              {"fld_484", 0},
                                                              {"fld_efilenum", "K7Q2M"}});
        }
    }

    void makesAControlNumberFromTheSerialNumber()
    {
        // The number is two letters of the first name, one of the last name and the serial number,
        // in capitals. A one-letter name is padded on the left, and the serial number is
        // zero-filled to three places, sign included: -5 gives -05.
        for (const auto& [name, serial, expected] :
             {std::tuple("Jo", 7, "JOS007"), {"J", 7, " JS007"}, {"Éva", 1234, "ÉVS1234"}, {"Jo", -5, "JOS-05"}}) {
            OpenForm form(key, {{"fld_fn", name}, {"fld_ln", "smith"}, {"nDcnNumber", serial}});
            form.click("btnT183_GEN_DOC_NUM3");
            QCOMPARE(form.shown("fld_controlnum"), expected);
            // Only six characters are printed after the year, so ÉVS1234 appears as 24ÉVS123.
            QCOMPARE(form.fields()["fld_DCNPrint"], "24" + QString(expected).left(6));
        }
    }

    void makesAControlNumberFromTheClock()
    {
        OpenForm form(key, example(key));
        for (const auto& [button, pattern] :
             {std::pair("btnT183_GEN_DOC_NUM", "RET%1"), {"btnT183_GEN_DOC_NUM2", "%1RET"}}) {
            QStringList possible;
            // Taken before the click, so that the range of possible times includes the moment the
            // button read the clock.
            QDateTime moment = QDateTime::currentDateTime();
            form.click(button);
            // The extra second covers a click that runs into the next second, since the steps keep
            // the starting fraction of a second.
            for (const QDateTime end = QDateTime::currentDateTime().addSecs(1); moment <= end;
                 moment = moment.addSecs(1))
                possible << QString(pattern).arg(moment.toString("ssmm").left(3));
            QVERIFY2(possible.contains(form.shown("fld_controlnum")), qPrintable(form.shown("fld_controlnum")));
        }
    }

    void setsUpTheNotices_data()
    {
        QTest::addColumn<QString>("answers"); // Y, N, or E for the Escape key
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("explanation"); // a pattern for its three texts

        // The # marks the end of a label's text, so each pattern has two of them for three labels,
        // and an empty label leaves nothing between them.
        const QString registered = "Taxpayer is already registered for Online Mail and will view .*#";
        const QString updating = "Taxpayer is already registered for Online Mail and email address .*#";
        const QString registering = "Taxpayer is registering .*\nTaxpayer will view .*#";
        const QString filer = "Electronic delivery .*\nA valid authorization .*#";
        const QString noPaper = "Paper notices will not be mailed .*";
        const auto row = [](const char* answers, const char* ticked, const QString& explanation) {
            QTest::newRow(answers) << answers << ticked << explanation;
        };
        // A yes to the first question ends the questions, so this row has one answer where the
        // others have four.
        row("Y", "Mail", "#Delivery of the paper notices .*#Paper notices will be mailed .*");
        row("NYNN", "Signed", registered + '#' + noPaper);
        row("NYNY", "Signed NOA", registered + filer + noPaper);
        row("NYYN", "Signed Signup", updating + "Taxpayer will view .*#" + noPaper);
        row("NYYY", "Signed Signup NOA", updating + filer + noPaper);
        row("NNYN", "Signup", registering + '#' + noPaper);
        row("NNYY", "Signup NOA", registering + filer + noPaper);
        row("NNNY", "NOA", '#' + filer + noPaper);
        // Escape is not taken as yes to anything: no box ends up ticked.
        row("EEEE", "", "##NOA delivery option was not selected.*");
    }

    void setsUpTheNotices()
    {
        QFETCH(QString, answers);
        QFETCH(QString, explanation);
        // Two flags start ticked, so rows that expect them clear prove that old choices are
        // removed.
        OpenForm form(key, example(key, {{"fld_SignedFlag", true}, {"fld_MailFlag", true}}));
        const QSignalSpy edits(&form.view(), &FormView::edited);

        DialogAnswers user;
        // The answers are queued before the click, because the dialogs open while the click is
        // being handled.
        for (const QChar answer : answers) {
            if (answer == 'E')
                user.then([](QDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); });
            else
                user.click(answer == 'Y' ? QMessageBox::Yes : QMessageBox::No);
        }
        QStringList texts;
        // The last dialog explains the result. Its labels are read before its button is pressed,
        // while they still exist.
        user.then([&](QDialog& dialog) {
            for (const char* name : {"firstMessage", "secondMessage", "linkText"})
                texts << dialog.findChild<QLabel*>(name)->text();
            QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
        });
        form.click("btnT183_NOA_SETUP");

        QVERIFY(user.allUsed());
        // The third question speaks of updating only for a taxpayer who is already registered,
        // that is after no and then yes.
        QCOMPARE(user.texts().value(2).contains("updating"), answers.startsWith("NY"));
        // The wildcard is narrowed to exclude #, or text in the wrong label could still match.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(explanation.replace(".*", "[^#]*")));
        QVERIFY2(pattern.match(texts.join('#')).hasMatch(), qPrintable(texts.join('#')));

        QStringList ticked;
        for (const char* flag : {"Signed", "Signup", "NOA", "Mail"}) {
            const auto* box = form.view().findChild<QCheckBox*>(QString("fld_%1Flag").arg(flag));
            // The boxes show the outcome of the questions but are disabled for direct input.
            QVERIFY(!box->isEnabled());
            if (box->isChecked())
                ticked << flag;
        }
        QTEST(ticked.join(' '), "ticked");
        // Several flags may change, yet the whole setup must be announced as a single edit.
        QCOMPARE(edits.count(), 1);
    }

    void buttonsAskForTheSignature()
    {
        TaxData_T183New form;
        const QStringList buttons{"btnT183_REQ_ESIGN", "btnT183_GET_ESIGN"};
        // A tab made with the number 1 sends 1831 to request a signature and 1832 to fetch it; one
        // made with a name sends neither.
        QCOMPARE(eventsOfButtons(TaxForm_T183New_tab1(1, &form, nullptr), buttons), QList<int>({1831, 1832}));
        QCOMPARE(eventsOfButtons(TaxForm_T183New_tab1("byName", &form, nullptr), buttons), QList<int>());
    }

    void showsTheHostsTextForNoSignatureTime()
    {
        const auto shown = [] {
            // The temporary form lives until the end of this statement, long enough for the text
            // to be read. A new form each time picks up the current global text.
            return static_cast<StyledDateTimeEdit*>(OpenForm(key).widget("fld_ws_ESignedDate"))
                ->entry()
                ->placeholderText();
        };
        QCOMPARE(shown(), "0000/01/01 00:00:00");
        // Restores the global text when the test ends, even if the comparison fails and returns
        // early.
        const QScopedValueRollback<const char*> none(s_datetime_nullstr, nullptr);
        QCOMPARE(shown(), "");
    }
};

QTEST_MAIN(tst_T183New)
#include "tst_T183New.moc"

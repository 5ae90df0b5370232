/*
 * Drives a small sample page with real key, mouse and wheel events and compares three things: what
 * the editors show, what the form stores and how often the page reports an edit. GetDataFromDoc
 * carries values from form to editors and PutDataToDoc carries them back. In the tests, typeInto
 * leaves an entry pending, whereas enterInto also completes it. Each test begins with a new form,
 * page and signal spy, so edit counts start at zero.
 */
#include "library/Pages.h"
#include "tests/support/Gui.h"
#include "tests/support/SampleForm.h"

#include "ui_SamplePage.h"

#include <QCalendarWidget>
#include <QSignalSpy>

namespace {

struct SamplePage : BaseTaxPage
{
    // Binding happens here and not in the base constructor, because ui does not exist until the
    // base is built and a virtual call from there would not reach this class. The editors must be
    // bound before GetDataFromDoc can fill them.
    explicit SamplePage(CTaxData_Form* form) : BaseTaxPage(1, form, nullptr), ui(layOut<Ui_SamplePage>(this))
    {
        SamplePage::AssociateFormData();
        BaseTaxPage::GetDataFromDoc();
        activate(*this);
    }

    void AssociateFormData() override { bindAs<SampleForm>(); }

    std::unique_ptr<Ui_SamplePage> ui;
};

// Turns the wheel one notch (120 units) towards the user. The event must come back unaccepted, so
// that the surroundings can scroll instead. A failing QVERIFY leaves only this helper, not the
// calling test, though the test is still marked as failed.
void turnWheelOver(QWidget* widget)
{
    const QPoint point(8, 8);
    QWheelEvent event(point, widget->mapToGlobal(point), {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    QVERIFY(!event.isAccepted());
}

} // namespace

/// Editing loses nothing: the base page and the widgets, driven by real keys.
class tst_Editing : public QObject
{
    Q_OBJECT

    std::unique_ptr<SampleForm> form;
    std::unique_ptr<SamplePage> page;
    std::unique_ptr<QSignalSpy> edits;
    Ui_SamplePage* ui = nullptr;

private slots:
    void init()
    {
        // Runs before each test and each data row. The order matters: the page needs the form, the
        // spy needs the page, and ui points into the page and must be renewed with it. The spy
        // comes last, so filling the page is not counted as an edit.
        form = std::make_unique<SampleForm>();
        page = std::make_unique<SamplePage>(form.get());
        edits = std::make_unique<QSignalSpy>(page.get(), &BaseTaxPage::edited);
        ui = page->ui.get();
    }

    void numbersAreStoredAsTypedAndShownInTheirFormat()
    {
        // Parentheses mean a negative number, and the stored value keeps its third decimal
        // although the display rounds to two. A percent sign is accepted without dividing: 12.5%
        // is stored as 12.5.
        enterInto(ui->fld_amount, "(1,234.565)");
        enterInto(ui->fld_count, "1200");
        enterInto(ui->fld_share, "12.5%");
        QCOMPARE(form->fld_amount.value, -1234.565);
        QCOMPARE(form->fld_share.value, 12.5);
        QCOMPARE(ui->fld_amount->text(), "-1,234.57");
        QCOMPARE(ui->fld_count->text(), "1,200");
        QCOMPARE(ui->fld_share->text(), "12.5000");
        QCOMPARE(edits->count(), 3);

        // Whole counts are shown without decimals, but a fraction brings up two places, so that it
        // is not hidden.
        enterInto(ui->fld_count, "100.5");
        QCOMPARE(ui->fld_count->text(), "100.50");
    }

    void refreshingAndTabbingThroughStoreNothing()
    {
        // These values hold more than their editors show or accept: 2/3 appears as 0.67, and the
        // text exceeds the five characters that can be typed. Writing the displayed text back
        // would change the saved bytes.
        form->fld_amount = 1.005;
        form->fld_total = 2.0 / 3;
        form->fld_text = "longer than five";
        form->fld_phone = "613 555 0100 x12";
        form->fld_tick = true;
        form->fld_answer = 1;
        form->fld_province = 99;
        form->fld_moment = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9, 10));
        const QByteArray before = saved(*form);

        page->GetDataFromDoc();
        QCOMPARE(ui->fld_total_1->text(), "0.67");
        QCOMPARE(ui->fld_text->text(), "longer than five");
        QCOMPARE(ui->fld_phone->text(), "613 555 0100 x12"); // more than its mask has room for
        QVERIFY(ui->fld_answer_1->isChecked());
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QSet<QWidget*> visited;
            for (int step = 0; step < 12; ++step) {
                press(key);
                visited << QApplication::focusWidget();
            }
            QCOMPARE(visited.size(), 12); // every editor once, and the chosen radio button
        }
        page->PutDataToDoc();
        QCOMPARE(saved(*form), before);
        QCOMPARE(edits->count(), 0);
    }

    void refreshLeavesTypingAloneAndCommitStoresIt()
    {
        typeInto(ui->fld_amount, "12");
        // The form changes underneath a pending entry. The refresh must not replace the typed 12
        // with 99, and the commit then stores 12 over the 99.
        form->fld_amount = 99;
        page->GetDataFromDoc();
        QCOMPARE(ui->fld_amount->text(), "12");
        page->PutDataToDoc();
        QCOMPARE(form->fld_amount.value, 12.0);
    }

    void refusedEntryStaysInSightUntilTakenBack_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("entry");
        QTest::newRow("letters") << "fld_amount"
                                 << "1O0";
        QTest::newRow("decimal comma") << "fld_count"
                                       << "2,5";
        QTest::newRow("no such day") << "fld_date"
                                     << "2023/02/30";
        QTest::newRow("half a date") << "fld_date"
                                     << "2023/02";
        QTest::newRow("no such hour") << "fld_moment"
                                      << "2023/02/03 25:00";
    }

    void refusedEntryStaysInSightUntilTakenBack()
    {
        QFETCH(QString, name);
        QFETCH(QString, entry);
        enterInto(page->findChild<QWidget*>(name), entry);
        page->GetDataFromDoc();
        QCOMPARE(edits->count(), 0);
        QCOMPARE(page->refusedEntries().size(), 1);
        // Escape goes to the editor reported by the page, because for the date fields the named
        // widget is not itself the line edit that holds the text.
        FieldLineEdit* editor = page->refusedEntries().first();
        QCOMPARE(editor->text(), entry);

        QTest::keyClick(editor, Qt::Key_Escape);
        QVERIFY(page->refusedEntries().isEmpty());
        QVERIFY(editor->text() != entry);
    }

    void typingStopsAtTheFieldsLength()
    {
        enterInto(ui->fld_text, "abcdefg");
        QCOMPARE(form->fld_text.value, QString("abcde"));
    }

    void typingReplacesTheValueHoweverTheFocusCame()
    {
        ui->fld_text->setFocus();
        press(Qt::Key_Tab);
        QTest::keyClicks(ui->fld_phone, "6135550100");
        // Clicking into the next field takes the focus from the phone editor, which stores its
        // entry, mask punctuation included.
        QTest::mouseClick(ui->fld_amount, Qt::LeftButton);
        QTest::keyClicks(ui->fld_amount, "5");
        press(Qt::Key_Return);
        QCOMPARE(form->fld_phone.value, QString("(613)-5550100"));
        QCOMPARE(form->fld_amount.value, 5.0);

        ui->fld_share->setFocus(); // as when a page is turned
        QTest::keyClicks(ui->fld_share, "7\r");
        QCOMPARE(form->fld_share.value, 7.0);
    }

    void datesAreTypedFromEmptyAndClearedAgain()
    {
        for (const char* entry : {"2024/02/29", "20240229", "2024-2-29"}) {
            // Each pass relies on the one before having cleared the date; all three spellings must
            // give the same leap day.
            QCOMPARE(ui->fld_date->entry()->text(), "");
            enterInto(ui->fld_date, entry);
            QCOMPARE(form->fld_date.value, QDate(2024, 2, 29));
            QCOMPARE(ui->fld_date->entry()->text(), "2024/02/29");
            enterInto(ui->fld_date, "");
            QVERIFY(form->fld_date.IsZero());
        }
        for (const char* entry : {"2025/03/14 09:05:07", "20250314090507", "2025-3-14 9:05:07"}) {
            enterInto(ui->fld_moment, entry);
            QCOMPARE(form->fld_moment.value, QDateTime(QDate(2025, 3, 14), QTime(9, 5, 7)));
            enterInto(ui->fld_moment, "");
            QVERIFY(form->fld_moment.value.isNull());
        }
    }

    void calendarStoresOnlyTheDayThatIsChosen()
    {
        const auto openCalendarAndPress = [&](std::initializer_list<Qt::Key> keys) {
            // The click lands 8 pixels from the right edge, where the drop-down button is.
            QTest::mouseClick(ui->fld_date, Qt::LeftButton, {}, QPoint(ui->fld_date->width() - 8, 10));
            QVERIFY(QApplication::activePopupWidget());
            for (const Qt::Key key : keys)
                QTest::keyClick(ui->fld_date->calendarWidget()->focusProxy(), key);
            QVERIFY(!QApplication::activePopupWidget());
        };
        openCalendarAndPress({Qt::Key_Right, Qt::Key_Escape});
        QVERIFY(form->fld_date.IsZero());
        // The abandoned step to the right leaves no trace: with the date still empty, the calendar
        // opens on today again and Return picks that day.
        openCalendarAndPress({Qt::Key_Return});
        QCOMPARE(form->fld_date.value, QDate::currentDate());
    }

    void radioButtonsFollowClicksArrowsAndNoChoice()
    {
        QTest::mouseClick(ui->fld_answer_1, Qt::LeftButton, {}, QPoint(6, 8));
        QCOMPARE(form->fld_answer.value, 1);
        press(Qt::Key_Right);
        QCOMPARE(form->fld_answer.value, 0);
        QCOMPARE(edits->count(), 2);

        // -1 stands for no choice: the refresh must release both buttons and must not write 0 or 1
        // into the form.
        form->fld_answer = -1;
        page->GetDataFromDoc();
        QVERIFY(!ui->fld_answer_0->isChecked() && !ui->fld_answer_1->isChecked());
        QCOMPARE(form->fld_answer.value, -1);
    }

    void wheelChangesNothing()
    {
        enterInto(ui->fld_date, "2024/01/01");
        ui->fld_province->setFocus();
        turnWheelOver(ui->fld_province);
        turnWheelOver(ui->fld_date);
        // The single edit is the typed date; neither wheel turn adds another.
        QCOMPARE(edits->count(), 1);
    }

    void bindingTwiceDoesNoHarm()
    {
        // The constructor has already bound the page once. A second binding that added the choices
        // again would double the 14 entries, and a second connection would report one key press as
        // two edits.
        page->AssociateFormData();
        QCOMPARE(ui->fld_province->count(), 14);
        QTest::keyClick(ui->fld_province, Qt::Key_Down);
        QCOMPARE(edits->count(), 1);
    }

    void pageWithoutItsFormBindsNothing()
    {
        CTaxData_Form other(ENUMTYPE_FORM{8});
        // Neither a null form nor one of another type may be bound, so the editor accepts typing
        // but has no field behind it.
        for (CTaxData_Form* wrong : {static_cast<CTaxData_Form*>(nullptr), &other}) {
            const SamplePage stray(wrong);
            enterInto(stray.ui->fld_amount, "5");
            QVERIFY(!stray.fieldOf(stray.ui->fld_amount));
        }

        typeInto(ui->fld_amount, "5");
        // The form is destroyed while an entry is still pending. Leaving the editor and refreshing
        // must then neither reach for the deleted form nor report an edit.
        form.reset();
        press(Qt::Key_Tab);
        page->GetDataFromDoc();
        QCOMPARE(edits->count(), 0);
    }
};

QTEST_MAIN(tst_Editing)
#include "tst_Editing.moc"

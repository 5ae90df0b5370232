/*
 * Runs the same checks on each form in the catalogue, with the form's key as global test data.
 * Some tests work on the form's data alone: its example files without messages, calculating twice
 * is stable, and fields survive saving and loading. The others open the pages through FilledForm,
 * edit the widgets by keyboard and inspect the layout. The helpers above the class choose test
 * values, perform an edit and predict what the bound field should then hold.
 */
#include "framework/widgets/DateEdits.h"
#include "framework/widgets/DoubleLineEdit.h"
#include "framework/widgets/StringLineEdit.h"
#include "host/core/Paper.h"
#include "host/core/Values.h"
#include "tests/support/Gui.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>

namespace {

/// A form with its example's values, and its pages at the size at which they are rendered.
struct FilledForm
{
    // Reads the key from the global test data, so it can be constructed only while a test function
    // runs.
    FilledForm()
    {
        QFETCH_GLOBAL(QString, key);
        driver = driverWith(key, example(key));
        driver->calculate();
        pages = openPages(driver->data(), owner);
        for (BaseTaxPage* page : pages)
            page->resize(paperSize(*page));
        activate(owner);
    }

    // Declared before `owner`, and therefore destroyed after it: the pages are bound to this
    // driver's data and must go first.
    std::unique_ptr<FormDriver> driver;
    QWidget owner;
    std::vector<BaseTaxPage*> pages;
};

// Names a widget in a failure message. The widget must have a parent; one without a "text"
// property gets empty quotes.
QString describe(const QWidget* widget)
{
    return QString("%1 of %2 \"%3\"")
        .arg(widget->objectName(), widget->parent()->objectName(), widget->property("text").toString());
}

QList<QWidget*> widgetsOf(const QWidget* page)
{
    // Direct children only, which leaves out the parts that Qt builds inside a widget, such as the
    // line edit in a date edit.
    return page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

/// A value that no other field of the form is given, and that no form corrects on loading.
QVariant distinctValue(const CField& field, int index)
{
    switch (field.kind()) {
    case FieldKind::Text:
        // Holds a letter outside ASCII and a character that XML has to escape, so careless
        // encoding shows up after loading.
        return QString("é<%1").arg(index);
    case FieldKind::Date:
        // Between 10 and 29 days ahead; index 3 gives 13 days.
        return QDate::currentDate().addDays(index % 20 + 10);
    case FieldKind::DateTime:
        return QDateTime(QDate(2025, 1, 15), QTime(9, 30, index % 60));
    case FieldKind::Choice:
        return index % 2;
    default:
        // Has three decimals, 2.005 for index 1, so that an amount cut to cents in saving would
        // differ.
        return index + 1.005;
    }
}

/// Edits the widget as a user would, and answers what its field should then hold. Nothing if it cannot be edited.
QVariant edit(QWidget* widget, const CField& field)
{
    const auto* lineEdit = qobject_cast<QLineEdit*>(widget);
    // The invalid QVariant tells the caller that there is nothing to compare.
    if (!widget->isEnabled() || (lineEdit && lineEdit->isReadOnly()))
        return {};
    if (qobject_cast<DoubleLineEdit*>(widget)) {
        enterInto(widget, "731");
        // A number rather than the text typed, because that is what the field is expected to hold.
        return 731.0;
    }
    if (lineEdit) {
        enterInto(widget, "7");
        // An input mask can add characters to what was typed, so the text is then read back from
        // the widget.
        return lineEdit->inputMask().isEmpty() ? "7" : lineEdit->text();
    }
    if (qobject_cast<QDateTimeEdit*>(widget)) {
        enterInto(widget, "2031/07/03");
        const QDate day(2031, 7, 3);
        // The widget is given a day without a time, so a field that also holds a time is expected
        // to hold the start of that day.
        return field.kind() == FieldKind::Date ? QVariant(day) : QVariant(day.startOfDay());
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // End moves to the last entry, whose index is the count less one.
        QTest::keyClick(box, Qt::Key_End);
        return box->count() - 1;
    }
    // Has to be read before the key press, which changes the field.
    const bool wasTicked = field.toVariant().toBool();
    QTest::keyClick(widget, Qt::Key_Space);
    // A check box flips to 0 or 1. A radio button stands for the number that ends its name:
    // fld_PayOption_3 should give 3.
    return qobject_cast<QCheckBox*>(widget) ? int(!wasTicked) : widget->objectName().section('_', -1).toInt();
}

CField* fieldBehind(const BaseTaxPage* page, const QWidget* widget)
{
    // Radio buttons share one field, which is bound to their group and not to the single button.
    const auto* radio = qobject_cast<const QRadioButton*>(widget);
    return radio ? page->fieldOf(radio->group()) : page->fieldOf(widget);
}

bool isClipped(const QWidget* widget)
{
    if (!widget->parentWidget()->rect().contains(widget->geometry()))
        return true;
    // Wrapped text needs height rather than width, so it is judged by the height it takes at its
    // present width.
    if (widget->hasHeightForWidth() && widget->property("wordWrap").toBool())
        return widget->height() < widget->heightForWidth(widget->width());
    const bool showsText = qobject_cast<const QLabel*>(widget) || qobject_cast<const QAbstractButton*>(widget);
    // Other widgets get an invalid QSize of -1 by -1, which no width or height falls below, so
    // they pass.
    const QSize least = showsText || qobject_cast<const DoubleLineEdit*>(widget) ? widget->sizeHint() : QSize();
    return widget->width() < least.width() || widget->height() < least.height();
}

} // namespace

/// What holds for every form in the catalogue.
class tst_AllForms : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test repeats each test function for each row added here. It runs before the tests, so the
    // look is set before any page is built.
    void initTestCase_data()
    {
        usePaperLook();
        QTest::addColumn<QString>("key");
        for (const auto& [key, entry] : catalogue())
            QTest::newRow(qPrintable(key)) << key;
    }

    void exampleIsReadyToFile()
    {
        QFETCH_GLOBAL(QString, key);
        const Outcome outcome = run(key, example(key));
        QCOMPARE(outcome.messages, QStringList());
        // E-file records are given a root element that declares the sfd prefix, so that they can
        // be read as one XML document.
        xmlLeaves(outcome.xml.isEmpty() ? "<records xmlns:sfd='sfd'>" + outcome.efile + "</records>" : outcome.xml);
    }

    /// The window calculates after every edit and the command line once: they have to agree.
    void calculatingAgainChangesNothing()
    {
        QFETCH_GLOBAL(QString, key);
        const auto driver = driverWith(key, example(key));
        driver->calculate();
        const Values once = fieldValues(driver->data());
        driver->calculate();
        EXPECT_VALUES(fieldValues(driver->data()), once);
    }

    void everyFieldIsSavedAndLoadedBack()
    {
        QFETCH_GLOBAL(QString, key);
        const auto original = catalogueEntry(key).makeDriver();
        int index = 0;
        for (CField* field : original->data().fields())
            field->setVariant(distinctValue(*field, ++index));
        // Taken from the fields after they are set, so the comparison is with what they hold and
        // not with what was passed in.
        const Values before = fieldValues(original->data());
        const QByteArray data = saved(original->data());
        // Saving must not alter the form being saved.
        QCOMPARE(fieldValues(original->data()), before);

        const auto copy = catalogueEntry(key).makeDriver();
        QVERIFY(load(copy->data(), data));
        EXPECT_VALUES(fieldValues(copy->data()), before);
        // Data that lacks its last byte has to be refused. This comes last, since `copy` is of no
        // use afterwards.
        QVERIFY(!load(copy->data(), data.chopped(1)));
    }

    void everyWidgetNamedForAFieldIsBoundAndEditsIt()
    {
        const FilledForm form;
        for (const BaseTaxPage* page : form.pages) {
            for (QWidget* widget : widgetsOf(page)) {
                const CField* field = fieldBehind(page, widget);
                const bool isEditor = qobject_cast<QLineEdit*>(widget) || qobject_cast<QCheckBox*>(widget);
                // Line edits, check boxes and anything named "fld_" must have a field. Other
                // widgets, such as plain labels, may go without.
                QVERIFY2(field || !(isEditor || widget->objectName().startsWith("fld_")), qPrintable(describe(widget)));
                // An unbound or read-only widget gives an invalid value and is passed over. Edits
                // stay in place, so later widgets are tested on the form as earlier ones left it.
                if (const QVariant expected = field ? edit(widget, *field) : QVariant(); expected.isValid())
                    QVERIFY2(field->toVariant() == expected, qPrintable(describe(widget)));
            }
        }
    }

    void nothingIsClippedOrOverlaps()
    {
        constexpr int widestPage = 1100; // what the window shows without scrolling sideways
        const FilledForm form;
        for (const BaseTaxPage* page : form.pages) {
            QVERIFY2(page->width() <= widestPage, qPrintable(describe(page) + QString::number(page->width())));
            const QList<QWidget*> widgets = widgetsOf(page);
            for (auto widget = widgets.begin(); widget != widgets.end(); ++widget) {
                QVERIFY2(!isClipped(*widget), qPrintable(describe(*widget)));
                // Stops at the widget itself, so each pair is compared once. Widgets that merely
                // touch don't intersect.
                for (auto other = widgets.begin(); other != widget; ++other) {
                    if ((*widget)->geometry().intersects((*other)->geometry()))
                        QFAIL(qPrintable(describe(*widget) + " overlaps " + describe(*other)));
                }
            }
        }
    }
};

QTEST_MAIN(tst_AllForms)
#include "tst_AllForms.moc"

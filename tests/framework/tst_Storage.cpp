/*
 * Fixes the bytes of a saved form and what loading makes of older, damaged or unsuitable data. Two
 * small forms borrow the identifier of SampleForm but declare other fields, so their bytes pass
 * for its own until the fields are read. The helpers saved and load turn a form into bytes and
 * back, and fields are matched by name. A load either succeeds or leaves the form as it was.
 */
#include "framework/storage/MyDataStream.h"
#include "tests/support/Forms.h"
#include "tests/support/SampleForm.h"

#include <limits>

namespace {

/// SampleForm as it was some years ago.
struct OlderForm : CTaxData_Form
{
    OlderForm() : CTaxData_Form(SampleForm::identifier) {}

    TAX_FIELD(fld_dropped, text(10, "gone"));
    TAX_FIELD(fld_day, date());
    TAX_FIELD(fld_Amount, amount());
};

// Identifier and field name agree with SampleForm, but the field holds text instead of an amount,
// so only the check of the kind can refuse it.
struct FormOfOtherKinds : CTaxData_Form
{
    FormOfOtherKinds() : CTaxData_Form(SampleForm::identifier) {}

    TAX_FIELD(fld_amount, text(10, "twelve"));
};

} // namespace

class tst_Storage : public QObject
{
    Q_OBJECT

private slots:
    void formatStaysAsItIs()
    {
        OlderForm form;
        form.fld_day = QDate(2000, 1, 1); // Julian day 2,451,545
        form.fld_Amount = 2;
        // Numbers are little-endian: 03000000 counts the fields, 0b000000 is the 11 bytes of the
        // name fld_dropped, and 59682500 is 0x00256859, the Julian day above. The byte after each
        // name differs with the kind of field. Forms saved earlier depend on this layout, so a
        // mismatch here means they may no longer load.
        QCOMPARE(saved(form), QByteArray::fromHex("07000000 03000000"
                                                  "0b000000 666c645f64726f70706564 03 04000000 676f6e65"
                                                  "07000000 666c645f646179 04 59682500"
                                                  "0a000000 666c645f416d6f756e74 01 0000000000000040"));
    }

    void olderDataLoadByName()
    {
        OlderForm older;
        older.fld_day = QDate(2020, 2, 3);
        older.fld_Amount = 12.5;
        SampleForm form;
        QVERIFY(load(form, saved(older)));
        // What was saved under fld_day arrives in fld_moment, so the loader has to know the field
        // by its older name and turn a date into a moment.
        QCOMPARE(form.fld_moment.value.date(), QDate(2020, 2, 3));
        QCOMPARE(form.fld_Amount.value, 12.5);
        // The names fld_amount and fld_Amount differ only in case, and the saved 12.5 must not end
        // up in the wrong one.
        QCOMPARE(form.fld_amount.value, 0.0);
    }

    void fieldNewerThanTheVersionIsNotWritten()
    {
        SampleForm form;
        // The version passed to saved decides which fields are written: fld_phone begins with
        // 66000, so one version earlier it has to be left out.
        QVERIFY(!saved(form, 65999).contains("fld_phone"));
        QVERIFY(saved(form, 66000).contains("fld_phone"));
    }

    void longTextIsNotCut()
    {
        SampleForm form;
        form.fld_text = "Trois-Rivières";
        SampleForm copy;
        QVERIFY(load(copy, saved(form)));
        QCOMPARE(copy.fld_text.value, QString("Trois-Rivières"));
    }

    void badDataFailAndChangeNothing()
    {
        SampleForm source;
        source.fld_amount = 5;
        // Taken while the source is still sound; fld_total becomes infinite only afterwards, which
        // makes the next save of the same form a bad case.
        const QByteArray good = saved(source);
        FormOfOtherKinds otherKinds;
        CTaxData_Form otherForm(ENUMTYPE_FORM{8});
        source.fld_total = std::numeric_limits<double>::infinity();

        // Each of these is wrong in one respect: kind of field, form, value, count or length. The
        // last length is 2,147,483,647, far more than the data hold.
        QByteArrayList cases{saved(otherKinds), saved(otherForm), saved(source),
                             QByteArray(good).replace(4, 4, "\xff\xff\xff\xff"),  // the count of fields
                             QByteArray(good).replace(8, 4, "\xff\xff\xff\x7f")}; // the length of a name
        // Cuts the data at each possible place, from nothing at all to one byte short. The full
        // length is left out because it loads.
        for (int length = 0; length < good.size(); ++length)
            cases << good.left(length);
        for (const QByteArray& data : cases) {
            SampleForm form;
            QVERIFY2(!load(form, data), data.toHex());
            // In the longer cuts the 5 has already been read when the data end, so the form may
            // take over its values only after the whole has proved good.
            QCOMPARE(form.fld_amount.value, 0.0);
        }
    }

    void whatWouldNotLoadIsNotSaved()
    {
        const std::pair<const char*, QVariant> cases[] = {{"fld_total", std::numeric_limits<double>::quiet_NaN()},
                                                          {"fld_date", QDate(10000, 1, 1)}};
        for (const auto& [name, value] : cases) {
            SampleForm form;
            // Goes by name and variant so that one loop can set fields of different types.
            form.findField(name)->setVariant(value);
            QByteArray data;
            MyDataStream stream(&data, QIODevice::WriteOnly);
            form.Serialize(currentDataVersion, {}, stream);
            // Serialize reports a value it cannot write through the state of the stream, so
            // whoever saves has to ask isOk afterwards.
            QVERIFY2(!stream.isOk(), name);
        }
    }

    void newYearResetsAmountsOnly()
    {
        SampleForm form;
        form.fld_amount = 1;
        form.fld_Amount = 2;
        form.fld_share = 3;
        form.fld_text = "kept";
        form.fld_answer = 1;
        // fld_share goes to 100 and not to 0, so a reset amount does not have to be zero, and
        // fld_Amount shows that some amounts are kept.
        form.ChangeToNewYearData(false);
        QCOMPARE(form.fld_amount.value, 0.0);
        QCOMPARE(form.fld_Amount.value, 2.0);
        QCOMPARE(form.fld_share.value, 100.0);
        QCOMPARE(form.fld_text.value, QString("kept"));
        QCOMPARE(form.fld_answer.value, 1);
    }
};

QTEST_GUILESS_MAIN(tst_Storage)
#include "tst_Storage.moc"

/*
 * Feeds literal values to the functions that build a filing and compares the exact text that comes
 * back. It covers numbered e-file records, XML elements, template expansion, raw dates and phone
 * numbers, and the checks on entered text. Each slot makes its own buffers, so the slots share
 * nothing and their order does not matter. A change in rounding, padding, escaping or cutting
 * shows up as a failed comparison.
 */
#include "framework/checks/Checks.h"
#include "framework/filing/Netfile.h"
#include "framework/filing/Templates.h"
#include "framework/filing/Texts.h"
#include "framework/filing/Xml.h"
#include "tests/support/Forms.h"

#include <QRegularExpression>

class tst_Filing : public QObject
{
    Q_OBJECT

private slots:
    void writersAddOneRecordEach()
    {
        // The writers append to records through state, so records is handed to outcome only after
        // the last of them has run.
        Outcome outcome;
        CString records;
        NetfileGenObjParamStru state(records);
        NETFILE_DOLLAR_FIELD_Func(1, CFloatField(-2.5, 0), state);
        NETFILE_DOLLAR_FIELD_Func(2, CFloatField(0, 0), state);
        // At no decimals -0.4 rounds to zero, and this writer then puts 1 in place of the amount;
        // 7 is not zero and is written as it is.
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(3, CFloatField(-0.4, 0), state);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(4, CFloatField(7, 0), state);
        NETFILE_DOLLARCENT_VALUE_Func(5, 1234.5, state);
        // The limit of 4 counts characters of the text before escaping: é, <, % and 1 stay, and
        // only then does < grow to &lt;.
        NETFILE_STRING_VALUE_Func(6, "é<%1 cut", 4, state);
        outcome.efile = records;
        QCOMPARE(outcome.records(), QStringList({"1=-3", "2=0", "3=1", "4=7", "5=1234.50", "6=é&lt;%1"}));
    }

    void anyTextMakesWellFormedXml()
    {
        // A parser turns a bare carriage return into a line feed, and ]]> may not stand in
        // character data, so both come back whole only if they are written escaped.
        const QString kept = "A&B<c>\"'\t\r\né😀]]>";
        // The low surrogate stands before the high one, so the two form no pair and have to be
        // dropped like the control characters.
        const QString forbidden = QString(QChar(0)) + QChar(0x1B) + QChar(0xFFFF) + QChar(0xDC00) + QChar(0xD800);
        CString document;
        writeXMLElement(document, "a", [&] {
            writeXMLString(document, "text", forbidden + kept + forbidden);
            writeXMLString(document, "empty", "");
            writeXMLForBool(document, "flag", false);
            writeXMLForLong(document, "dollars", 10.5);
            writeXMLInteger(document, "month", 3, 2);
        });
        QCOMPARE(xmlLeaves(document),
                 QStringList({"a/text=" + kept, "a/empty=", "a/flag=false", "a/dollars=11", "a/month=03"}));
    }

    void templatesExpandOnce()
    {
        // The value of a looks like a placeholder itself. It must reach the result as {{b}}&,
        // neither expanded again nor escaped, while the absent key leaves nothing between the
        // bars.
        const TemplateValues values{{"a", "{{b}}&"}, {"b", "B"}};
        CString text;
        QCOMPARE(processStringTemplatePartInString(text, "<{{a}}|{{absent}}|{{b}}>", values), 0);
        QCOMPARE(text, QString("<{{b}}&||B>"));

        // In turn: an empty template, a placeholder that is not closed, one without a key, and one
        // that opens inside another.
        for (const char* bad : {"", "x{{a", "{{}}", "{{a {{b}}"})
            QVERIFY2(processStringTemplatePartInString(text, bad, values) != 0, bad);
        std::string bytes;
        QVERIFY(processTemplatePart(bytes, ":/no/such/template", values) != 0);
    }

    void rawTexts()
    {
        QCOMPARE(GetRawDate(FormatQDate(QDate(), SlashedDate)), QString());
        QCOMPARE(FormatQDate(QDate(2024, 3, 5), DashedDate), QString("2024-03-05"));
        QCOMPARE(GetRawPhoneStr("(613)-5550100"), QString("6135550100"));
        QCOMPARE(GetRawPostcode(" K1A 0B1"), QString("K1A0B1"));
        // The clock differs from run to run, so only the shape is compared: six characters, a
        // digit, one character of any kind and two digits.
        QVERIFY(GetCurTime(CompactTime).contains(QRegularExpression(R"(^.{6}\d.\d\d)")));
    }

    void checksFollowTheRealFormats()
    {
        // The two phone checks at the end answer different questions: a lone 6 counts as something
        // although it is no full number, and a number made of zeros counts as nothing.
        const struct
        {
            bool (*check)(const QString&);
            QStringList good;
            QStringList bad;
        } cases[] = {
            {CheckCAPostCode, {"K1A 0B1", "h0h0h0"}, {"", "K1A 0B", "D1A 0B1", "W1A 0B1", "K1O 0B1", "90210"}},
            {CheckCityName, {"Montréal", "St. John's", "100 Mile House"}, {"", "123", "A<B"}},
            {CheckAddress, {"rue de l'Église, #4", "1/2 Côte-des-Neiges"}, {"", "--", "a@b"}},
            {CheckPartnershipID, {"123456782RZ0001"}, {"123456782RC0001", "12345678RZ0001", "123456782RZ"}},
            {checkEmail, {"a.b+c@mail.example.ca", "rené@école-x.ca"}, {"", "a@b", "a b@c.ca", "a..b@c.ca", "a@@c.ca"}},
            {CheckPhoneFlatEditNumber, {"(613)-5550100", "613 555 0100"}, {"(613)-555", "(013)-5550100", "()-"}},
            {ChkPhoneStrHasSomething, {"(6)-"}, {"", "()-", "(000)-0000000"}},
        };
        for (const auto& each : cases) {
            for (const QString& text : each.good)
                QVERIFY2(each.check(text), qPrintable(text));
            for (const QString& text : each.bad)
                QVERIFY2(!each.check(text), qPrintable(text));
        }
    }
};

QTEST_GUILESS_MAIN(tst_Filing)
#include "tst_Filing.moc"

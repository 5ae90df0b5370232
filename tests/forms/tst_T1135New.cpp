/*
 * Tests the T1135New form from its list of fields through calculation, validation and XML to its
 * pages on screen. A case is usually a map from field names to values, laid over the example filer
 * or over a new form, and the outcome is compared with exact messages, values or XML leaves. A
 * table of the seven property categories drives the checks that every category must pass alike.
 * Some tests call the form's own methods directly instead, to see states that a calculation would
 * change or to watch how a caller's arguments are treated.
 */
#include "forms/T1135New/TaxData_T1135New.h"
#include "forms/T1135New/TaxForm_T1135New.h"
#include "framework/fields/EntityEntry.h"
#include "tests/support/Gui.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

using Form = TaxData_T1135New;

const QString key = "T1135New";
// These texts are compared with the form's messages character by character, so the spelling and
// the doubled full stops here have to follow the form.
const QString badPostalCode = "Postal code should be in format of ANA NAN, leaving a space in the middle.";
const QString badCountry = "Please enter the country code in Identification section..";
const QString badPeriod = "From or To date in Identification is invalid, make sure they are in tax year.";
const QString badAddress = "Address in Indentification is empty or has invalid characters.";
const QString badCity = "City in Identification is empty or contains invalid characters.";
const QString usePartB = "Please use Part B to enter property details because the total asset is more than 250k.";

// Both numbers count from 1, and the row comes first: badRowCountry(2, 1) speaks of row 2 in
// section 1.
QString badRowCountry(int row, int category)
{
    return QString("Country code at row %1 in section %2 of part B is empty or invalid.").arg(row).arg(category);
}

QString rowOfZeros(int row, int category)
{
    return QString("All amounts at row %1 in section %2 of part B are zero, please correct.").arg(row).arg(category);
}

/// The example's filer, with no property but what `changes` gives.
Values filer(Values changes)
{
    // Matches a name that ends in an underscore and digits, such as fld_ShareMax_1. The country
    // boxes of Part A, such as fld_PartACountry_3, match as well, so they are left out along with
    // the rows of Part B.
    static const QRegularExpression rowField(R"(_\d+$)");
    const Values values = example(key);
    for (const QString& name : values.keys()) {
        // What the caller gave wins over the example, and a numbered field gets in only when the
        // caller names it. `changes` is taken by value, so filling it up leaves the caller's map
        // alone.
        if (!name.contains(rowField) && !changes.contains(name))
            changes[name] = values[name];
    }
    return changes;
}

/// The document's leaves under an element, each as "path/from/there=text", without the prefix "t1135:".
QStringList leavesUnder(const QString& element, const QString& document)
{
    QStringList found;
    for (QString& leaf : xmlLeaves(document)) {
        // Keeps what follows the first "/element/", further slashes included, and gives an empty
        // text when the element is not in the path. The slashes on both sides stop a longer name
        // that merely contains the element from matching. The element may itself be a path of
        // several names.
        const QString below = leaf.remove("t1135:").section('/' + element + '/', 1);
        if (!below.isEmpty())
            found << below;
    }
    return found;
}

// One column of a category: the part of its field name between the prefix and the row number, and
// its XML element. The last two members name the field and element of the column's total and stay
// empty where there is none, as for the yearly maximum.
struct Column
{
    QString field;
    QString element;
    QString total = {};
    QString totalElement = {};
};

/// A category as the agency lays it down. In the name of an element, * stands for that of the category.
struct Category
{
    int number;
    // Rows run from 1 to this number, and the tests use it to reach the far end of each table.
    int lastRow;
    QString prefix;
    QString element;
    Column name;
    QString countryElement;
    QList<Column> amounts;

    // Builds the name of a cell: prefix "Share", column "Max" and row 100 give fld_ShareMax_100.
    QString field(const QString& column, int row) const { return QString("fld_%1%2_%3").arg(prefix, column).arg(row); }
};

// The order of the amounts matters: the maximum stands first and is the one amount without a
// total, so the loop over totals can start at column 1. Category 1 has no gain, and category 4 has
// capital between income and gain.
QList<Category> categories()
{
    const Column maximum{"Max", "*MaximumYearlyCostAmount"};
    const Column yearEnd{"End", "*YearEndCostAmount", "EndTotal", "*TotalYearEndCostAmount"};
    const Column income{"Income", "*IncomeAmount", "IncomeTotal", "*TotalIncomeAmount"};
    // The total's field has the same name as the column but no row number: fld_ShareGain sums
    // fld_ShareGain_1 and the rows after it.
    const Column gain{"Gain", "*DispositionGainLossAmount", "Gain", "*TotalDispositionGainLossAmount"};
    const Column description{"Desc", "*Description"};
    const QList<Column> usual{maximum, yearEnd, income, gain};
    // clang-format off
    return {
        {1, 16, "Fund", "ForeignFunds", {"BankName", "*BankEntityName"}, "*CountryCode",
         {{"Max", "*MaximumYearlyHeldAmount"}, {"End", "*HeldYearEndAmount", "EndTotal", "*TotalHeldYearEndAmount"},
          income}},
        {2, 100, "Share", "NonResidentCorporationShare", {"CorpName", "NonResidentCorporationName"},
         "NonResidentCorporationCountryCode", usual},
        {3, 16, "Indebt", "NonResidentIndebtedness", description, "*CountryCode", usual},
        {4, 8, "Interest", "NonResidentTrustInterest", {"Desc", "*Name"}, "*CountryCode",
         {maximum, yearEnd, {"Income", "*IncomeReceivedAmount", "IncomeTotal", "*TotalIncomeReceivedAmount"},
          {"Capital", "*CapitalReceivedAmount", "CapitalTotal", "*TotalCapitalReceivedAmount"}, gain}},
        {5, 16, "Property", "ForeignRealProperty", description, "*CountryCode", usual},
        {6, 16, "OtherProp", "OtherForeignProperty", description, "*CountryCode", usual},
        {7, 56, "PropHeldCAN", "CanadianHeldForeignProperty", {"Name", "*SecurityDealerTrustCompanyName"},
         "*CountryCode",
         {{"Max", "*MaximumYearlyFairMarketValueAmount"},
          {"End", "*YearEndFairMarketValueAmount", "EndTotal", "*TotalYearEndFairMarketValueAmount"}, income, gain}},
    };
    // clang-format on
}

} // namespace

// Lets a Category travel as a column of test data. The macro specialises a Qt template, so it has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Category)

class tst_T1135New : public QObject
{
    Q_OBJECT

private slots:
    void fieldsStandInOrder()
    {
        const Form form;
        QCOMPARE(int(form.fields().size()), 1437);
        // The positions follow from the sizes of the tables. Category 1 starts at 42 and has 16
        // rows of 5 fields and 2 totals: 42 + 80 + 2 = 124, where category 2 begins. A field added
        // or moved anywhere before a landmark shifts it.
        const std::map<int, const char*> landmarks{
            {0, "fld_Currency"},         {42, "fld_FundBankName_1"},   {124, "fld_ShareCorpName_1"},
            {727, "fld_IndebtDesc_1"},   {826, "fld_InterestDesc_1"},  {881, "fld_InterestGain_8"},
            {886, "fld_PropertyDesc_1"}, {985, "fld_OtherPropDesc_1"}, {1084, "fld_PropHeldCANName_1"},
            {1436, "fld_ConfirmCode"},   {1423, "fld_Cert_FirstName"}};
        for (const auto& [position, name] : landmarks)
            QCOMPARE(form.fields()[position]->name.c_str(), name);
        // Compares pointers, so the array must refer to the very fields of the list and not to
        // copies. The 100 rows of 6 fill positions 124 to 723: index 599 is row 99, column 5.
        // Three places are then left before fld_IndebtDesc_1 at 727.
        for (int index = 0; index < 600; ++index)
            QCOMPARE(form.m_NonResiCorpSharesArray[index / 6][index % 6], form.fields()[124 + index]);
    }

    void laterRowsCarryTheirVersion()
    {
        // Picks rows 5 to 8 of Indebt and Interest and rows from 9 on of Property and OtherProp.
        // Rows 9 to 16 of Indebt do not match and keep the usual version. Neither do the
        // PropHeldCAN fields, since the pattern asks for the whole word Property.
        const QRegularExpression later(R"(^fld_((Indebt|Interest)\D+_[5-8]|(Property|OtherProp)\D+_(9|1\d))$)");
        const Form form;
        for (const CField* field : form.fields()) {
            const unsigned usual = field == &form.fld_iProv ? 65870 : 65536;
            QVERIFY2(field->version == (later.match(field->name.c_str()).hasMatch() ? 66027 : usual),
                     field->name.c_str());
        }
    }

    void calculates_data()
    {
        addCalculationColumns();
        // Even with no input a calculation leaves its mark: the filer becomes kind 0, and the
        // printed name is the single blank that joins two empty names.
        QTest::newRow("a new form") << Values{}
                                    << Values{{"fld_ClaimType", 0},
                                              {"fld_FilingStatus", 0},
                                              {"fld_todate", QJsonValue()},
                                              {"fld_PrintName", " "}};

        // Fills in the fields of every kind of filer at once, so that each case below shows which
        // of them the calculation clears and which it leaves.
        Values everyFiler{{"fld_firstname", "Ada"},
                          {"fld_lastname", "Roy"},
                          {"fld_Cert_FirstName", "Bo"},
                          {"fld_Cert_LastName", "Li"},
                          {"fld_SIN", "1"},
                          {"fld_iCurrency", 1},
                          {"fld_IndividualCode", 1},
                          {"fld_todate", "2024-06-30"},
                          {"fld_PtnrType", 2}};
        // Indexed by fld_ClaimType. Kind 0, the individual, has no fields of its own here, and its
        // empty list keeps the other kinds at their numbers.
        const QList<QStringList> ownFields{{},
                                           {"fld_CorpName", "fld_BN1", "fld_BN2"},
                                           {"fld_trust_name", "fld_trust_number"},
                                           {"fld_PtnrName", "fld_PN1", "fld_PN2"}};
        const QStringList allOwnFields = ownFields[1] + ownFields[2] + ownFields[3];
        for (const QString& name : allOwnFields)
            everyFiler[name] = "x";
        for (int kind = 0; kind < 4; ++kind) {
            everyFiler["fld_ClaimType"] = kind;
            const bool individual = kind == 0;
            // An individual gets the name from the identification, no currency and a year that
            // ends on 31 December. The other kinds get the name from the certification and keep
            // their own closing date, but lose the individual code. The social insurance number
            // and the partnership type stay for all four.
            Values expected{{"fld_PrintName", individual ? "Ada Roy" : "Bo Li"},
                            {"fld_Currency", individual ? "" : "USD"},
                            {"fld_todate", individual ? "2024-12-31" : "2024-06-30"},
                            {"fld_IndividualCode", individual ? 1 : -1},
                            {"fld_SIN", "1"},
                            {"fld_PtnrType", 2}};
            // An individual keeps all eight fields of the other kinds, while a corporation, trust
            // or partnership keeps its own and has the rest emptied.
            for (const QString& name : allOwnFields)
                expected[name] = individual || ownFields[kind].contains(name) ? "x" : "";
            QTest::addRow("filer of kind %d", kind) << everyFiler << expected;
        }

        // An amendment turns status 1 into 2 and leaves 0 and 3 as they are; without one, 1 stays
        // 1. The first element spells out the tuple because the type of the list is deduced from
        // it, and the braced ones are converted to it.
        for (const auto& [amended, before, after] :
             {std::tuple(true, 1, 2), {true, 0, 0}, {true, 3, 3}, {false, 1, 1}}) {
            QTest::addRow("status %d, amended %d", before, amended)
                << Values{{"fld_Amended", amended}, {"fld_FilingStatus", before}}
                << Values{{"fld_FilingStatus", after}};
        }
        // Blanks go from both telephone numbers and from the preparer's postal code. The filer's
        // own postal code keeps its blank here and loses it only when filed.
        QTest::newRow("texts") << Values{{"fld_iProv", 11},
                                         {"fld_Phone", " 613 555 0199"},
                                         {"fld_PreparerPhone", "1 2"},
                                         {"fld_PreparerPostcode", "K1A 0B1"},
                                         {"fld_postcode", "K2K 1X3"}}
                               << Values{{"fld_prov", "Quebec"},
                                         {"fld_Phone", "6135550199"},
                                         {"fld_PreparerPhone", "12"},
                                         {"fld_PreparerPostcode", "K1A0B1"},
                                         {"fld_postcode", "K2K 1X3"}};
        // The filer is a corporation because an individual's currency is emptied anyway, which
        // would hide what the index does. The old province "x" must also go and not survive a
        // failed lookup.
        QTest::newRow("indices outside their tables")
            << Values{{"fld_ClaimType", 1}, {"fld_iCurrency", 999}, {"fld_iProv", 999}, {"fld_prov", "x"}}
            << Values{{"fld_Currency", ""}, {"fld_prov", ""}};
        // Row 2's year-end 1500 is cut to its maximum of 1000, and its income of -50 is raised to
        // 0. Capital and gain may be negative. The totals take in both rows although neither has a
        // name: 1000 + 900.25 = 1900.25, 0 + 30.5 = 30.5 and -50 + 20 = -30.
        QTest::newRow("unnamed rows are capped, floored and counted")
            << Values{{"fld_InterestMax_2", 1000},   {"fld_InterestEnd_2", 1500},    {"fld_InterestIncome_2", -50},
                      {"fld_InterestCapital_2", -7}, {"fld_InterestGain_2", -50},    {"fld_InterestMax_5", 1000},
                      {"fld_InterestEnd_5", 900.25}, {"fld_InterestIncome_5", 30.5}, {"fld_InterestGain_5", 20}}
            << Values{{"fld_InterestEnd_2", 1000},       {"fld_InterestIncome_2", 0},
                      {"fld_InterestEndTotal", 1900.25}, {"fld_InterestIncomeTotal", 30.5},
                      {"fld_InterestCapitalTotal", -7},  {"fld_InterestGain", -30}};
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        addValidationColumns();
        // Lays the changes over the whole example, its property included. Cases that need a filer
        // without property add their row with filer() instead.
        const auto addCase = [](const char* name, const Values& changes, const QStringList& messages) {
            QTest::newRow(name) << example(key, changes) << messages;
        };
        // Starts from nothing, not from the example. The printed name is reported although a
        // calculation makes it a single blank, so a blank counts as empty.
        QTest::newRow("a new form")
            << Values{}
            << QStringList{"Please answer the individual code in Identification section..",
                           badAddress,
                           badCity,
                           badCountry,
                           badPostalCode,
                           badPeriod,
                           "Please answer the question of whether total cost of all assets exceeds $250,000..",
                           "print name in [certification section] is empty or invalid.",
                           "Certification date is invalid."};

        const QString badBusinessNumber = "business number in [Identification] is empty or invalid.";
        // The printed name of a filer who is no individual comes from the certification, so the
        // cases of these kinds give a last name there. Without it, a message about the printed
        // name would join the ones under test.
        addCase("empty corporation", {{"fld_ClaimType", 1}, {"fld_Cert_LastName", "Li"}},
                {"Corporation's name in [Identification] is empty or invalid.", badBusinessNumber});
        addCase("half a business number",
                {{"fld_ClaimType", 1}, {"fld_Cert_LastName", "Li"}, {"fld_CorpName", "A"}, {"fld_BN1", "123456782"}},
                {badBusinessNumber});
        // A trust may leave both its name and its number empty, unlike a corporation or a
        // partnership.
        addCase("empty trust", {{"fld_ClaimType", 2}, {"fld_Cert_LastName", "Li"}}, {});
        addCase("empty partnership", {{"fld_ClaimType", 3}, {"fld_Cert_LastName", "Li"}},
                {"partnership's name in [Identification] is empty or invalid.", "Please answer the partnership type.",
                 "partnership's number in [Identification] is empty or invalid."});
        // Type 0 is a real answer: it passes here, while the case above, which gives no type, is
        // told to answer.
        addCase("partnership",
                {{"fld_ClaimType", 3},
                 {"fld_Cert_LastName", "Li"},
                 {"fld_PtnrName", "A"},
                 {"fld_PtnrType", 0},
                 {"fld_PN1", "123456782"},
                 {"fld_PN2", "0001"}},
                {});

        addCase("no street number", {{"fld_addr_num", " "}}, {badAddress});
        addCase("stray characters", {{"fld_addr", "a<b"}, {"fld_city", "c>d"}}, {badAddress, badCity});
        // The code is recognised in lower case too. Canada requires a province and a postal code
        // in the ANA NAN format; the case below shows that an address in the USA needs no province
        // and may have a postal code of digits.
        addCase("Canada", {{"fld_country", "can"}, {"fld_iProv", 0}, {"fld_postcode", ""}},
                {"Please choose province in Identification..", badPostalCode, badPostalCode});
        addCase("abroad", {{"fld_country", "USA"}, {"fld_iProv", 0}, {"fld_postcode", "14201"}}, {});
        addCase("other country", {{"fld_country", "Oth"}}, {badCountry});
        // An individual's year ends on 2024-12-31, so the start given here equals the end. The
        // start must lie before the end.
        addCase("a year of one day", {{"fld_fromdate", "2024-12-31"}}, {badPeriod});

        // In fld_chk_less250k, 0 is the answer for assets below the limit. Such a filer may use
        // Part A or Part B but must fill in one of them.
        QTest::newRow("small, no property")
            << filer({{"fld_chk_less250k", 0}}) << QStringList{"Please enter property details in either Part A or B."};
        // Nothing here counts as an entry: the name is blank, an amount alone does not make a row,
        // and 0.005 in Part A is too small. So Part B is asked for, without the message about both
        // parts.
        QTest::newRow("large, only unnamed rows")
            << filer({{"fld_FundBankName_1", " "}, {"fld_FundMax_1", 5}, {"fld_PartAIncome", 0.005}})
            << QStringList{usePartB};
        // One kind of property and one country are enough for Part A, and the country may stand in
        // the third box with the first two empty.
        QTest::newRow("small, Part A") << filer({{"fld_chk_less250k", 0},
                                                 {"fld_ChkCanDealer", true},
                                                 {"fld_PartACountry_3", "USA"}})
                                       << QStringList();
        // A loss of 0.009 does count as an entry in Part A, which then lacks its kind of property
        // and its country. The row with FR has no name, yet its country is checked; without a name
        // it is not reported for its zero amounts.
        addCase("both parts", {{"fld_PartAGain", -0.009}, {"fld_FundCountry_2", "FR"}},
                {"Both Part A and B have entries, please only enter one part accordingly.", usePartB,
                 "Choose at least one option of property type in Part A.",
                 "Please enter at least one country code into part A.", badRowCountry(2, 1)});

        Values elsewhere;
        for (const Category& category : categories())
            elsewhere[category.field("Country", 1)] = "oth";
        // The same code goes into row 1 of all seven categories, in lower case. Messages are
        // expected for sections 1 and 5 alone.
        addCase("OTH", elsewhere, {badRowCountry(1, 1), badRowCountry(1, 5)});
        // Canada is refused in any mix of cases, and three blanks count as no code. "US " brings
        // no message while "USA " does, so a trailing blank counts towards the three characters.
        addCase("country codes",
                {{"fld_ShareCountry_1", "cAn"},
                 {"fld_ShareCountry_2", "US "},
                 {"fld_ShareCountry_3", "USA "},
                 {"fld_OtherPropCountry_1", "   "}},
                {badRowCountry(1, 2), badRowCountry(3, 2), badRowCountry(1, 6)});
        // Capital alone keeps a row from being one of zeros. The two amounts stand on either side
        // of the limit: -0.009 counts whatever its sign, 0.0089 is taken for zero.
        addCase("capital alone",
                {{"fld_InterestDesc_2", "A"},
                 {"fld_InterestCountry_2", "USA"},
                 {"fld_InterestCapital_2", -0.009},
                 {"fld_InterestDesc_3", "B"},
                 {"fld_InterestCountry_3", "USA"},
                 {"fld_InterestCapital_3", 0.0089}},
                {rowOfZeros(3, 4)});

        // The example's preparer keeps the name, so the address, postal code and telephone number
        // become required. Both address lines are emptied, since they make up one address.
        Values preparer{{"fld_PreparerAddr1", ""},
                        {"fld_PreparerAddr2", ""},
                        {"fld_PreparerPostcode", ""},
                        {"fld_PreparerPhone", ""}};
        addCase("a preparer's name alone", preparer,
                {"preparer's address in [preparer section] is empty or invalid.",
                 "preparer's postal code in [preparer section] is empty or invalid.",
                 "preparer's phone in [preparer section] is empty or invalid."});
        // A blank name means that there is no preparer, and the same empty fields then bring no
        // message.
        preparer["fld_PreparerName"] = " ";
        addCase("no preparer", preparer, {});
    }

    void validates() { checkValidation(key); }

    /// A calculation would mend both faults.
    void validatesWhatWasNotCalculated()
    {
        Form form;
        form.fld_PreparerName = "Bo";
        form.fld_PreparerPostcode = "K1A 0B1";
        // Validate appends to the caller's list and returns the number of messages it added. The
        // entry already there stays first, so the form's first message has index 1 and the count
        // is one less than the size.
        std::list<CString> found{"earlier"};
        const int count = form.Validate(0, found);
        const QStringList messages(found.begin(), found.end());
        QCOMPARE(count, messages.size() - 1);
        QCOMPARE(messages[1], "Please answer the choice of reporting entity type in identification.");
        QVERIFY(messages.contains("Postal code (no blank space) in [preparer section] is empty or invalid."));
    }

    // Runs the test once for each category, under the category's prefix as the name of the run.
    void firstAndLastRowReachMessagesTotalsAndXml_data()
    {
        QTest::addColumn<Category>("category");
        for (const Category& category : categories())
            QTest::newRow(qPrintable(category.prefix)) << category;
    }

    void firstAndLastRowReachMessagesTotalsAndXml()
    {
        QFETCH(Category, category);
        OpenForm form(key, filer({}));

        QStringList messages;
        for (const int row : {1, category.lastRow}) {
            // The name goes in first and alone, so the row has to be reported for its missing
            // country and its zero amounts. The ampersand checks on the way that names survive the
            // escaping in the XML.
            form.enter(category.field(category.name.field, row), QString("R&%1").arg(row));
            messages << badRowCountry(row, category.number);
            // A named row of category 6 may have nothing but zeros.
            if (category.number != 6)
                messages << rowOfZeros(row, category.number);
        }
        QCOMPARE(form.driver().messages(), messages);

        // The first row holds 90, 80, 70 ..., the last 9, 8, 7 ..., and so the totals 88, 77 ...
        QStringList leaves;
        // The leaves are gathered in the order of the document: for each row its name, country and
        // amounts, and after both rows the totals.
        for (const auto& [row, unit] : {std::pair(1, 10), {category.lastRow, 1}}) {
            form.enter(category.field("Country", row), "USA");
            leaves << QString("*Record/%1=R&%2").arg(category.name.element).arg(row)
                   << QString("*Record/%1=USA").arg(category.countryElement);
            for (int column = 0; column < category.amounts.size(); ++column) {
                // The amounts fall from column to column, so the year-end value stays below the
                // maximum and is not capped: 90 against 80 in the first row, 9 against 8 in the
                // last.
                const QString amount = QString::number((9 - column) * unit);
                form.enter(category.field(category.amounts[column].field, row), amount);
                leaves << "*Record/" + category.amounts[column].element + '=' + amount;
            }
        }
        // Skips the maximum, which has no total. The year-end total is 80 + 8 = 88, shown as
        // "88.00" on the page but filed as "88".
        for (int column = 1; column < category.amounts.size(); ++column) {
            const QString total = QString::number((9 - column) * 11);
            QCOMPARE(form.shown("fld_" + category.prefix + category.amounts[column].total), total + ".00");
            leaves << category.amounts[column].totalElement + '=' + total;
        }
        QCOMPARE(form.driver().messages(), QStringList());
        // The stars are replaced only here, once the list is complete, so the same patterns serve
        // all seven categories.
        QCOMPARE(leavesUnder(category.element, *form.driver().xml()), leaves.replaceInStrings("*", category.element));
    }

    void filesNamedRowsOnly()
    {
        // Category 6 also needs a country; category 7 does not.
        const QString xml = run(key, filer({{"fld_chk_less250k", 0},
                                            {"fld_FundMax_1", 5},
                                            {"fld_OtherPropDesc_1", "Gold"},
                                            {"fld_PropHeldCANName_2", "Dealer"},
                                            {"fld_PropHeldCANIncome_2", 1},
                                            {"fld_PropHeldCANIncome_3", 20}}))
                                .xml;
        const QStringList leaves = leavesUnder("ForeignPropertyCostCategoryOne/ForeignPropertyDetailedData", xml);
        QCOMPARE(leaves.mid(0, 6),
                 QStringList({"ForeignFunds=", "NonResidentCorporationShare=", "NonResidentIndebtedness=",
                              "NonResidentTrustInterest=", "ForeignRealProperty=", "OtherForeignProperty="}));
        // The six leaves make up a single record: name, country and four amounts of the dealer in
        // row 2.
        QCOMPARE(leaves.filter("Record/").size(), 6);
        // The unnamed row 3 gets no record, yet its income is in the total: 1 + 20 = 21.
        QVERIFY(leaves.contains("CanadianHeldForeignProperty/CanadianHeldForeignPropertyTotalIncomeAmount=21"));
    }

    void filesPartAOnlyBelow250k()
    {
        Values values = example(key, {{"fld_chk_less250k", 0},
                                      {"fld_ChkShares", true},
                                      {"fld_ChkReal", true},
                                      {"fld_PartACountry_1", "USA"},
                                      {"fld_PartACountry_3", "AUSTRIA"}, // never cut to another country
                                      {"fld_PartAIncome", 1200.5},
                                      {"fld_PartAGain", -300}});
        const QString xml = run(key, values).xml;
        // Once Part A is filled in and the answer is 0, the detailed section is left out
        // altogether.
        QVERIFY(!xml.contains("DetailedData"));
        // Each indicator is written even when false, in the order of the categories. The second
        // country box stays as an empty element between the other two, and amounts are rounded to
        // whole numbers: 1200.5 becomes 1201.
        QCOMPARE(
            leavesUnder("ForeignPropertyCostCategoryOne/ForeignPropertySimplifiedData", xml),
            QStringList({"ForeignPropertyIndicator/ForeignFundsIndicator=false",
                         "ForeignPropertyIndicator/NonResidentCorporationShareIndicator=true",
                         "ForeignPropertyIndicator/NonResidentIndebtednessIndicator=false",
                         "ForeignPropertyIndicator/NonResidentTrustInterestIndicator=false",
                         "ForeignPropertyIndicator/ForeignRealPropertyIndicator=true",
                         "ForeignPropertyIndicator/OtherForeignPropertyIndicator=false",
                         "ForeignPropertyIndicator/CanadianHeldForeignPropertyIndicator=false",
                         "ForeignPropertyCountryCodes/MaximumCostForeignCountryCode=USA",
                         "ForeignPropertyCountryCodes/MaximumCostForeignCountryCode=",
                         "ForeignPropertyCountryCodes/MaximumCostForeignCountryCode=AUSTRIA",
                         "AllForeignPropertyIncomeAmount=1201", "AllForeignPropertyDispositionGainLossAmount=-300"}));

        // Anything but 0 files the detailed section under the second cost category, even with Part
        // A still filled in. That holds for -1 as well as for 1.
        for (const int answer : {1, -1}) {
            values["fld_chk_less250k"] = answer;
            QVERIFY(run(key, values)
                        .xml.contains("<t1135:ForeignPropertyIdentification>"
                                      "<t1135:ForeignPropertyCostCategoryTwo>"
                                      "<t1135:ForeignPropertyDetailedData>"));
        }
    }

    void filesTheFilerAndTheCertification()
    {
        const Values partnership = filer({{"fld_ClaimType", 3},
                                          {"fld_PtnrName", "Roy & Li"},
                                          {"fld_PtnrType", 1},
                                          {"fld_PN1", "123456782"},
                                          {"fld_PN2", "0001"},
                                          {"fld_iCurrency", 2},
                                          {"fld_Amended", true},
                                          {"fld_Cert_FirstName", "Bo"},
                                          {"fld_Cert_LastName", "Li"},
                                          {"fld_Position", "Partner"}});
        const QStringList leaves = leavesUnder("ReportingEntity", run(key, partnership).xml);
        // The individual's number, names and code come first, whatever the kind of filer. The
        // partnership number joins its two halves with RZ, and the code is one more than the
        // field: type 1 is filed as 2.
        QCOMPARE(leaves, QStringList({"SocialInsuranceNumber=046454286", "FirstName=Renée", "LastName=Tremblay",
                                      "IndividualCode=0", "PartnershipName=Roy & Li",
                                      "PartnershipNumber=123456782RZ0001", "PartnershipCode=2"}));

        QStringList rest = xmlLeaves(run(key, partnership).xml).replaceInStrings("t1135:", "");
        // The lookahead turns the filter round: it keeps the leaves whose path holds neither name,
        // which leaves what surrounds the filer and the property.
        rest = rest.filter(QRegularExpression("^(?!.*(ReportingEntity|DetailedData))"));
        QCOMPARE(
            rest.replaceInStrings("ForeignPropertyStatement/", ""),
            QStringList({"FunctionalCurrencyCode=EUR", "AmendedIndicator=1", "MailingAddress/Street=27 Sample Avenue",
                         "MailingAddress/City=Kanata", "MailingAddress/ProvinceCode=ON",
                         "MailingAddress/PostalCode=K2K1X3", "MailingAddress/CountryCode=CAN",
                         "TaxationYear/StartDate=2024-01-01", "TaxationYear/EndDate=2024-12-31",
                         "Certification/FirstName=Bo", "Certification/LastName=Li", "Certification/Position=Partner",
                         "Certification/Telephone=(613)555-0199", "Certification/Date=2025-03-14",
                         "Preparer/Name=Maple Leaf Tax Services Inc.",
                         "Preparer/Address=100 Example Street, Suite 4 Ottawa ON", "Preparer/PostalCode=K1A0B1",
                         "Preparer/Telephone=(613)555-0142"}));
    }

    void everyTextIsEscapedOnce()
    {
        const QList<QStringList> fragments{{},
                                           {"CorporationName=<&'", "BusinessNumber=<&'RC<&'"},
                                           {"TrustName=<&'", "ccms:TrustNumber=<&'"},
                                           {"PartnershipName=<&'", "PartnershipNumber=<&'RZ<&'", "PartnershipCode=0"}};
        Values values{{"fld_iProv", 999}};
        const Form form;
        for (const CField* field : form.fields()) {
            // Only text fields get the special characters; numbers, dates and choices keep the
            // values of a new form.
            if (field->kind() == FieldKind::Text)
                values[field->name.c_str()] = "<&'";
        }
        for (int kind = 0; kind < 4; ++kind) {
            values["fld_ClaimType"] = kind;
            // Alternates the answer, so kinds 0 and 2 file as below the limit and kinds 1 and 3 as
            // above it.
            values["fld_chk_less250k"] = kind % 2;
            const QString xml = run(key, values).xml;
            // Skips the four leaves about the individual that precede those of the filer's own
            // kind. leavesUnder removes only the prefix "t1135:", so the trust number keeps its
            // other prefix.
            QCOMPARE(leavesUnder("ReportingEntity", xml).mid(4), fragments[kind]);
            // This text would appear if a "<" that had already become "&lt;" were escaped a second
            // time.
            QVERIFY(!xml.contains("&amp;lt;"));
        }
    }

    void fillsTheCallersMapAndReportsBadTemplates()
    {
        Form form;
        form.fld_addr = "Main Street";
        form.fld_PreparerPhone = "5550142"; // of a preparer who has no name
        TemplateValues values{
            {"currency", "USD"}, {"trustpart", "old"}, {"t1135part3", "[{{preparerphone}}{{street}}]"}};
        CString out = "head ";
        // The template t1135part2 is not in the map yet. The call fails without touching the
        // output, but by then it has already put the street into the caller's map.
        QCOMPARE(form.getT1135XMLContent(out, values), int(TemplateMissing));
        QCOMPARE(out, CString("head "));
        QCOMPARE(values["street"], CString("Main Street"));

        values["t1135part2"] = "{{currency}} {{trustpart}}";
        QCOMPARE(form.getT1135XMLContent(out, values), 0);
        // The output is appended to what was there, and the caller's "USD" and "old" survive on a
        // form that has neither currency nor trust. The brackets stay empty: the telephone number
        // is left out for want of a preparer's name, and the street is no longer filled in for the
        // last template.
        QVERIFY(out.startsWith("head USD old<t1135:") && out.endsWith("Identification>[]"));

        values["t1135part3"] = "{{";
        QCOMPARE(form.getT1135XMLContent(out, values), int(TemplateMalformed));
        // A template that fails last does not take back what came before it: the property section
        // is already in the output.
        QVERIFY(out.endsWith("</t1135:ForeignPropertyIdentification>"));
    }

    void describesEachKindOfFiler()
    {
        Form form;
        form.fld_firstname = "Ada";
        form.fld_lastname = "Roy";
        form.fld_SIN = " 1";
        form.fld_CorpName = "Corp";
        form.fld_BN1 = " 2";
        form.fld_trust_name = "Trust";
        form.fld_trust_number = " 3";
        form.fld_PtnrName = "Firm";
        form.fld_PN1 = " 4";
        form.fld_PN2 = "5";
        // With no kind chosen there is no entity, and deduceEntity returns null. The loop below
        // takes ownership of the entities it gets.
        QVERIFY(!form.deduceEntity() && !form.isClaimType(1) && form.isClaimType(100));

        // The entity's kind, names and number; then the filing name and number
        const QStringList expected{"1|Ada|Roy|1|untouched| 1", "2||Corp|2|Corp| 2RC", "8||Trust|3|untouched| 3",
                                   "4||Firm|4|Firm| 4RZ5"};
        for (int kind = 0; kind < 4; ++kind) {
            form.fld_ClaimType = kind;
            const std::unique_ptr<EntityEntry> entity(form.deduceEntity());
            CString name = "untouched";
            CString number;
            form.getFilingName(name);
            form.getFilingNumber(number);
            const QStringList found{
                QString::number(entity->kind), entity->firstName, entity->lastName, entity->identifier, name, number};
            QCOMPARE(found.join('|'), expected[kind]);
            for (const int entityKind : {0, 1, 2, 4, 8})
                QCOMPARE(form.isClaimType(entityKind), entityKind == entity->kind);
        }
    }

    void newYearKeepsThePropertyButNotItsAmountsOrTheFiling()
    {
        OpenForm form(key,
                      example(key, {{"fld_FilingStatus", 1}, {"fld_ConfirmCode", "A1"}, {"fld_FilingDate", "May"}}));
        // Taken before the change, so the comparison below holds even if midnight passes in
        // between.
        const QDate today = QDate::currentDate();
        form.driver().data().ChangeToNewYearData(false);
        EXPECT_VALUES(form.fields(), Values{{"fld_FilingStatus", 0},
                                            {"fld_ConfirmCode", ""},
                                            {"fld_FilingDate", ""},
                                            {"fld_ShareCountry_1", "USA"},
                                            {"fld_ShareMax_1", 0}});
        QVERIFY(QDate::fromString(form.fields()["fld_date"].toString(), Qt::ISODate) >= today);
    }

    /// The page reads the host's permission when it is bound, and keeps to it whatever the form says later.
    void filingStatusIsLockedAsTheHostSaidWhenThePageWasBound()
    {
        for (const bool allowed : {false, true}) {
            Form data;
            data.m_bFilingStatusEnabled = allowed;
            TaxForm_T1135New_tab3 page(3, &data, nullptr);
            page.AssociateFormData();
            // Turns the permission round between binding and loading. A page that asked the form
            // again while loading would enable the wrong buttons.
            data.m_bFilingStatusEnabled = !allowed;
            page.GetDataFromDoc();
            for (int status = 0; status <= 3; ++status)
                QCOMPARE(page.findChild<QWidget*>(QString("fld_FilingStatus_%1").arg(status))->isEnabled(), allowed);
        }
    }

    /// The window builds the pages again when the host changes its mind, and the user loses nothing by it: not the
    /// page in front, nor where it was scrolled to, nor a date that is none and waits to be corrected.
    void windowRebuildsThePagesWhenTheHostAllowsOrForbids()
    {
        OpenForm form(key);
        const auto* tabs = form.view().findChild<QTabWidget*>("pages");
        QWidget* allowing = form.view().findChild<QWidget*>("m_bFilingStatusEnabled");
        // 30 February does not exist, so the entry is refused, but its text has to stay in the
        // widget through both rebuilds.
        typeInto(form.widget("fld_date"), "2024-02-30");
        for (const bool allowed : {true, false}) {
            // The result is not used: the call is there to bring the page with this field to the
            // front and scroll down to it, which the check below relies on.
            form.widget("fld_FilingStatus_3");
            const auto* area = qobject_cast<QScrollArea*>(tabs->currentWidget());
            const QWidget* page = area->widget();
            const int scrolled = area->verticalScrollBar()->value();
            QVERIFY(scrolled > 0);

            // Without a position the click would land in the middle of the widget; this one goes 6
            // pixels from its left edge. Each click turns the permission round, first on, then
            // off.
            QTest::mouseClick(allowing, Qt::LeftButton, {}, QPoint(6, allowing->height() / 2));
            // The scroll area stays and only the page inside it is replaced, so the pointers to
            // the area and the tabs remain good while `page` may only be compared.
            QVERIFY(area->widget() != page);
            QCOMPARE(tabs->currentWidget(), area);
            QCOMPARE(area->verticalScrollBar()->value(), scrolled);
            QCOMPARE(form.view().refusedEntries().size(), 1);
            QCOMPARE(form.shown("fld_date"), "2024-02-30");

            form.click(allowed ? "fld_FilingStatus_3" : "fld_FilingStatus_1");
            // The first round sets status 3 by a click. In the second, the click on status 1 must
            // have no effect, so the same value is expected both times.
            EXPECT_VALUES(form.fields(), Values{{"fld_FilingStatus", 3}});
        }
    }

    void captionsBecomeLinks()
    {
        OpenForm form(key);
        for (const char* name : {"Label_CountryCode3", "label_ApplyTrustNumURL"}) {
            const auto* label = qobject_cast<QLabel*>(form.widget(name));
            QVERIFY(label->openExternalLinks() && label->text().startsWith("<a href=\"https://"));
        }
    }
};

// Supplies main() for the class. The .moc file has to be included after it because a class with
// Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(tst_T1135New)
#include "tst_T1135New.moc"

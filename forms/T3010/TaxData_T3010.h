/*
 * Holds the fields of the charity return and adds up its totals. Calculate fills eight of them,
 * three in section D and five in schedule 6, through three private methods that share no fields;
 * the other fields are entries that no calculation changes. Total lines found in both places have
 * two separate fields, the schedule's marked sch6, and no value passes between them. An amount
 * added here stays out of the totals until one of those methods names it.
 */
#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// T3010, the registered charity information return. It is neither validated nor filed electronically.
///
/// The fields stand in the order of the pages, not of their line numbers. Unless noted, a choice is 0 for yes and 1
/// for no.
class DALVENN_EXPORT TaxData_T3010 : public CTaxData_Form
{
public:
    TaxData_T3010();
    ~TaxData_T3010() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    // Runs the three private methods and returns 0 in every case. It overrides a base class
    // method, so the signature has to keep matching.
    int Calculate() override;

    // Section A, identification
    TAX_FIELD(fld_CharityName, text(120));
    TAX_FIELD(fld_EndDate, date());
    TAX_FIELD(fld_BN1, text(20)); // before "RR"
    TAX_FIELD(fld_BN2, text(4));  // after it
    TAX_FIELD(fld_WebAddr, text(80));
    TAX_FIELD(fld_1510, choice(1510));
    TAX_FIELD(fld_NameHeadBody, text(120));
    TAX_FIELD(fld_BNHeadBody, text(20));
    TAX_FIELD(fld_1570, choice(1570));
    TAX_FIELD(fld_1600, choice(1600));

    // Section C, programs and general information
    TAX_FIELD(fld_1800, choice(1800));
// The macro brings its own semicolon because the TAX_ROWS line below it has none; the row number
// becomes the end of the field name, as in fld_C2_OnGoingProg_2.
#define ONGOING_PROGRAM_FIELD(n) TAX_FIELD(fld_C2_OnGoingProg_##n, text(150));
    TAX_ROWS(1, 3, ONGOING_PROGRAM_FIELD)
#undef ONGOING_PROGRAM_FIELD
#define NEW_PROGRAM_FIELD(n) TAX_FIELD(fld_C2_NewProg_##n, text(150));
    TAX_ROWS(1, 5, NEW_PROGRAM_FIELD)
#undef NEW_PROGRAM_FIELD
    TAX_FIELD(fld_2000, choice(2000));
    TAX_FIELD(fld_2100, choice(2100));

    // C6, fundraising methods
    TAX_FIELD(fld_2500, checkBox(2500));
    TAX_FIELD(fld_2570, checkBox(2570));
    TAX_FIELD(fld_2620, checkBox(2620));
    TAX_FIELD(fld_2510, checkBox(2510));
    TAX_FIELD(fld_2575, checkBox(2575));
    TAX_FIELD(fld_2630, checkBox(2630));
    TAX_FIELD(fld_2530, checkBox(2530));
    TAX_FIELD(fld_2580, checkBox(2580));
    TAX_FIELD(fld_2640, checkBox(2640));
    TAX_FIELD(fld_2540, checkBox(2540));
    TAX_FIELD(fld_2590, checkBox(2590));
    TAX_FIELD(fld_2650, checkBox(2650));
    TAX_FIELD(fld_2550, checkBox(2550));
    TAX_FIELD(fld_2600, checkBox(2600));
    // Text without a tick box of its own: the class has no fld_2660, so the text is the sole
    // record of this method.
    TAX_FIELD(fld_2660_specify, text(30));
    TAX_FIELD(fld_2560, checkBox(2560));
    TAX_FIELD(fld_2610, checkBox(2610));

    // C7, external fundraisers and how they were paid
    TAX_FIELD(fld_2700, choice(2700));
    TAX_FIELD(fld_5450, amount(5450));
    TAX_FIELD(fld_5460, amount(5460));
    TAX_FIELD(fld_2730, checkBox(2730));
    TAX_FIELD(fld_2750, checkBox(2750));
    TAX_FIELD(fld_2770, checkBox(2770));
    TAX_FIELD(fld_2740, checkBox(2740));
    TAX_FIELD(fld_2760, checkBox(2760));
    TAX_FIELD(fld_2780, checkBox(2780));
    TAX_FIELD(fld_2790_specify, text(50));

    // C8 to C15
    TAX_FIELD(fld_3200, choice(3200));
    TAX_FIELD(fld_3400, choice(3400));
    TAX_FIELD(fld_3900, choice(3900));
    TAX_FIELD(fld_4000, choice(4000));
    TAX_FIELD(fld_5800, choice(5800));
    TAX_FIELD(fld_5810, choice(5810));
    TAX_FIELD(fld_5820, choice(5820));
    TAX_FIELD(fld_5830, choice(5830));

    // Section D, financial information: the short alternative to schedule 6
    TAX_FIELD(fld_4020, choice(4020)); // 0 accrual, 1 cash
    TAX_FIELD(fld_4050, choice(4050));
    // Stays as typed, since Calculate writes the schedule's total to fld_sch6_4200 instead.
    TAX_FIELD(fld_4200, amount(4200)); // total assets, as entered
    TAX_FIELD(fld_4350, amount(4350)); // total liabilities, as entered
    TAX_FIELD(fld_4400, choice(4400));

    // D3, revenue
    TAX_FIELD(fld_4490, choice(4490));
    TAX_FIELD(fld_4500, amount(4500));
    // Revenue of 1,000 with 300 of it repeated here still adds 1,000 to the total.
    TAX_FIELD(fld_4505, amount(4505));
    TAX_FIELD(fld_4510, amount(4510));
    TAX_FIELD(fld_4530, amount(4530));
    TAX_FIELD(fld_4565, choice(4565));
    TAX_FIELD(fld_4570, amount(4570));
    TAX_FIELD(fld_4571, amount(4571));
    TAX_FIELD(fld_4575, amount(4575));
    TAX_FIELD(fld_4630, amount(4630));
    TAX_FIELD(fld_4640, amount(4640));
    TAX_FIELD(fld_4650, amount(4650));
    // Sum of the eight amounts from 4500 to 4650 that remain when 4505 and 4571 are left out.
    TAX_FIELD(fld_4700, calculated(4700)); // total revenue

    // D4, expenditures
    TAX_FIELD(fld_4860, amount(4860));
    TAX_FIELD(fld_4810, amount(4810));
    TAX_FIELD(fld_4920, amount(4920));
    TAX_FIELD(fld_4950, calculated(4950)); // before gifts to qualified donees
    TAX_FIELD(fld_5000, amount(5000));
    TAX_FIELD(fld_5010, amount(5010));
    TAX_FIELD(fld_5050, amount(5050));
    TAX_FIELD(fld_5100, calculated(5100)); // total expenditures

    // Section E, certification
    TAX_FIELD(fld_CertName, text(120));
    TAX_FIELD(fld_CertPos, text(60));
    TAX_FIELD(fld_CertDate, date());
    TAX_FIELD(fld_CertPhone, text(20));

    // F1, the physical address and that of the books and records
    TAX_FIELD(fld_CfdnPhyAddrStreet, text(80));
    TAX_FIELD(fld_CfdnBookAddrStreet, text(80));
    TAX_FIELD(fld_CfdnPhyAddrCity, text(80));
    TAX_FIELD(fld_CfdnBookAddrCity, text(80));
    TAX_FIELD(fld_CfdnPhyAddrProv, text(80));
    TAX_FIELD(fld_CfdnBookAddrProv, text(80));

    // F2, who completed the return
    TAX_FIELD(fld_CfdnF2Name, text(80));
    TAX_FIELD(fld_CfdnF2CompanyName, text(80));
    TAX_FIELD(fld_CfdnF2Street, text(80));
    TAX_FIELD(fld_CfdnF2CityProvPostcode, text(120));
    TAX_FIELD(fld_CfdnF2Phone, text(20));
    TAX_FIELD(fld_CfdnF2SameIndvAsE, choice());
    TAX_FIELD(fld_CfdnF2Privacy, checkBox());

    // Schedule 1, foundations
    TAX_FIELD(fld_100, choice(100));
    TAX_FIELD(fld_110, choice(110));
    TAX_FIELD(fld_120, choice(120));
    TAX_FIELD(fld_130, choice(130));

    // Schedule 2, activities outside Canada
    TAX_FIELD(fld_200, amount(200));
    TAX_FIELD(fld_210, choice(210));
#define RECIPIENT_FIELDS(n)                       \
    TAX_FIELD(fld_sch2_NameIndv_##n, text(80));   \
    TAX_FIELD(fld_sch2_CountryCode_##n, text(4)); \
    TAX_FIELD(fld_sch2_Amount_##n, amount());
    TAX_ROWS(1, 3, RECIPIENT_FIELDS)
#undef RECIPIENT_FIELDS
#define UPPER_COUNTRY_FIELD(column) TAX_FIELD(fld_sch2_Q3CountryCode_##column##_1, text(4));
#define LOWER_COUNTRY_FIELD(column) TAX_FIELD(fld_sch2_Q3CountryCode_##column##_2, text(4));
    TAX_ROWS(1, 5, UPPER_COUNTRY_FIELD)
    TAX_ROWS(1, 5, LOWER_COUNTRY_FIELD)
#undef UPPER_COUNTRY_FIELD
#undef LOWER_COUNTRY_FIELD
    TAX_FIELD(fld_220, choice(220));
    TAX_FIELD(fld_230, amount(230));
    TAX_FIELD(fld_240, choice(240));
    TAX_FIELD(fld_250, choice(250));
    TAX_FIELD(fld_260, choice(260));
#define EXPORT_FIELDS(n)                            \
    TAX_FIELD(fld_sch2_Q7Item_##n, text(50));       \
    TAX_FIELD(fld_sch2_Q7City_##n, text(50));       \
    TAX_FIELD(fld_sch2_Q7CountryCode_##n, text(4)); \
    TAX_FIELD(fld_sch2_Q7Value_##n, amount());
    TAX_ROWS(1, 4, EXPORT_FIELDS)
#undef EXPORT_FIELDS

    // Schedule 3, compensation
    TAX_FIELD(fld_300, amount(300)); // a number of positions
    TAX_FIELD(fld_305, checkBox(305));
    TAX_FIELD(fld_310, checkBox(310));
    TAX_FIELD(fld_315, checkBox(315));
    TAX_FIELD(fld_320, checkBox(320));
    TAX_FIELD(fld_325, checkBox(325));
    TAX_FIELD(fld_330, checkBox(330));
    TAX_FIELD(fld_335, checkBox(335));
    TAX_FIELD(fld_340, checkBox(340));
    TAX_FIELD(fld_345, checkBox(345));
    TAX_FIELD(fld_370, amount(370)); // a number of employees
    TAX_FIELD(fld_380, amount(380));
    TAX_FIELD(fld_390, amount(390));

    // Schedule 4, confidential data: external fundraisers, then donors not resident in Canada
#define FUNDRAISER_FIELDS(n)               \
    TAX_FIELD(fld_Sch4Name_##n, text(80)); \
    TAX_FIELD(fld_Sch4ArmLength_##n, choice());
    // The donor fields below carry Tbl2 in their names because both tables number their rows from
    // 1; without it, the two name fields of a row would clash.
    TAX_ROWS(1, 2, FUNDRAISER_FIELDS)
#undef FUNDRAISER_FIELDS
#define DONOR_FIELDS(n)                          \
    TAX_FIELD(fld_Sch4Tbl2Name_##n, text(80));   \
    TAX_FIELD(fld_Sch4Tbl2Org_##n, checkBox());  \
    TAX_FIELD(fld_Sch4Tbl2Gvt_##n, checkBox());  \
    TAX_FIELD(fld_Sch4Tbl2Indv_##n, checkBox()); \
    TAX_FIELD(fld_Sch4Tbl2Value_##n, amount());
    TAX_ROWS(1, 3, DONOR_FIELDS)
#undef DONOR_FIELDS

    // Schedule 5, non-cash gifts
    TAX_FIELD(fld_500, checkBox(500));
    TAX_FIELD(fld_525, checkBox(525));
    TAX_FIELD(fld_550, checkBox(550));
    TAX_FIELD(fld_505, checkBox(505));
    TAX_FIELD(fld_530, checkBox(530));
    TAX_FIELD(fld_555, checkBox(555));
    TAX_FIELD(fld_510, checkBox(510));
    TAX_FIELD(fld_535, checkBox(535));
    TAX_FIELD(fld_560, checkBox(560));
    TAX_FIELD(fld_515, checkBox(515));
    TAX_FIELD(fld_540, checkBox(540));
    TAX_FIELD(fld_565, checkBox(565));
    TAX_FIELD(fld_565_specify, text(80));
    TAX_FIELD(fld_520, checkBox(520));
    TAX_FIELD(fld_545, checkBox(545));
    TAX_FIELD(fld_545_specify, text(80));
    TAX_FIELD(fld_580, amount(580));

    // Schedule 6, detailed financial information. Assets (41xx) and liabilities (43xx) alternate, as on the page.
    TAX_FIELD(fld_4020Sch6, choice()); // 0 accrual, 1 cash
    TAX_FIELD(fld_4100, amount(4100));
    TAX_FIELD(fld_4300, amount(4300));
    TAX_FIELD(fld_4110, amount(4110));
    TAX_FIELD(fld_4310, amount(4310));
    TAX_FIELD(fld_4120, amount(4120));
    TAX_FIELD(fld_4320, amount(4320));
    TAX_FIELD(fld_4130, amount(4130));
    TAX_FIELD(fld_4330, amount(4330));
    TAX_FIELD(fld_4140, amount(4140));
    TAX_FIELD(fld_sch6_4350, calculated()); // total liabilities
    TAX_FIELD(fld_4150, amount(4150));
    TAX_FIELD(fld_4155, amount(4155));
    TAX_FIELD(fld_4160, amount(4160));
    TAX_FIELD(fld_4165, amount(4165));
    // The sign is up to whoever enters it, as nothing flips it: beside assets of 70,000, an entry
    // of -8,000 gives 62,000 and an entry of 8,000 gives 78,000.
    TAX_FIELD(fld_4166, amount(4166));
    TAX_FIELD(fld_4170, amount(4170));
    TAX_FIELD(fld_4250, amount(4250));
    TAX_FIELD(fld_sch6_4200, calculated()); // total assets
    TAX_FIELD(fld_4180, amount(4180));

    // Schedule 6, revenue
    TAX_FIELD(fld_sch6_4500, amount());
    TAX_FIELD(fld_sch6_5610, amount());
    TAX_FIELD(fld_sch6_4505, amount());
    TAX_FIELD(fld_sch6_4510, amount());
    TAX_FIELD(fld_sch6_4530, amount());
    TAX_FIELD(fld_sch6_4540, amount());
    TAX_FIELD(fld_sch6_4550, amount());
    TAX_FIELD(fld_sch6_4560, amount());
    TAX_FIELD(fld_sch6_4571, amount());
    TAX_FIELD(fld_sch6_4575, amount());
    TAX_FIELD(fld_sch6_4580, amount());
    TAX_FIELD(fld_sch6_4590, amount());
    TAX_FIELD(fld_sch6_4600, amount());
    TAX_FIELD(fld_sch6_4610, amount());
    TAX_FIELD(fld_sch6_4620, amount());
    TAX_FIELD(fld_sch6_4630, amount());
    TAX_FIELD(fld_sch6_4640, amount());
    TAX_FIELD(fld_sch6_4650, amount());
    TAX_FIELD(fld_sch6_4655, text(80));
    // Sum of fourteen lines. A revenue line added above has to be added to
    // calculateSchedule6Operations too, or the total will silently miss it.
    TAX_FIELD(fld_sch6_4700, calculated()); // total revenue

    // Schedule 6, expenditures
    TAX_FIELD(fld_sch6_4800, amount());
    TAX_FIELD(fld_sch6_4810, amount());
    TAX_FIELD(fld_sch6_4820, amount());
    TAX_FIELD(fld_sch6_4830, amount());
    TAX_FIELD(fld_sch6_4840, amount());
    TAX_FIELD(fld_sch6_4850, amount());
    TAX_FIELD(fld_sch6_4860, amount());
    TAX_FIELD(fld_sch6_4870, amount());
    TAX_FIELD(fld_sch6_4880, amount());
    TAX_FIELD(fld_sch6_4890, amount());
    TAX_FIELD(fld_sch6_4891, amount());
    TAX_FIELD(fld_sch6_4900, amount());
    TAX_FIELD(fld_sch6_4910, amount());
    TAX_FIELD(fld_sch6_4920, amount());
    TAX_FIELD(fld_sch6_4930, text(80));
    // Adds the fourteen lines from 4800 to 4920 and has to be computed before fld_sch6_5100, which
    // builds on it.
    TAX_FIELD(fld_sch6_4950, calculated()); // before gifts to qualified donees
    TAX_FIELD(fld_sch6_5000, amount());
    TAX_FIELD(fld_sch6_5010, amount());
    TAX_FIELD(fld_sch6_5020, amount());
    TAX_FIELD(fld_sch6_5040, amount());
    TAX_FIELD(fld_sch6_5050, amount());
    TAX_FIELD(fld_sch6_5100, calculated()); // total expenditures

    // Schedule 6, other financial information
    TAX_FIELD(fld_sch6_5500, amount());
    TAX_FIELD(fld_sch6_5510, amount());
    TAX_FIELD(fld_sch6_5750, amount());
    TAX_FIELD(fld_sch6_5900, amount());
    TAX_FIELD(fld_sch6_5910, amount());

private:
    void calculateSectionD();
    void calculateSchedule6Position();
    void calculateSchedule6Operations();
};

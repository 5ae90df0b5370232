/*
 * Holds the T1044's entries, part by part, together with three totals. Calculate() reads the
 * amounts of parts 2 and 3 and fills fld_107, fld_116 and fld_119; it leaves the other fields as
 * they are.
 */
#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// T1044, the non-profit organization information return. It is neither validated nor filed electronically.
class DALVENN_EXPORT TaxData_T1044 : public CTaxData_Form
{
public:
    TaxData_T1044();
    ~TaxData_T1044() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Calculate() override;

    // Part 1, identification
    TAX_FIELD(fld_fiscal_from, date());
    TAX_FIELD(fld_fiscal_to, date());
    TAX_FIELD(fld_bn, text(20));
    TAX_FIELD(fld_org_name, text(120));
    TAX_FIELD(fld_trust_no, text(20));
    TAX_FIELD(fld_mailing_addr, text(120));
    // Yes is 0, so testing this as a boolean gives the opposite answer.
    TAX_FIELD(fld_is_final, choice()); // 0 yes, 1 no
    TAX_FIELD(fld_city, text(80));
    TAX_FIELD(fld_province, tableEntry());
    TAX_FIELD(fld_postal_code, text(10));
    TAX_FIELD(fld_org_type, text(2));
    TAX_FIELD(fld_contact_person, text(120));
    TAX_FIELD(fld_phone, phone(20));

    // Part 2, amounts received
    TAX_FIELD(fld_100, amount(100));
    // A new receipt line must also be added to the sum in Calculate(), or fld_107 will miss it.
    TAX_FIELD(fld_101, amount(101));
    TAX_FIELD(fld_102, amount(102));
    TAX_FIELD(fld_103, amount(103));
    TAX_FIELD(fld_104, amount(104));
    TAX_FIELD(fld_105, amount(105));
    TAX_FIELD(fld_106_other, text(80));
    TAX_FIELD(fld_106, amount(106));
    TAX_FIELD(fld_107, calculated(107)); // total receipts

    // Part 3, assets and liabilities
    TAX_FIELD(fld_part3_method, text(80));
    TAX_FIELD(fld_108, amount(108));
    TAX_FIELD(fld_109, amount(109));
    TAX_FIELD(fld_110, amount(110));
    TAX_FIELD(fld_111, amount(111));
    TAX_FIELD(fld_112, amount(112));
    TAX_FIELD(fld_113, amount(113));
    TAX_FIELD(fld_114, amount(114));
    TAX_FIELD(fld_115_other, text(80));
    TAX_FIELD(fld_115, amount(115));
    TAX_FIELD(fld_116, calculated(116)); // total assets
    TAX_FIELD(fld_117, amount(117));
    TAX_FIELD(fld_118_other, text(80));
    TAX_FIELD(fld_118, amount(118));
    TAX_FIELD(fld_119, calculated(119)); // total liabilities

    // Part 4, remuneration
    TAX_FIELD(fld_120, amount(120));
    TAX_FIELD(fld_121, amount(121));
    TAX_FIELD(fld_122_other, text(80));
    TAX_FIELD(fld_122, amount(122));
    // Stored as an amount, like the money fields, but not part of any sum.
    TAX_FIELD(fld_NumMembers, amount());
    TAX_FIELD(fld_NumMembersRecvd, amount()); // those who received remuneration or other amounts

    // Part 5, the organization's activities
#define ACTIVITY_FIELD(n) TAX_FIELD(fld_part5_activity_##n, text(80));
    // For row 1 this declares fld_part5_activity_1. The macro must stay defined up to this line,
    // which is where it is expanded.
    TAX_ROWS(1, 6, ACTIVITY_FIELD)
#undef ACTIVITY_FIELD
    TAX_FIELD(fld_iActivityOutCAN, choice()); // 0 yes, 1 no
// The semicolon is inside the macro, so the TAX_ROWS line ends without one.
#define PLACE_ABROAD_FIELD(n) TAX_FIELD(fld_part5_outCAN_##n, text(80));
    TAX_ROWS(1, 6, PLACE_ABROAD_FIELD)
#undef PLACE_ABROAD_FIELD

    // Part 6, location of books and records
    TAX_FIELD(fld_namePerson, text(120));
    // Separate from the address in part 1; Calculate() does not copy it here.
    TAX_FIELD(fld_part6_mailing_addr, text(120));
    TAX_FIELD(fld_part6_city, text(80));
    TAX_FIELD(fld_part6_province, tableEntry());
    TAX_FIELD(fld_part6_postal_code, text(10));
    TAX_FIELD(fld_part6_phone, phone(20));

    // Part 7, certification
    TAX_FIELD(fld_part7_auth_person, text(120));
    TAX_FIELD(fld_part7_auth_position, text(80));
    // The constructor sets no default date.
    TAX_FIELD(fld_part7_auth_date, date());
    TAX_FIELD(fld_part7_lang, choice()); // 0 English, 1 French
};

#pragma once

#include "forms/T1135New/PropertyCategory.h"
#include "framework/fields/CTaxData_Form.h"
#include "framework/filing/Templates.h"
#include "library/Export.h"
#include "library/Rows.h"

class Findings;

/// T1135, the statement of specified foreign property. The filer reports either in sum (Part A) or property by
/// property, in seven categories (Part B). The statement is filed by itself, as an XML document.
class DALVENN_EXPORT TaxData_T1135New : public CTaxData_Form
{
public:
    /// The values of fld_ClaimType.
    enum Filer { Individual, Corporation, Trust, Partnership };
    /// The values of fld_chk_less250k: what all the property together cost.
    enum TotalCost { Below250k, From250k };
    /// The values of fld_FilingStatus.
    enum FilingStatus { NotFiled, Filed, Amended, AmendedAndFiled };

    TaxData_T1135New();
    ~TaxData_T1135New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool sameYear) override;
    EntityEntry* deduceEntity() override;
    int Calculate() override;
    /// Makes every check, whatever the flags.
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    /// `kind` is an EntityEntry::Kind, or 100 for any.
    bool isClaimType(int kind) const;
    bool isIndividual() const;
    bool isCorp() const;
    bool isTrust() const;
    bool isPartnership() const;

    void getBusiNumber(CString& out) const;
    void getPtnrNumber(CString& out) const;
    void getFilingNumber(CString& out) const;
    /// The name of a corporation or a partnership. For any other filer, `out` is left as it is.
    void getFilingName(CString& out) const;
    /// 0 while the taxation year has no end.
    int getTaxYear() const;

    bool isPartAFilled() const;
    bool isPartBFilled() const;

    /// Appends the document's body: the template "t1135part2" of `values`, the property, and the template "t1135part3".
    /// The identification is left in `values`. Returns a TemplateResult.
    int getT1135XMLContent(CString& out, TemplateValues& values) const;
    int getT1135XMLContentPartA(CString& out) const;
    int getT1135XMLContentPartB(CString& out) const;

    /// The fields of category 2 by row and column, both counted from 0. The constructor fills it.
    CField* m_NonResiCorpSharesArray[100][6] = {};
    void _fillNonResiCorpSharesArray();

    TAX_FIELD(fld_Currency, text(3)); // the code of fld_iCurrency
    TAX_FIELD(fld_iCurrency, tableEntry());
    TAX_FIELD(fld_Amended, clearedAtNewYear(checkBox()));

    // The filer. The host fills in the SIN, the trust number and the first nine digits of the account numbers.
    TAX_FIELD(fld_ClaimType, choice());
    TAX_FIELD(fld_firstname, text(80));
    TAX_FIELD(fld_lastname, text(80));
    TAX_FIELD(fld_initial, text(10));
    TAX_FIELD(fld_SIN, text(20));
    TAX_FIELD(fld_CorpName, text(175));
    TAX_FIELD(fld_BN1, text(9));
    TAX_FIELD(fld_BN2, text(4));
    TAX_FIELD(fld_trust_name, text(125));
    TAX_FIELD(fld_trust_number, text(9));
    TAX_FIELD(fld_PtnrName, text(175));
    TAX_FIELD(fld_PtnrType, choice()); // the partnership code, less one
    TAX_FIELD(fld_PN1, text(9));
    TAX_FIELD(fld_PN2, text(4));
    TAX_FIELD(fld_IndividualCode, choice()); // the individual code, less one

    // The mailing address
    TAX_FIELD(fld_addr_num, text(20));
    TAX_FIELD(fld_addr, text(160));
    TAX_FIELD(fld_city, text(80));
    TAX_FIELD(fld_prov, text(40)); // the name of fld_iProv
    TAX_FIELD(fld_iProv, since(65870, tableEntry()));
    TAX_FIELD(fld_postcode, text(20));
    TAX_FIELD(fld_country, text(3));

    // The taxation year
    TAX_FIELD(fld_foryear, text(10)); // only saved
    TAX_FIELD(fld_fromdate, date());
    TAX_FIELD(fld_todate, date());
    TAX_FIELD(fld_chk_less250k, choice());

    // Part A, the simplified method
    TAX_FIELD(fld_ChkFunds, checkBox());
    TAX_FIELD(fld_ChkShares, checkBox());
    TAX_FIELD(fld_ChkIndebtedness, checkBox());
    TAX_FIELD(fld_ChkInterests, checkBox());
    TAX_FIELD(fld_ChkReal, checkBox());
    TAX_FIELD(fld_ChkOther, checkBox());
    TAX_FIELD(fld_ChkCanDealer, checkBox());
    TAX_FIELD(fld_PartACountry_1, text(120));
    TAX_FIELD(fld_PartACountry_2, text(120));
    TAX_FIELD(fld_PartACountry_3, text(120));
    TAX_FIELD(fld_PartAIncome, amount());
    TAX_FIELD(fld_PartAGain, amount());
    TAX_FIELD(fld_bSubjectExclusion, checkBox()); // only saved

    // Part B, the detailed method. A row's fields are named like fld_ShareCorpName_37 and fld_ShareMax_37.

    // Which rows of a category came with a later data version. Each gives row n's field that version.
#define NONE_LATER(n, kind) kind
#define LATER_5_TO_8(n, kind) since(n >= 5 && n <= 8 ? 66027 : firstDataVersion, kind)
#define LATER_9_TO_16(n, kind) since(n >= 9 && n <= 16 ? 66027 : firstDataVersion, kind)

    // The columns with which every category begins
#define COMMON_FIELDS(prefix, name, n, countryLength, LATER)             \
    TAX_FIELD(fld_##prefix##name##_##n, LATER(n, text(80)));             \
    TAX_FIELD(fld_##prefix##Country_##n, LATER(n, text(countryLength))); \
    TAX_FIELD(fld_##prefix##Max_##n, LATER(n, amount()));                \
    TAX_FIELD(fld_##prefix##End_##n, LATER(n, amount()));                \
    TAX_FIELD(fld_##prefix##Income_##n, LATER(n, amount()));
#define FIELDS_WITH_GAIN(prefix, name, n, countryLength, LATER) \
    COMMON_FIELDS(prefix, name, n, countryLength, LATER)        \
    TAX_FIELD(fld_##prefix##Gain_##n, LATER(n, amount()));

    // 1. Funds held outside Canada
#define FUND_FIELDS(n) COMMON_FIELDS(Fund, BankName, n, 10, NONE_LATER)
    TAX_ROWS(1, 16, FUND_FIELDS)
    TAX_FIELD(fld_FundEndTotal, calculated());
    TAX_FIELD(fld_FundIncomeTotal, calculated());

    // 2. Shares of non-resident corporations
#define SHARE_FIELDS(n) FIELDS_WITH_GAIN(Share, CorpName, n, 10, NONE_LATER)
    TAX_ROWS(1, 100, SHARE_FIELDS)
    TAX_FIELD(fld_ShareEndTotal, calculated());
    TAX_FIELD(fld_ShareIncomeTotal, calculated());
    TAX_FIELD(fld_ShareGain, calculated());

    // 3. Indebtedness owed by non-residents
#define DEBT_FIELDS(n) FIELDS_WITH_GAIN(Indebt, Desc, n, 10, LATER_5_TO_8)
    TAX_ROWS(1, 16, DEBT_FIELDS)
    TAX_FIELD(fld_IndebtEndTotal, calculated());
    TAX_FIELD(fld_IndebtIncomeTotal, calculated());
    TAX_FIELD(fld_IndebtGain, calculated());

    // 4. Interests in non-resident trusts
#define TRUST_FIELDS(n)                                            \
    COMMON_FIELDS(Interest, Desc, n, 10, LATER_5_TO_8)             \
    TAX_FIELD(fld_InterestCapital_##n, LATER_5_TO_8(n, amount())); \
    TAX_FIELD(fld_InterestGain_##n, LATER_5_TO_8(n, amount()));
    TAX_ROWS(1, 8, TRUST_FIELDS)
    TAX_FIELD(fld_InterestEndTotal, calculated());
    TAX_FIELD(fld_InterestIncomeTotal, calculated());
    TAX_FIELD(fld_InterestCapitalTotal, calculated());
    TAX_FIELD(fld_InterestGain, calculated());

    // 5. Real property outside Canada
#define REAL_PROPERTY_FIELDS(n) FIELDS_WITH_GAIN(Property, Desc, n, 10, LATER_9_TO_16)
    TAX_ROWS(1, 16, REAL_PROPERTY_FIELDS)
    TAX_FIELD(fld_PropertyEndTotal, calculated());
    TAX_FIELD(fld_PropertyIncomeTotal, calculated());
    TAX_FIELD(fld_PropertyGain, calculated());

    // 6. Other property outside Canada
#define OTHER_PROPERTY_FIELDS(n) FIELDS_WITH_GAIN(OtherProp, Desc, n, 10, LATER_9_TO_16)
    TAX_ROWS(1, 16, OTHER_PROPERTY_FIELDS)
    TAX_FIELD(fld_OtherPropEndTotal, calculated());
    TAX_FIELD(fld_OtherPropIncomeTotal, calculated());
    TAX_FIELD(fld_OtherPropGain, calculated());

    // 7. Property held with a Canadian securities dealer or trust company
#define ACCOUNT_FIELDS(n) FIELDS_WITH_GAIN(PropHeldCAN, Name, n, 3, NONE_LATER)
    TAX_ROWS(1, 56, ACCOUNT_FIELDS)
    TAX_FIELD(fld_PropHeldCANEndTotal, calculated());
    TAX_FIELD(fld_PropHeldCANIncomeTotal, calculated());
    TAX_FIELD(fld_PropHeldCANGain, calculated());

#undef NONE_LATER
#undef LATER_5_TO_8
#undef LATER_9_TO_16
#undef COMMON_FIELDS
#undef FIELDS_WITH_GAIN
#undef FUND_FIELDS
#undef SHARE_FIELDS
#undef DEBT_FIELDS
#undef TRUST_FIELDS
#undef REAL_PROPERTY_FIELDS
#undef OTHER_PROPERTY_FIELDS
#undef ACCOUNT_FIELDS

    // The certification, and the preparer
    TAX_FIELD(fld_Cert_FirstName, text(80));
    TAX_FIELD(fld_Cert_LastName, text(80));
    TAX_FIELD(fld_PrintName, text(160));
    TAX_FIELD(fld_PreparerName, text(80));
    TAX_FIELD(fld_Position, text(80));
    TAX_FIELD(fld_PreparerAddr1, text(80));
    TAX_FIELD(fld_PreparerAddr2, text(80));
    TAX_FIELD(fld_Phone, text(20));
    TAX_FIELD(fld_date, date());
    TAX_FIELD(fld_PreparerPostcode, text(20));
    TAX_FIELD(fld_PreparerPhone, text(20));

    // The filing
    TAX_FIELD(fld_FilingDate, text(40));
    TAX_FIELD(fld_FilingStatus, choice());
    TAX_FIELD(fld_ConfirmCode, text(20));

    /// Whether the host lets the user choose the filing status. The page reads it when it is bound.
    bool m_bFilingStatusEnabled = false;

private:
    std::vector<PropertyCategory> describeCategories();
    bool hasPartAType() const;
    bool hasPartACountry() const;

    void settleFiler();
    void fillInTexts();

    void checkFiler(Findings& findings) const;
    void checkAddress(Findings& findings) const;
    void checkMethod(Findings& findings) const;
    void checkPreparer(Findings& findings) const;

    void putIdentification(TemplateValues& values) const;
    void putFilerFragment(TemplateValues& values) const;
    void writeProperty(CString& out) const;
    TemplateValues certificationValues() const;

    const std::vector<PropertyCategory> m_categories = describeCategories();
};

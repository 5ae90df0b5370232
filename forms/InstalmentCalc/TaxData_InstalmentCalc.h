#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "framework/returns/TaxData_T1KSNew.h"
#include "framework/returns/TaxData_T1New.h"
#include "library/Export.h"

/// The worksheet that tells whether next year's tax is to be paid by instalments, and how much falls due when.
class DALVENN_EXPORT TaxData_InstalmentCalc : public CTaxData_Form
{
public:
    /// The values of fld_PayOption.
    enum PayOption { NoInstalments, Quarterly, SeptemberAndDecember, FarmerOrFisher };

    TaxData_InstalmentCalc();
    ~TaxData_InstalmentCalc() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    /// Fills the worksheet from the main return and replaces the whole of `instalments`. Does nothing without both.
    int Calculate(TaxData_T1New* mainReturn, TaxData_T1KSNew* instalments);
    using CTaxData_Form::Calculate;

    // 0 for yes, 1 for no
    TAX_FIELD(fld_iLiveInQC, choice());
    TAX_FIELD(fld_iFarmFish, choice());

    // Lines 1 to 5, payable
    TAX_FIELD(fld_42000, amount(42000));
    TAX_FIELD(fld_42200, amount(42200));
    TAX_FIELD(fld_42800, amount(42800));
    TAX_FIELD(fld_43200, amount(43200));
    TAX_FIELD(fld_TotalPayable, calculated());

    // Lines 6 to 21, credits
    TAX_FIELD(fld_TaxDeducted, amount());
    TAX_FIELD(fld_44000_44100, amount());
    TAX_FIELD(fld_45200, amount(45200));
    TAX_FIELD(fld_45300, amount(45300));
    TAX_FIELD(fld_45350, amount(45350));
    TAX_FIELD(fld_45400, amount(45400));
    TAX_FIELD(fld_45600, amount(45600));
    TAX_FIELD(fld_46900, amount(46900));
    TAX_FIELD(fld_47555, amount(47555));
    TAX_FIELD(fld_47556, amount(47556));
    TAX_FIELD(fld_47557, amount(47557));
    TAX_FIELD(fld_47900, amount(47900));
    TAX_FIELD(fld_45535, amount(45535)); // line 45355 of the return; saved files hold this name
    TAX_FIELD(fld_63855, amount(63855));
    TAX_FIELD(fld_63856, amount(63856));
    TAX_FIELD(fld_TotalCredit, amount());

    // Lines 22 to 25, owing
    TAX_FIELD(fld_NetOwing, amount());
    TAX_FIELD(fld_42100, amount(42100));
    TAX_FIELD(fld_42120, amount(42120));
    TAX_FIELD(fld_TotalOwing, amount());

    // The payments. Each name ends in the number of its option.
    TAX_FIELD(fld_PayOption, choice());
    TAX_FIELD(fld_PayMarch15_1, amount());
    TAX_FIELD(fld_PayIune15_1, amount()); // June; saved files hold this name
    TAX_FIELD(fld_PaySep15_1, amount());
    TAX_FIELD(fld_PayDec15_1, amount());
    TAX_FIELD(fld_PaySep15_2, amount());
    TAX_FIELD(fld_PayDec15_2, amount());
    TAX_FIELD(fld_PayDec15_3, amount()); // due on December 31

private:
    void calculatePayable(const TaxData_T1New& mainReturn);
    void calculateCredits(const TaxData_T1New& mainReturn);
    void calculateOwing(const TaxData_T1New& mainReturn);
    void calculatePayments();
    TaxData_T1KSNew schedule() const;
};

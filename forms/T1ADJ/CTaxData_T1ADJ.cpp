/*
 * Works out, for each of the four adjustment rows, the sign and size of the change from the
 * previous to the revised amount.
 */
#include "forms/T1ADJ/CTaxData_T1ADJ.h"

#include "forms/T1ADJ/TaxForm_T1ADJ.h"
#include "library/Amounts.h"

#include <array>

namespace {

constexpr ENUMTYPE_FORM formIdentifier{116};

struct Adjustment
{
    // The members are references, so calculateChange() writes straight into the form's fields.
    const CFloatField& previous;
    CStringField& sign;
    CFloatField& change;
    const CFloatField& revised;
};

void calculateChange(const Adjustment& row)
{
    const double difference = row.revised - row.previous;
    if (isZero(difference)) {
        // Blanks the sign as well, or one from an earlier calculation would remain.
        row.sign = QString();
        row.change = 0;
    } else {
        row.sign = difference < 0 ? "-" : "+";
        // The size is kept without its sign: 1200 revised to 950 gives "-" and 250.
        row.change = std::abs(difference);
    }
}

} // namespace

CTaxData_T1ADJ::CTaxData_T1ADJ() : CTaxData_Form(formIdentifier) {}

CTaxData_T1ADJ::~CTaxData_T1ADJ() = default;

int CTaxData_T1ADJ::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1ADJ_tab1>(pages, this, parent);
}

int CTaxData_T1ADJ::Calculate01()
{
// The trailing comma separates the array elements when TAX_ROWS repeats the macro for rows 1 to 4.
#define ADJUSTMENT(n) Adjustment{fld_previousamt_##n, fld_diffsign_##n, fld_diffamt_##n, fld_revisedamt_##n},
    const std::array rows = { TAX_ROWS(1, 4, ADJUSTMENT) };
#undef ADJUSTMENT
    for (const Adjustment& row : rows)
        calculateChange(row);
    return 0;
}

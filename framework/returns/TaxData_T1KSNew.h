#pragma once

#include <QDate>

/// Next year's instalment schedule, which the instalment calculation writes for its host.
class TaxData_T1KSNew
{
public:
    int instalment_indicator = 0; ///< 1 when instalments are scheduled.
    double march_amount = 0;
    double june_amount = 0;
    double september_amount = 0;
    double december_amount = 0;
    QDate december_due_date;
};

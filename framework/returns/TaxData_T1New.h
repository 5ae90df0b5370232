#pragma once

/// The lines of the main return that a host hands to the instalment calculation.
class TaxData_T1New
{
public:
    // Payable
    double line_42000 = 0;
    double line_42100 = 0;
    double line_42120 = 0;
    double line_42200 = 0;
    double line_42800 = 0;
    double line_43200 = 0;

    // Tax deducted, and refundable credits
    double line_43700 = 0;
    double line_44000 = 0;
    double line_44100 = 0;
    double line_45200 = 0;
    double line_45300 = 0;
    double line_45350 = 0;
    double line_45355 = 0;
    double line_45400 = 0;
    double line_45600 = 0;
    double line_46900 = 0;
    double line_47555 = 0;
    double line_47556 = 0;
    double line_47900 = 0;
};

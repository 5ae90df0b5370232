#pragma once

#include "framework/Export.h"

#include <QString>

#include <optional>

/// No entered amount reaches this, in either direction. Below it a double holds every cent.
inline constexpr double amountLimit = 1e12;

/// a / b, or `ifZero` when b is exactly 0.
inline double div(double a, double b, double ifZero)
{
    return b == 0 ? ifZero : a / b;
}

/// The amount with that many decimals and no separators, as documents want it. This is the only place where amounts
/// are rounded: half away from zero, and for whole dollars to cents first, so that they agree with what a page shows.
CORVANE_EXPORT QString formatAmount(double amount, int decimals = 2);

/// The same with thousands separators, as a page shows it.
CORVANE_EXPORT QString displayAmount(double amount, int decimals = 2);

/// Reads an amount the way people type money: "1,234.5", "$12", "-20", "(20.00)". No text at all is 0.
/// Gives nothing for any other text, for an amount beyond the limit, and for a comma that may be meant as the decimal
/// mark, as in "12,50".
CORVANE_EXPORT std::optional<double> parseAmount(const QString& text);

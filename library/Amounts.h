#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numeric>

// The words of the paper forms. Nothing here rounds.

/// A difference below this is not a cent. Decisions on amounts allow for it; floors, minima and maxima are exact.
inline constexpr double amountTolerance = 0.009;

inline bool exceeds(double amount, double limit)
{
    return amount - limit >= amountTolerance;
}

inline bool isZero(double amount)
{
    return std::abs(amount) < amountTolerance;
}

/// "If negative, enter 0."
inline double notBelowZero(double amount)
{
    return amount < 0 ? 0 : amount;
}

inline double lesserOf(double first, double second)
{
    return std::min(first, second);
}

inline double greaterOf(double first, double second)
{
    return std::max(first, second);
}

inline double sumOf(std::initializer_list<double> amounts)
{
    return std::accumulate(amounts.begin(), amounts.end(), 0.0);
}

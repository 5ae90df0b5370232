#pragma once

#include <boost/preprocessor/arithmetic/inc.hpp>
#include <boost/preprocessor/repetition/repeat_from_to.hpp>

/// Expands ROW(first) to ROW(last), for a table of numbered rows. Rows go up to 255.
///
///     #define GIFT_FIELDS(n) TAX_FIELD(fld_donor_##n, text(80)); TAX_FIELD(fld_gift_##n, amount());
///     TAX_ROWS(1, 9, GIFT_FIELDS)
///
///     #define GIFT_ROW(n) GiftRow{fld_donor_##n, fld_gift_##n},
///     const std::array rows = { TAX_ROWS(1, 9, GIFT_ROW) };
#define TAX_ROWS(first, last, ROW) BOOST_PP_REPEAT_FROM_TO(first, BOOST_PP_INC(last), TAX_ROWS_ONE, ROW)
#define TAX_ROWS_ONE(z, n, ROW) ROW(n)

#pragma once

#include <QMap>
#include <QStringList>

/// The entered amounts that make up each total, all by field name.
using LinesOfTotals = QMap<QString, QStringList>;

/// The names of the fields of some numbered lines: lines("fld_", {100, 101}).
QStringList lines(const QString& prefix, std::initializer_list<int> numbers);

/// For a form that only adds up. Enters each of its amounts alone, and checks that it counts once in its own totals,
/// neither rounded nor floored, and changes no other field.
void checkTotals(const QString& key, const LinesOfTotals& totals);

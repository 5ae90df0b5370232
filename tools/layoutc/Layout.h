#pragma once

#include <QMap>
#include <QString>

#include <vector>

/// A page as its layout description gives it. The notation is explained in docs/layouts.md.
namespace layoutc {

/// A mistake in a description.
struct Error
{
    QString reason;
    int line = 0;
};

/// A property's value in Qt Designer's terms: an element, which holds either a text or further elements.
struct Value
{
    QString type;
    QString text;
    QMap<QString, QString> attributes = {};
    QMap<QString, QString> parts = {};
};

struct Widget
{
    QString className; ///< Empty for a spring.
    QString name;      ///< Empty for uic to choose one.
    QMap<QString, Value> properties;
    QString buttonGroup;
    QString placement;       ///< Where it stands in its cell; empty to fill it.
    bool takesSlack = false; ///< Whether it grows when it shares a cell.
    int rowSpan = 1;
};

struct Range
{
    int first = 0;
    int last = 0;
};

struct Cell
{
    int row = 0;
    Range columns;
    std::vector<Widget> widgets; ///< Side by side.

    int rowSpan() const { return widgets.front().rowSpan; }
};

struct Grid
{
    int rowCount = 0;
    std::vector<Cell> cells;
    QMap<int, int> gapHeights;    ///< By row.
    QMap<int, int> columnWidths;  ///< The least width, by column.
    QMap<int, int> columnStretch; ///< The share of spare width, by column.
};

using Page = std::vector<Grid>;

/// Throws Error.
Page parse(const QString& description);

QByteArray toDesignerFile(const Page& page, const QString& pageClass);

} // namespace layoutc

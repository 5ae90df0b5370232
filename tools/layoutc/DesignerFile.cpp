/*
 * Writes a parsed page as a Qt Designer form. Writer descends from the page through grids and
 * cells to widgets and their properties, and element() wraps each level's content in its start and
 * end tags. On the way down writeWidget() notes the classes and button groups it meets, and the
 * sections at the end of the document are written from these notes. The sets are not cleared, so a
 * Writer serves for one document.
 */
#include "tools/layoutc/Layout.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <set>

namespace layoutc {

namespace {

struct CustomWidget
{
    const char* base;
    const char* header;
};

// Base class and header of the widgets that Qt does not have. A class missing here is taken for
// one of Qt's own, so a new custom class among the kinds of cells needs an entry, or the file will
// not say where it is declared.
const QMap<QString, CustomWidget> customWidgets{
    {"CT1ComboBox", {"QComboBox", "framework/widgets/ComboBoxes.h"}},
    {"DoubleLineEdit", {"QLineEdit", "framework/widgets/DoubleLineEdit.h"}},
    {"StringLineEdit", {"QLineEdit", "framework/widgets/StringLineEdit.h"}},
    {"StyledCheckBox", {"QCheckBox", "framework/widgets/StyledCheckBox.h"}},
    {"StyledDateEdit", {"QDateTimeEdit", "framework/widgets/DateEdits.h"}},
    {"StyledDateTimeEdit", {"QDateTimeEdit", "framework/widgets/DateEdits.h"}},
    {"UnderlineLabel", {"QLabel", "framework/widgets/UnderlineLabel.h"}},
};

using Attributes = QMap<QString, QString>;

Value number(int value)
{
    return {"number", QString::number(value)};
}

/// "0,1,1" from the values of some columns.
QString listByColumn(const QMap<int, int>& values)
{
    QStringList list;
    // Columns without a value count as 0: values 1 for column 1 and 2 for column 3 give "0,1,0,2".
    // An empty map has no last key to ask for; it gives an empty text, and element() then leaves
    // the attribute out.
    for (int column = 0; !values.isEmpty() && column <= values.lastKey(); ++column)
        list << QString::number(values.value(column));
    return list.join(',');
}

class Writer
{
public:
    explicit Writer(QByteArray* output) : m_xml(output) { m_xml.setAutoFormatting(true); }

    void writeDocument(const Page& page, const QString& pageClass)
    {
        m_xml.writeStartDocument();
        element("ui", {{"version", "4.0"}}, [&] {
            m_xml.writeTextElement("class", pageClass);
            // Has to come before the two sections below, since writing the page fills the sets
            // that they list.
            element("widget", {{"class", "QWidget"}, {"name", pageClass}}, [&] { writePage(page, pageClass); });
            writeCustomWidgets();
            writeButtonGroups();
        });
        m_xml.writeEndDocument();
    }

private:
    /// Attributes that are empty are left out.
    template <class Content>
    void element(const QString& name, const Attributes& attributes, Content writeContent)
    {
        m_xml.writeStartElement(name);
        // The map is sorted by key, so attributes come out in alphabetical order and the same page
        // gives the same file.
        for (auto attribute = attributes.begin(); attribute != attributes.end(); ++attribute) {
            if (!attribute->isEmpty())
                m_xml.writeAttribute(attribute.key(), *attribute);
        }
        writeContent();
        m_xml.writeEndElement();
    }

    // The value's type becomes the name of the inner element, so a number 6 is written as a number
    // element holding 6. Button groups use the other element name, "attribute".
    void writeProperty(const QString& name, const Value& value, const char* elementName = "property")
    {
        element(elementName, {{"name", name}}, [&] {
            element(value.type, value.attributes, [&] {
                // A value has either a text or parts, such as the width and height of a size. When
                // there are parts, the text is not written.
                if (value.parts.isEmpty())
                    m_xml.writeCharacters(value.text);
                for (auto part = value.parts.begin(); part != value.parts.end(); ++part)
                    m_xml.writeTextElement(part.key(), *part);
            });
        });
    }

    void writePage(const Page& page, const QString& pageClass)
    {
        writeProperty("geometry", {"rect", {}, {}, {{"x", "0"}, {"y", "0"}, {"width", "735"}, {"height", "630"}}});
        writeProperty("windowTitle", {"string", pageClass});
        element("layout", {{"class", "QVBoxLayout"}, {"name", "verticalLayout"}}, [&] {
            for (const char* margin : {"leftMargin", "topMargin", "rightMargin", "bottomMargin"})
                writeProperty(margin, number(16));
            for (const Grid& grid : page)
                element("item", {}, [&] { writeGrid(grid); });
            // The last item takes the spare height, which keeps the grids together at the top of
            // the page.
            element("item", {}, [&] { writeSpacer("Qt::Vertical", "QSizePolicy::Expanding", 0); });
        });
    }

    void writeGrid(const Grid& grid)
    {
        const Attributes attributes{{"class", "QGridLayout"},
                                    {"columnstretch", listByColumn(grid.columnStretch)},
                                    {"columnminimumwidth", listByColumn(grid.columnWidths)}};
        element("layout", attributes, [&] {
            writeProperty("horizontalSpacing", number(6));
            writeProperty("verticalSpacing", number(3));
            for (const Cell& cell : grid.cells)
                writeCell(cell);
            // A gap is a row of its own, held open by a fixed spacer in column 0: height 10 under
            // key 4 puts a spacer 10 high in row 4.
            for (auto gap = grid.gapHeights.begin(); gap != grid.gapHeights.end(); ++gap) {
                element("item", {{"row", QString::number(gap.key())}, {"column", "0"}},
                        [&] { writeSpacer("Qt::Vertical", "QSizePolicy::Fixed", *gap); });
            }
        });
    }

    void writeCell(const Cell& cell)
    {
        // Only a single widget is aligned within its cell. A box of several gets no alignment and
        // spans the cell, so that its stretch factors have room to share out.
        const bool alone = cell.widgets.size() == 1;
        // The last column is included, so columns 1 to 3 give column 1 and a span of 3.
        const Attributes attributes{{"row", QString::number(cell.row)},
                                    {"column", QString::number(cell.columns.first)},
                                    {"rowspan", QString::number(cell.rowSpan())},
                                    {"colspan", QString::number(cell.columns.last - cell.columns.first + 1)},
                                    {"alignment", alone ? cell.widgets.front().placement : QString()}};
        element("item", attributes, [&] { alone ? writeWidget(cell.widgets.front()) : writeBox(cell.widgets); });
    }

    /// Widgets that share a cell keep to its left, unless one of them takes the slack.
    void writeBox(std::vector<Widget> widgets)
    {
        // The added widget has no class and is therefore written as a spacer. Two widgets that do
        // not grow get the stretch "0,0,1"; if the second one grows, nothing is added and it is
        // "0,1". The list is passed by value because of this addition.
        if (std::none_of(widgets.begin(), widgets.end(), [](const Widget& each) { return each.takesSlack; }))
            widgets.emplace_back().takesSlack = true;
        QStringList stretch;
        for (const Widget& widget : widgets)
            stretch << (widget.takesSlack ? "1" : "0");

        element("layout", {{"class", "QHBoxLayout"}, {"stretch", stretch.join(',')}}, [&] {
            writeProperty("spacing", number(6)); // a grid whose two spacings differ hands down none
            for (const Widget& widget : widgets)
                element("item", {}, [&] { writeWidget(widget); });
        });
    }

    void writeWidget(const Widget& widget)
    {
        // The spacer asks for no width itself; what it gets comes from the stretch of its box or
        // column.
        if (widget.className.isEmpty()) {
            writeSpacer("Qt::Horizontal", "QSizePolicy::Minimum", 0);
            return;
        }
        // Qt's own classes are noted too and are sorted out in writeCustomWidgets().
        m_classes.insert(widget.className);
        element("widget", {{"class", widget.className}, {"name", widget.name}}, [&] {
            for (auto property = widget.properties.begin(); property != widget.properties.end(); ++property)
                writeProperty(property.key(), *property);
            if (!widget.buttonGroup.isEmpty()) {
                // The widget refers to its group by name, so the group has to be noted here to be
                // declared at the end of the file. Radio buttons of one field share a name, and
                // the set keeps it once.
                m_buttonGroups.insert(widget.buttonGroup);
                writeProperty("buttonGroup", {"string", widget.buttonGroup, {{"notr", "true"}}}, "attribute");
            }
        });
    }

    // The policy works along the orientation, and the height matters to vertical spacers only; the
    // horizontal one passes 0.
    void writeSpacer(const char* orientation, const char* policy, int height)
    {
        element("spacer", {}, [&] {
            writeProperty("orientation", {"enum", orientation});
            writeProperty("sizeType", {"enum", policy});
            writeProperty("sizeHint", {"size", {}, {}, {{"width", "0"}, {"height", QString::number(height)}}});
        });
    }

    void writeCustomWidgets()
    {
        element("customwidgets", {}, [&] {
            // A set holds each class once and in order, however many widgets use it.
            for (const QString& className : m_classes) {
                if (!customWidgets.contains(className))
                    continue;
                element("customwidget", {}, [&] {
                    m_xml.writeTextElement("class", className);
                    m_xml.writeTextElement("extends", customWidgets[className].base);
                    m_xml.writeTextElement("header", customWidgets[className].header);
                });
            }
        });
    }

    void writeButtonGroups()
    {
        element("buttongroups", {}, [&] {
            // A group is declared by its name alone, as its members already point to it.
            for (const QString& group : m_buttonGroups)
                element("buttongroup", {{"name", group}}, [] {});
        });
    }

    QXmlStreamWriter m_xml;
    std::set<QString> m_classes;
    std::set<QString> m_buttonGroups;
};

} // namespace

QByteArray toDesignerFile(const Page& page, const QString& pageClass)
{
    QByteArray output;
    // The writer puts its output straight into this array, which therefore has to outlive it.
    Writer(&output).writeDocument(page, pageClass);
    return output;
}

} // namespace layoutc

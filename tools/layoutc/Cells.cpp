/*
 * Turns the tokens of one cell entry into a Widget with its class, name, properties and place in
 * the layout. parseWidget() reads the kind and the name, text or source field that the kind calls
 * for, and then applies options. The options built into kinds and styles are written in the
 * notation itself, so they pass through the same applyOptions() and applyOption() as those in the
 * description. Whatever cannot be understood ends in a thrown Error with a reason.
 */
#include "tools/layoutc/Cells.h"

#include <QRegularExpression>

namespace layoutc {

namespace {

// Decides what parseWidget() reads after the kind: a label needs a text, an editor a name, a
// button a name and perhaps a text. With Nothing the options follow at once.
enum class Content { Nothing, Label, Editor, Button };

struct Kind
{
    const char* className;
    Content content;
    const char* options; ///< What the kind stands for, in the notation itself.
};

// The options are parsed anew for each cell, so a mistake in one of them shows only when a
// description uses that kind. The empty class of a spring makes the writer put a spacer in place
// of a widget.
const QMap<QString, Kind> kinds{
    {"text", {"QLabel", Content::Label, ""}},
    {"title", {"QLabel", Content::Label, "bold size=12"}},
    {"heading", {"QLabel", Content::Label, "bold size=10"}},
    {"subheading", {"QLabel", Content::Label, "bold size=8"}},
    {"sign", {"QLabel", Content::Label, "right"}},
    {"code",
     {"QLabel", Content::Label, R"(right place=right .margin=2 .styleSheet="background: black; color: white")"}},
    {"header", {"QLabel", Content::Label, "boxed center place=fill"}},
    {"underlined", {"UnderlineLabel", Content::Label, "grow"}},
    {"amount", {"DoubleLineEdit", Content::Editor, ""}},
    {"count", {"DoubleLineEdit", Content::Editor, ".format=0"}},
    {"copy", {"DoubleLineEdit", Content::Editor, "disabled"}},
    {"string", {"StringLineEdit", Content::Editor, "grow"}},
    {"date", {"StyledDateEdit", Content::Editor, "place=left"}},
    {"datetime", {"StyledDateTimeEdit", Content::Editor, "place=left"}},
    {"provinces", {"CT1ComboBox", Content::Editor, ".table=CT1ComboBox::Provinces"}},
    {"currencies", {"CT1ComboBox", Content::Editor, ".table=CT1ComboBox::Currencies"}},
    {"check", {"StyledCheckBox", Content::Button, "place=left"}},
    {"radio", {"QRadioButton", Content::Button, "place=left .focusPolicy=Qt::StrongFocus"}},
    {"button", {"QPushButton", Content::Button, "place=left"}},
    {"line", {"Line", Content::Nothing, ".orientation=Qt::Horizontal"}},
    {"spring", {"", Content::Nothing, "grow"}},
};

/// Options that stand for others.
const QMap<QString, const char*> styles{
    {"readonly", ".readOnly=true"},
    {"disabled", ".enabled=false"},
    {"wrap", ".wordWrap=true grow"},
    {"right", ".alignment=Qt::AlignRight|Qt::AlignVCenter"},
    {"center", ".alignment=Qt::AlignCenter"},
    {"rich", ".textFormat=Qt::RichText"},
    {"boxed", ".frameShape=QFrame::Box .margin=1 place=left"},
};

const QMap<QString, QString> propertyOfOption{{"max", "maxLength"}, {"mask", "inputMask"}, {"tip", "toolTip"}};

// The empty alignment of "fill" is left out of the file, so the widget takes up its whole cell.
const QMap<QString, QString> placements{
    {"left", "Qt::AlignLeft|Qt::AlignVCenter"},
    {"center", "Qt::AlignCenter"},
    {"right", "Qt::AlignRight|Qt::AlignVCenter"},
    {"top", "Qt::AlignTop"},
    {"bottom", "Qt::AlignBottom"},
    {"fill", ""},
};

Value untranslated(const QString& text)
{
    // The attribute tells Qt's tools to keep this text out of translation, as style sheets and
    // field names must stay as they are.
    return {"string", text, {{"notr", "true"}}};
}

Value toValue(const Token& token)
{
    static const QRegularExpression size(R"(^(\d+)x(\d+)$)");
    // Quoted texts are dealt with first, so "true" or "20x30" in quotes remains a string.
    if (token.quoted)
        return token.key == ".styleSheet" ? untranslated(token.text) : Value{"string", token.text};
    if (token.text == "true" || token.text == "false")
        return {"bool", token.text};
    // A bar joins several flags into a set: Qt::AlignRight|Qt::AlignVCenter is a set,
    // Qt::AlignCenter alone an enum.
    if (token.text.contains("::"))
        return {token.text.contains('|') ? "set" : "enum", token.text};
    // 20x30 becomes a width of 20 and a height of 30, kept as parts instead of text.
    if (const auto match = size.match(token.text); match.hasMatch())
        return {"size", {}, {}, {{"width", match.captured(1)}, {"height", match.captured(2)}}};
    return {"number", QString::number(toNumber(token.text))};
}

void setFont(Widget& widget, const char* part, const QString& text)
{
    // The first use creates the font and later ones add to it, so "bold size=12" ends as one font
    // with both parts.
    Value& font = widget.properties["font"];
    font.type = "font";
    font.parts[part] = text;
}

void setWidth(Widget& widget, int width)
{
    const QString pixels = QString::number(width);
    // Equal smallest and largest widths fix the width, while the height may run from 0 up to Qt's
    // limit for widgets.
    widget.properties["minimumSize"] = {"size", {}, {}, {{"width", pixels}, {"height", "0"}}};
    widget.properties["maximumSize"] = {"size", {}, {}, {{"width", pixels}, {"height", "16777215"}}};
    widget.takesSlack = false;
    // An empty placement stands both for none and for "fill", so "place=fill width=80" ends at the
    // left, but "width=80 place=fill" fills the cell.
    if (widget.placement.isEmpty())
        widget.placement = placements["left"];
}

// Declared ahead because a style is itself a string of options, which applyOption() passes back to
// applyOptions().
void applyOptions(Widget& widget, Tokens& tokens);

void applyOptions(Widget& widget, const char* options)
{
    Tokens tokens(options);
    applyOptions(widget, tokens);
}

void applyOption(Widget& widget, const Token& option)
{
    // The order of the branches matters little, but the last one also catches known keys with bad
    // values: rows=0 or a place that is not listed is reported as an unknown option. Names that
    // start with a dot are passed on as properties without a check.
    if (option.isWord() && styles.contains(option.text))
        applyOptions(widget, styles[option.text]);
    else if (option.isWord() && (option.text == "bold" || option.text == "italic"))
        setFont(widget, qPrintable(option.text), "true");
    else if (option.isWord() && option.text == "grow")
        widget.takesSlack = true;
    else if (option.key.startsWith('.'))
        widget.properties[option.key.mid(1)] = toValue(option);
    else if (propertyOfOption.contains(option.key))
        widget.properties[propertyOfOption[option.key]] = toValue(option);
    else if (option.key == "size")
        setFont(widget, "pointsize", QString::number(toNumber(option.text)));
    else if (option.key == "width")
        setWidth(widget, toNumber(option.text));
    else if (option.key == "rows" && toNumber(option.text) > 0)
        widget.rowSpan = toNumber(option.text);
    else if (option.key == "place" && placements.contains(option.text))
        widget.placement = placements[option.text];
    else if (option.key == "name")
        widget.name = option.text;
    else
        throw Error{"unknown option " + (option.key.isEmpty() ? option.text : option.key + '=' + option.text)};
}

void applyOptions(Widget& widget, Tokens& tokens)
{
    // Stops before the separator and leaves it to the caller, who needs it to see what follows.
    while (!tokens.atEnd() && !tokens.nextIs("|") && !tokens.nextIs("+"))
        applyOption(widget, tokens.take("an option"));
}

/// fld_answer_1 is button 1 of the group fld_answer.
QString groupOf(const QString& radioButton)
{
    // The last number counts: fld_a_1_2 belongs to the group fld_a_1, while fld_a has no number
    // and is refused.
    static const QRegularExpression pattern(R"(^(.+)_\d+$)");
    const auto match = pattern.match(radioButton);
    if (!match.hasMatch())
        throw Error{"the radio button " + radioButton + " is not named after its field and its number"};
    return match.captured(1);
}

} // namespace

Widget parseWidget(Tokens& tokens)
{
    const QString kindName = tokens.takeWord("a kind of cell");
    if (!kinds.contains(kindName))
        throw Error{"unknown kind of cell " + kindName};
    const Kind kind = kinds[kindName];

    Widget widget;
    widget.className = kind.className;
    if (kind.content == Content::Editor || kind.content == Content::Button)
        widget.name = tokens.takeWord("a name");
    if (kind.content == Content::Label) {
        const QString text = tokens.takeText();
        widget.properties["text"] = {"string", text};
        // A label guesses from its text whether it is rich, and "<b>" would vanish as a tag. The
        // option "rich" is applied later and still wins.
        if (text.contains('<'))
            applyOptions(widget, ".textFormat=Qt::PlainText");
    }
    if (kind.content == Content::Button && tokens.nextIsText()) // a single "&" would mark a shortcut
        widget.properties["text"] = {"string", tokens.takeText().replace("&", "&&")};
    if (kindName == "radio")
        widget.buttonGroup = groupOf(widget.name);
    if (kindName == "copy") {
        // In "copy fld_b of fld_a" the widget is named fld_b and fld_a goes into its copyOf
        // property.
        if (!tokens.skip("of"))
            throw Error{"a copy says which field it shows: copy NAME of FIELD"};
        widget.properties["copyOf"] = untranslated(tokens.takeWord("a field"));
    }

    // The kind's options go first so that those of the cell override them: a heading with size=12
    // gets 10 and then 12.
    applyOptions(widget, kind.options);
    applyOptions(widget, tokens);
    return widget;
}

} // namespace layoutc

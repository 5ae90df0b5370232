/*
 * Draws the label as usual, then a see-through one-pixel line in the text's colour along its
 * bottom edge.
 */
#include "framework/widgets/UnderlineLabel.h"

#include <QPainter>

UnderlineLabel::UnderlineLabel(QWidget* parent) : QLabel(parent) {}

void UnderlineLabel::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QColor colour = palette().color(QPalette::WindowText);
    colour.setAlpha(70);
    QPainter(this).fillRect(0, height() - 1, width(), 1, colour);
}

/*
 * Sets the look in which the pages are drawn, opens a form's pages and works out their size.
 */
#include "host/core/Paper.h"

#include <QApplication>
#include <QLayout>

#include <algorithm>

void usePaperLook()
{
    // Comes first, since a new style can bring its own palette, which is the one changed below.
    QApplication::setStyle("Fusion");
    QApplication::setFont(QFont("Liberation Sans", 9));

    // A choice that only the host can make still has to be read.
    QPalette colours = QApplication::palette();
    QColor dimmed = colours.color(QPalette::Active, QPalette::WindowText);
    dimmed.setAlpha(150);
    colours.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    QApplication::setPalette(colours);
}

std::vector<BaseTaxPage*> openPages(CTaxData_Form& form, QWidget& parent)
{
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &parent);
    for (BaseTaxPage* page : pages) {
        page->AssociateFormData();
        page->GetDataFromDoc();
    }
    return {pages.begin(), pages.end()};
}

QSize paperSize(QWidget& page)
{
    constexpr int usualWidth = 900;
    // Applies style and font first, as the size hints depend on them.
    page.ensurePolished();
    const QSize least = page.minimumSizeHint();
    // A page that needs 1040 gets 1040; one that needs 700 gets 900.
    const int width = std::max(usualWidth, least.width());
    return {width, page.hasHeightForWidth() ? page.heightForWidth(width) : page.sizeHint().height()};
}

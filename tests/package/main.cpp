/*
 * Uses the library as a separate program would, through its headers in angle brackets. It
 * calculates a form, shows it on its pages and sets up a layout class on a plain widget. The exit
 * status is 0 only if both give the expected result.
 */
#include <forms/RC71/CTaxData_RC71.h>
#include <forms/RC71/ui_TaxForm_RC71_tab1.h>
#include <framework/pages/BaseTaxPage.h>
#include <library/Dalvenn.h>

#include <QApplication>
#include <QLineEdit>

int main(int argc, char* argv[])
{
    const QApplication application(argc, argv);
    const Dalvenn library;

    CTaxData_RC71 form;
    form.fld_6505_orig = 1000;
    form.Calculate01();

    // Made after the form and so destroyed before it, which means the pages inside never outlive
    // the data they show.
    QWidget window;
    std::list<BaseTaxPage*> pages;
    form.getUIPages(pages, &window);
    // The page has to be tied to its form before it can fetch the calculated amounts.
    pages.front()->AssociateFormData();
    pages.front()->GetDataFromDoc();
    window.show();

    // A page's layout class lays out a widget of one's own.
    QWidget own;
    Ui_TaxForm_RC71_tab1 layout;
    layout.setupUi(&own);
    const bool laidOut = layout.fld_6507 != nullptr && own.findChild<QLineEdit*>("fld_6507") == layout.fld_6507;

    return window.findChild<QLineEdit*>("fld_6507")->text() == "920.00" && laidOut ? 0 : 1;
}

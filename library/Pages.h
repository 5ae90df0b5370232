#pragma once

#include "framework/pages/BaseTaxPage.h"
#include "library/Export.h"

#include <memory>

/// Declares a page that has nothing but bound widgets. DEFINE_TAX_PAGE defines it, in a source that includes the
/// page's generated "ui_" header.
// clang-format off
#define DECLARE_TAX_PAGE(Page)                                        \
    class Ui_##Page;                                                  \
    class DALVENN_EXPORT Page : public BaseTaxPage                    \
    {                                                                 \
        Q_OBJECT                                                      \
                                                                      \
    public:                                                           \
        Page(int pageNumber, CTaxData_Form* form, QWidget* parent);   \
        Page(const char* name, CTaxData_Form* form, QWidget* parent); \
        ~Page() override;                                             \
                                                                      \
        void AssociateFormData() override;                            \
                                                                      \
    private:                                                          \
        std::unique_ptr<Ui_##Page> ui;                                \
    };

#define DEFINE_TAX_PAGE(Page, Form)                                         \
    Page::Page(int pageNumber, CTaxData_Form* form, QWidget* parent)        \
        : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_##Page>(this)) {} \
    Page::Page(const char* name, CTaxData_Form* form, QWidget* parent)      \
        : BaseTaxPage(name, form, parent), ui(layOut<Ui_##Page>(this)) {}   \
    Page::~Page() = default;                                                \
    void Page::AssociateFormData() { bindAs<Form>(); }
// clang-format on

/// Builds a page's widgets with its generated layout class.
template <class Layout>
std::unique_ptr<Layout> layOut(QWidget* page)
{
    auto layout = std::make_unique<Layout>();
    layout->setupUi(page);
    return layout;
}

/// The body of getUIPages(): appends one page of each class, numbered from 1.
template <class... Pages>
int appendPages(std::list<BaseTaxPage*>& pages, CTaxData_Form* form, QWidget* parent)
{
    int pageNumber = 0;
    (pages.push_back(new Pages(++pageNumber, form, parent)), ...);
    return 1;
}

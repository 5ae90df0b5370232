#pragma once

#include "framework/pages/BaseTaxPage.h"

/// Gives the application the style and the font that the pages are laid out for.
void usePaperLook();

/// The form's pages, bound and showing its values. They are children of `parent`.
std::vector<BaseTaxPage*> openPages(CTaxData_Form& form, QWidget& parent);

/// The size at which a page shows whole and reads well.
QSize paperSize(QWidget& page);

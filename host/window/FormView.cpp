/*
 * Shows one form and keeps its pages, the host's values, the messages and the filing output in
 * step with the driver's data. An edit reaches takeEdit, which recalculates, rebuilds the form's
 * pages if an input that they read only at binding has changed, reloads the pages and starts a
 * timer, after which showOutput fills the panes. The place of a page in m_pages matters: the
 * form's pages stand in tab order, with the host values page behind them. The constructor
 * therefore makes the pages before the host values pane.
 */
#include "host/window/FormView.h"

#include "framework/pages/Events.h"
#include "framework/widgets/FieldLineEdit.h"
#include "host/core/Failure.h"
#include "host/core/FormDriver.h"
#include "host/core/Paper.h"
#include "host/window/HostValuesPage.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

namespace {

QScrollArea* scrolling(QWidget* content)
{
    auto* area = new QScrollArea;
    area->setFrameShape(QFrame::NoFrame);
    // Leaves the area itself out of the Tab order, so that Tab goes from editor to editor.
    area->setFocusPolicy(Qt::ClickFocus);
    area->setWidgetResizable(true);
    area->setWidget(content);
    return area;
}

/// One element on each line. An empty element stays in one piece.
QString readable(QString markup)
{
    // Breaks after a closing tag or ?> that is followed by any tag, and after another tag only if
    // an opening one follows. So <a><b>1</b><c></c></a> becomes four lines: <a>, <b>1</b>, <c></c>
    // and </a>.
    static const QRegularExpression betweenElements(R"((</[^>]*>|\?>)\s*(?=<)|(>)\s*(?=<[^/]))");
    return markup.replace(betweenElements, "\\1\\2\n");
}

QString filingOutput(FormDriver& driver)
{
    // A Failure from either kind of output becomes the text of the pane instead of escaping from
    // showOutput.
    try {
        return readable(driver.xml().value_or(driver.efile()));
    } catch (const Failure& failure) {
        return failure.message();
    }
}

} // namespace

FormView::FormView(FormDriver& driver, QWidget* parent) : QWidget(parent), m_driver(driver)
{
    // Comes before the pages are made, so that they and the first showOutput find calculated
    // amounts.
    m_driver.calculate();

    auto* sheets = new QSplitter(Qt::Vertical);
    sheets->addWidget(makePages());
    auto* panes = new QSplitter(Qt::Horizontal, sheets);
    panes->addWidget(makeHostValuesPane());
    panes->addWidget(makeOutputPane());
    panes->setSizes({450, 550});
    sheets->setStretchFactor(0, 1);
    sheets->setSizes({660, 200});

    setLayout(new QVBoxLayout);
    layout()->setContentsMargins({});
    layout()->addWidget(sheets);

    // With no interval set, the timer fires once when control is back in the event loop, so
    // several starts during one edit lead to a single showOutput.
    m_outputTimer.setSingleShot(true);
    connect(&m_outputTimer, &QTimer::timeout, this, &FormView::showOutput);
    // The filing output is made only while its tab is in front, so turning to that tab has to
    // bring it up to date.
    connect(m_outputTabs, &QTabWidget::currentChanged, this, &FormView::showOutput);
    showOutput();
}

FormView::~FormView()
{
    // ~QWidget takes the focus away, which can finish one last edit.
    for (const BaseTaxPage* page : m_pages)
        page->disconnect(this);
    // These tabs, too, are deleted by ~QWidget, when the members that showOutput uses are already
    // gone.
    m_outputTabs->disconnect(this);
}

QWidget* FormView::makePages()
{
    m_pageTabs = new QTabWidget;
    m_pageTabs->setObjectName("pages");
    showPages();
    return m_pageTabs;
}

/// Builds the form's pages, each in place of the one that its tab shows, if any.
void FormView::showPages()
{
    m_pagesBoundWith = inputsReadAtBinding();
    int index = 0;
    for (BaseTaxPage* page : openPages(m_driver.data(), *this)) {
        // In a wide window, a line's amount would stand too far from its text.
        constexpr int slack = 200;
        page->setMaximumWidth(paperSize(*page).width() + slack);
        // On the first call there is no such tab, widget() returns null and a tab is added. Later
        // the new page goes into the scroll area that is already there, which leaves the chosen
        // tab in front.
        if (auto* area = qobject_cast<QScrollArea*>(m_pageTabs->widget(index++))) {
            // Read before the swap, because the area does not keep its position for a new page.
            const QPoint scrolled(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value());
            area->takeWidget()->deleteLater(); // whatever the old page is part of finishes first
            area->setWidget(page);
            area->horizontalScrollBar()->setValue(scrolled.x());
            area->verticalScrollBar()->setValue(scrolled.y());
        } else {
            m_pageTabs->addTab(scrolling(page), tr("Page %1").arg(page->pageNumber()));
        }
        follow(page);
    }
}

/// Builds the pages afresh, so that they read again what they read only when they are bound. Nothing is lost: the
/// edit in progress is stored first, an entry that could not be stored is put into the new page, and the same page
/// stays in front, scrolled as it was.
void FormView::rebuildPages()
{
    m_pagesBoundWith = inputsReadAtBinding(); // first, as storing the edit in progress is another edit
    // If this stores something, takeEdit can run again inside this call. It then finds the inputs
    // already recorded and does not start a second rebuild, unless the stored edit has changed one
    // of them.
    commit();
    BaseTaxPage* hostValues = m_pages.back();
    std::map<QString, QString> refused; // by the name of the editor, or for a date's entry that of the date editor
    const auto nameOf = [](const FieldLineEdit* entry) {
        return entry->objectName().isEmpty() ? entry->parent()->objectName() : entry->objectName();
    };
    // m_pages is emptied first, because showPages appends the new pages to it through follow. The
    // host values page is passed over: it is not built again and keeps its connections.
    for (BaseTaxPage* page : std::exchange(m_pages, {})) {
        if (page == hostValues)
            continue;
        page->disconnect(this);
        for (const FieldLineEdit* entry : page->refusedEntries())
            refused.emplace(nameOf(entry), entry->text());
    }
    // Entries without a name of their own or of their parent share the empty key. Left in, their
    // text would go into any nameless editor of the new pages.
    refused.erase(QString());

    showPages();
    // Copied before the host values page goes back to the end, so the loop below searches only the
    // new pages. It also keeps its own list if an entry that is put back leads to another edit.
    const std::vector<BaseTaxPage*> pages = m_pages;
    m_pages.push_back(hostValues);
    for (const BaseTaxPage* page : pages) {
        for (FieldLineEdit* entry : page->findChildren<FieldLineEdit*>()) {
            if (const auto found = refused.find(nameOf(entry)); found != refused.end())
                entry->enter(found->second);
        }
    }
}

QVariantList FormView::inputsReadAtBinding() const
{
    // Kept in the order of hostValues(), since takeEdit compares two such lists position by
    // position.
    QVariantList values;
    for (const HostValue& value : m_driver.hostValues()) {
        if (value.readAtBinding)
            values << value.field->toVariant();
    }
    return values;
}

QWidget* FormView::makeHostValuesPane()
{
    auto* page = new HostValuesPage(m_driver, this);
    // The editors are bound, then filled, and only then does follow connect the page, so filling
    // them cannot reach takeEdit while the constructor is still at work.
    page->AssociateFormData();
    page->GetDataFromDoc();
    follow(page);

    QScrollArea* area = scrolling(page);
    // Leaves room for the vertical scroll bar, which would otherwise cover part of the page's
    // minimum width.
    area->setMinimumWidth(page->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    auto* pane = new QTabWidget;
    pane->addTab(area, tr("From the return"));
    return pane;
}

QWidget* FormView::makeOutputPane()
{
    m_messages = new QListWidget;
    m_messages->setObjectName("messages");
    m_messages->setWordWrap(true);

    m_filing = new QPlainTextEdit;
    m_filing->setObjectName("filing");
    m_filing->setReadOnly(true);
    m_filing->setPlaceholderText(tr("This form files nothing."));

    m_outputTabs = new QTabWidget;
    m_outputTabs->setObjectName("output");
    // The title stays empty until showOutput writes it with the number of messages.
    m_outputTabs->addTab(m_messages, {});
    m_outputTabs->addTab(m_filing, tr("Filing output"));
    return m_outputTabs;
}

void FormView::follow(BaseTaxPage* page)
{
    m_pages.push_back(page);
    page->setEventReceiver(this);
    connect(page, &BaseTaxPage::edited, this, &FormView::takeEdit);
    // A refused entry has not been stored, so there is nothing to recalculate and only the panes
    // need a refresh.
    connect(page, &BaseTaxPage::refusedEntriesChanged, this, [this] { m_outputTimer.start(); });
}

void FormView::takeEdit()
{
    m_driver.calculate();
    if (inputsReadAtBinding() != m_pagesBoundWith)
        rebuildPages();
    for (BaseTaxPage* page : m_pages)
        page->GetDataFromDoc();
    m_outputTimer.start();
    emit edited();
}

void FormView::showOutput()
{
    QStringList messages;
    // Refused entries come before the driver's messages, and the tab counts both: one refused
    // entry and two messages from the driver give "Messages (3)".
    for (const FieldLineEdit* editor : refusedEntries())
        messages << editor->problem();
    messages << m_driver.messages();
    m_messages->clear();
    m_messages->addItems(messages);
    m_outputTabs->setTabText(m_outputTabs->indexOf(m_messages), tr("Messages (%1)").arg(messages.size()));

    if (m_outputTabs->currentWidget() == m_filing) {
        // Setting the text scrolls back to the top, so the position is restored for a user who
        // edits while reading further down.
        const int position = m_filing->verticalScrollBar()->value();
        m_filing->setPlainText(filingOutput(m_driver));
        m_filing->verticalScrollBar()->setValue(position);
    }
}

void FormView::commit()
{
    for (BaseTaxPage* page : m_pages)
        page->PutDataToDoc();
}

QList<FieldLineEdit*> FormView::refusedEntries() const
{
    QList<FieldLineEdit*> editors;
    for (const BaseTaxPage* page : m_pages)
        editors << page->refusedEntries();
    return editors;
}

void FormView::reveal(QWidget* editor)
{
    for (QScrollArea* area : findChildren<QScrollArea*>()) {
        if (!area->isAncestorOf(editor))
            continue;
        // The host values have a scroll area as well, but outside the page tabs, so for them no
        // tab is turned.
        if (m_pageTabs->isAncestorOf(area))
            m_pageTabs->setCurrentWidget(area);
        area->ensureWidgetVisible(editor);
    }
    editor->setFocus(Qt::TabFocusReason);
}

void FormView::focusPage()
{
    // The tab index is also the place in m_pages, as showPages fills both in the same order and
    // the host values come after.
    focusWithin(m_pages.at(size_t(m_pageTabs->currentIndex())));
}

void FormView::focusHostValues()
{
    focusWithin(m_pages.back());
}

void FormView::turnPage(int step)
{
    // Stops at either end: with three pages, a step of 1 from index 2 gives 3, which is brought
    // back to 2.
    m_pageTabs->setCurrentIndex(std::clamp(m_pageTabs->currentIndex() + step, 0, m_pageTabs->count() - 1));
    focusPage();
}

/// Goes back to where the user left the page, or else to its first editor.
void FormView::focusWithin(QWidget* page)
{
    QList<QWidget*> candidates = page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    // The child that last had the focus goes first but must pass the same test. If it has been
    // disabled since, the first usable direct child is taken.
    if (page->focusWidget())
        candidates.prepend(page->focusWidget());
    const auto editor = std::find_if(candidates.begin(), candidates.end(), [](const QWidget* each) {
        return each->isEnabled() && (each->focusPolicy() & Qt::TabFocus) != 0;
    });
    if (editor != candidates.end())
        reveal(*editor);
}

void FormView::customEvent(QEvent* event)
{
    const auto* request = dynamic_cast<HostEvent*>(event);
    // Other custom events give a null request and are ignored. A request leads to a recalculation
    // only if the driver answers it with true.
    if (request && m_driver.respond(*request, window()))
        takeEdit();
}

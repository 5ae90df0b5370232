/*
 * Ties one taxpayer's file to the window. Choosing a form in the list runs showCurrentForm, which
 * makes its FormView on first use and keeps it in m_views. The views refer to forms inside m_file,
 * so closeViews must run before the file is replaced, rolled over or destroyed. The menu's Open
 * and New Year, and closing the window, first pass mayLeaveFile, which stores edits in progress
 * and asks about unsaved changes. Saving goes through commitEdits and saveTo, and showFile then
 * brings the title, the list and the current form up to date.
 */
#include "host/window/MainWindow.h"

#include "framework/widgets/FieldLineEdit.h"
#include "host/core/Failure.h"
#include "host/window/FormView.h"
#include "host/window/PreferencesDialog.h"

#include <QCloseEvent>
#include <QCollator>
#include <QFileDialog>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>

namespace {

constexpr int keyRole = Qt::UserRole;

QString fileFilter()
{
    return MainWindow::tr("Dalvenn files (*.dalvenn);;All files (*)");
}

/// By number, the way people count: T657 before T1013.
std::vector<const CatalogueEntry*> formsInListOrder()
{
    std::vector<const CatalogueEntry*> entries;
    // The pointers are used after this loop, so catalogue() has to return an object that lasts.
    for (const auto& [key, entry] : catalogue())
        entries.push_back(&entry);
    QCollator collator{QLocale(QLocale::English, QLocale::Canada)};
    collator.setNumericMode(true);
    std::sort(entries.begin(), entries.end(),
              [&](const auto* first, const auto* second) { return collator(first->number, second->number); });
    return entries;
}

} // namespace

MainWindow::MainWindow() : m_formList(new QListWidget), m_stack(new QStackedWidget)
{
    auto* splitter = new QSplitter;
    splitter->addWidget(m_formList);
    splitter->addWidget(m_stack);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 1120});
    setCentralWidget(splitter);
    statusBar();
    resize(QSize(1380, 940).boundedTo(screen()->availableSize()));

    makeMenus();
    makeFormList();
    // Comes after makeFormList, because showCurrentForm needs a current row.
    showFile({}, false);
}

MainWindow::~MainWindow()
{
    closeViews(); // before the forms that they show
}

void MainWindow::makeMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&Open..."), this, &MainWindow::chooseAndOpen, QKeySequence::Open);
    file->addAction(tr("&Save"), this, &MainWindow::save, QKeySequence::Save);
    file->addAction(tr("Save &As..."), this, &MainWindow::saveAs, QKeySequence("Ctrl+Shift+S"));
    file->addSeparator();
    file->addAction(tr("&New Year"), this, &MainWindow::startNewYear, QKeySequence::New);
    file->addSeparator();
    file->addAction(tr("&Preferences..."), this, [this] { PreferencesDialog(this).exec(); });
    file->addSeparator();
    file->addAction(tr("&Quit"), this, &QWidget::close, QKeySequence("Ctrl+Q"));

    // A page can have hundreds of editors, too many to leave with the Tab key.
    const auto view = [this] { return static_cast<FormView*>(m_stack->currentWidget()); };
    QMenu* go = menuBar()->addMenu(tr("&Go"));
    go->addAction(
        tr("List of &Forms"), this, [this] { m_formList->setFocus(); }, QKeySequence("Ctrl+1"));
    // The lambda looks up the current view when the action is triggered, as the stack is still
    // empty while the menus are made.
    go->addAction(
        tr("&Page"), this, [view] { view()->focusPage(); }, QKeySequence("Ctrl+2"));
    go->addAction(
        tr("Values From the &Return"), this, [view] { view()->focusHostValues(); }, QKeySequence("Ctrl+3"));
    go->addSeparator();
    go->addAction(
        tr("&Next Page"), this, [view] { view()->turnPage(1); }, QKeySequence("Ctrl+PgDown"));
    go->addAction(
        tr("Pre&vious Page"), this, [view] { view()->turnPage(-1); }, QKeySequence("Ctrl+PgUp"));
}

void MainWindow::makeFormList()
{
    m_formList->setObjectName("forms");
    m_formList->setSpacing(2);
    m_formList->setAlternatingRowColors(true);
    m_formList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const CatalogueEntry* entry : formsInListOrder()) {
        auto* item = new QListWidgetItem(entry->number + QChar(QChar::LineSeparator) + entry->title, m_formList);
        item->setData(keyRole, entry->key);
    }
    // Set before the signal is connected, so that the first view is made by showFile and not from
    // here.
    m_formList->setCurrentRow(0);
    connect(m_formList, &QListWidget::currentRowChanged, this, &MainWindow::showCurrentForm);
}

FormView* MainWindow::showForm(const QString& key)
{
    for (int row = 0; row < m_formList->count(); ++row) {
        if (m_formList->item(row)->data(keyRole) == key)
            m_formList->setCurrentRow(row);
    }
    // The view exists by now: a change of row has run showCurrentForm, and a row that was already
    // current got its view from showFile. A key that is not in the list makes at() throw.
    return m_views.at(key);
}

void MainWindow::showCurrentForm()
{
    const QString key = m_formList->currentItem()->data(keyRole).toString();
    // A key without a view gets a null pointer in the map, and the reference lets the new view be
    // stored in its place.
    FormView*& view = m_views[key];
    if (!view) {
        view = new FormView(m_file.form(key));
        m_stack->addWidget(view);
        connect(view, &FormView::edited, this, [this, key] {
            // Looking at a form does not put it in use. Its first edit does, and the list then
            // shows it in bold.
            if (!m_file.isInUse(key)) {
                m_file.use(key);
                markFormsInUse();
            }
            setWindowModified(true);
        });
    }
    m_stack->setCurrentWidget(view);
}

void MainWindow::closeViews()
{
    // Takes the focus from an editor while its view is still whole, so that an edit in progress
    // can finish there.
    m_formList->setFocus();
    // m_views is emptied before the first delete, so nothing that runs during the deletions can
    // find a deleted view in it.
    for (const auto& [key, view] : std::exchange(m_views, {}))
        delete view;
}

void MainWindow::showFile(const QString& path, bool modified)
{
    m_path = path;
    // Qt shows its sign for unsaved changes in place of [*] while the window is marked as
    // modified.
    setWindowTitle(tr("%1[*] - Dalvenn").arg(path.isEmpty() ? tr("Untitled") : QFileInfo(path).fileName()));
    setWindowModified(modified);
    markFormsInUse();
    // After closeViews this makes a new view of the current form. After a save the view is still
    // there and stays in front.
    showCurrentForm();
}

void MainWindow::markFormsInUse()
{
    for (int row = 0; row < m_formList->count(); ++row) {
        QListWidgetItem* item = m_formList->item(row);
        QFont font = item->font();
        font.setBold(m_file.isInUse(item->data(keyRole).toString()));
        item->setFont(font);
    }
}

void MainWindow::chooseAndOpen()
{
    if (!mayLeaveFile())
        return;
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), QFileInfo(m_path).path(), fileFilter());
    if (!path.isEmpty())
        open(path);
}

bool MainWindow::open(const QString& path)
{
    try {
        // Loaded into a local object first: if this throws, neither the views nor m_file have been
        // touched.
        TaxFile loaded = TaxFile::load(path);
        closeViews();
        m_file = std::move(loaded);
    } catch (const Failure& failure) {
        report(failure.message());
        return false;
    }
    // The file now open does not come from New Year, so saveTo has no last year's file to protect.
    m_lastYearsPath.clear();
    showFile(path, false);

    const QStringList inUse = m_file.formsInUse();
    // The current form stays if the file uses it or uses none at all. Otherwise the first form in
    // use is shown.
    if (!inUse.isEmpty() && !inUse.contains(m_formList->currentItem()->data(keyRole).toString()))
        showForm(inUse.first());
    return true;
}

bool MainWindow::save()
{
    if (m_path.isEmpty())
        return saveAs();
    // A refused entry stops the save before anything is written.
    return commitEdits() && saveTo(m_path);
}

bool MainWindow::saveAs()
{
    if (!commitEdits())
        return false;
    // After New Year there is no path yet, so the dialog starts in the folder of last year's file.
    QFileDialog dialog(this, tr("Save As"), m_path.isEmpty() ? QFileInfo(m_lastYearsPath).path() : m_path,
                       fileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("dalvenn");
    return dialog.exec() == QDialog::Accepted && saveTo(dialog.selectedFiles().value(0));
}

bool MainWindow::saveTo(const QString& path)
{
    // Compares files and not text, so a relative path to last year's file is recognized too. A
    // successful save keeps m_lastYearsPath, so a later Save As is held to the same rule.
    if (!m_lastYearsPath.isEmpty() && QFileInfo::exists(path) && QFileInfo(path) == QFileInfo(m_lastYearsPath)) {
        report(tr("%1 is last year's file. Save the new year under another name.").arg(path));
        return false;
    }
    try {
        m_file.save(path);
    } catch (const Failure& failure) {
        report(failure.message());
        return false;
    }
    showFile(path, false);
    constexpr int milliseconds = 4000;
    statusBar()->showMessage(tr("Saved %1").arg(path), milliseconds);
    return true;
}

void MainWindow::startNewYear()
{
    if (!mayLeaveFile())
        return;
    // Changes that the user discarded must not come back in the balances that are carried forward.
    if (isWindowModified() && !m_path.isEmpty() && !open(QString(m_path)))
        return;
    closeViews();
    m_file.startNewYear();
    // Calculated after the rollover, so that the results follow from the balances carried forward.
    for (const QString& key : m_file.formsInUse())
        m_file.form(key).calculate();
    // If New Year is chosen twice without a save, m_path is empty the second time and the file on
    // disk remains the protected one.
    if (!m_path.isEmpty())
        m_lastYearsPath = m_path;
    // With a form in use, the new year counts as modified from the start, because it has not been
    // saved anywhere.
    showFile({}, !m_file.formsInUse().isEmpty());
    statusBar()->showMessage(tr("The forms are rolled over to a new year, in a file of its own."));
}

/// False, after showing it to the user, if an entry cannot be stored.
bool MainWindow::commitEdits()
{
    for (const auto& [key, view] : m_views) {
        view->commit();
        // value(0) gives null for an empty list, so the branch is taken only if this view holds a
        // refused entry.
        if (FieldLineEdit* editor = view->refusedEntries().value(0)) {
            showForm(key)->reveal(editor);
            report(editor->problem() + ' ' + tr("Correct it, or press Escape to take it back."));
            return false;
        }
    }
    return true;
}

bool MainWindow::mayLeaveFile()
{
    bool hasRefusedEntry = false;
    for (const auto& [key, view] : m_views) {
        // Goes through all views even after a refused entry is found, because storing an edit can
        // mark the window as modified, which is tested next.
        view->commit();
        hasRefusedEntry = hasRefusedEntry || !view->refusedEntries().isEmpty();
    }
    // A refused entry never reached the file and need not have marked the window, yet leaving
    // would lose it, so it counts as a change.
    if (!isWindowModified() && !hasRefusedEntry)
        return true;

    const auto answer =
        QMessageBox::warning(this, tr("Unsaved Changes"), tr("Do you want to save your changes first?"),
                             QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    // Cancel gives false, and so does a save that fails or is called off, which keeps the present
    // file open.
    return answer == QMessageBox::Discard || (answer == QMessageBox::Save && save());
}

void MainWindow::report(const QString& problem)
{
    QMessageBox box(QMessageBox::Warning, tr("Dalvenn"), problem, QMessageBox::Ok, this);
    // Keeps a file name or an entry inside the message from being read as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    event->setAccepted(mayLeaveFile());
}

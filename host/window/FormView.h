#pragma once

#include <QTimer>
#include <QVariantList>
#include <QWidget>

#include <vector>

class BaseTaxPage;
class FieldLineEdit;
class FormDriver;
class QListWidget;
class QPlainTextEdit;
class QTabWidget;

/// One form in the window: its pages, and under them the host's values, the messages and the filing output.
/// It recalculates after every edit and answers the pages' buttons.
class FormView : public QWidget
{
    Q_OBJECT

public:
    /// The driver must outlive the view.
    explicit FormView(FormDriver& driver, QWidget* parent = nullptr);
    ~FormView() override;

    /// Stores the edit in progress.
    void commit();
    /// The editors that hold an entry which could not be stored.
    QList<FieldLineEdit*> refusedEntries() const;
    /// Turns to the editor's page, scrolls to it and gives it the focus.
    void reveal(QWidget* editor);

    void focusPage();
    void focusHostValues();
    void turnPage(int step);

signals:
    void edited();

protected:
    void customEvent(QEvent* event) override;

private:
    void focusWithin(QWidget* page);
    QWidget* makePages();
    void showPages();
    void rebuildPages();
    QVariantList inputsReadAtBinding() const;
    QWidget* makeHostValuesPane();
    QWidget* makeOutputPane();
    void follow(BaseTaxPage* page);
    void takeEdit();
    void showOutput();

    FormDriver& m_driver;
    std::vector<BaseTaxPage*> m_pages; // the host's values last
    QVariantList m_pagesBoundWith;     // the inputs that the pages read when they were bound
    QTabWidget* m_pageTabs = nullptr;
    QTabWidget* m_outputTabs = nullptr;
    QListWidget* m_messages = nullptr;
    QPlainTextEdit* m_filing = nullptr;
    QTimer m_outputTimer; // the pages come first; the panes follow once the edit has been handled
};

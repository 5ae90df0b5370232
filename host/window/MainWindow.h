#pragma once

#include "host/core/TaxFile.h"

#include <QMainWindow>

class FormView;
class QListWidget;
class QStackedWidget;

/// The window: the forms in a list, the chosen one beside it, and one taxpayer's file.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    /// Puts that file in place of the open one. If it cannot be loaded, the user is told and the open one stays.
    bool open(const QString& path);
    FormView* showForm(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void makeMenus();
    void makeFormList();
    void showCurrentForm();
    void closeViews();
    void showFile(const QString& path, bool modified);
    void markFormsInUse();

    void chooseAndOpen();
    bool save();
    bool saveAs();
    bool saveTo(const QString& path);
    void startNewYear();

    bool commitEdits();
    bool mayLeaveFile();
    void report(const QString& problem);

    TaxFile m_file;
    QString m_path;          // empty until the file has been saved
    QString m_lastYearsPath; // after New Year, the file that it came from
    QListWidget* m_formList;
    QStackedWidget* m_stack;
    std::map<QString, FormView*> m_views;
};

#pragma once

#include "search/searchengine.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QCheckBox;
class QDateEdit;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPoint;
class QPushButton;
class QToolButton;
class QTreeWidgetItem;
class QWidget;

namespace zv {

class Controller;
class ResultsTree;

// The search window over what one fence holds. Any number may be open at
// once; each runs its own searches on a task of the global thread pool (one
// engine run for the explicit files, then one per folder, never listing a path
// twice) and shows the hits as rows while they arrive. The task holds its own
// copies of the criteria and the scope and never touches the window, so
// closing the window mid-search only cancels it.
class SearchDialog : public QDialog
{
    Q_OBJECT

public:
    // What is searched, built by the caller.
    struct Scope
    {
        // Makes the sentence shown after "Buscar en:" in the language in
        // force, so that an open window follows a switch of language.
        std::function<QString()> label;
        QStringList roots; // folders, each walked by a run of its own
        QStringList files; // files and folders tested by themselves
    };

    // Opens a new, independent window that deletes itself when closed.
    static SearchDialog* open(Controller* controller, const Scope& scope, QWidget* parent);

    SearchDialog(Controller* controller, const Scope& scope, QWidget* parent);
    ~SearchDialog() override;

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void onStartSearch();
    void onStopSearch();
    void onResultsReady(int begin, int end);
    void onSearchFinished();
    void onOpenResult(QTreeWidgetItem* item, int column);
    void onResultsMenu(const QPoint& pos);

private:
    // searchdialog.cpp: the window, its criteria and the search task.
    void buildUi();
    void retranslateUi();
    void showMoreCriteria(bool on);
    void fitOpeningSize();
    Search::Options currentOptions() const;
    void setRunning(bool on);
    void showStatus(const std::function<QString()>& text);
    void showFound();
    void showError(const std::function<QString()>& message);

    // searchdialog_actions.cpp: what can be done with the rows.
    void addKeyActions();
    // The paths of rows whose text reaches their file; the others are named
    // in a warning under title.
    QStringList pathsToActOn(const QList<QTreeWidgetItem*>& rows, const QString& title);
    void openPath(const QString& path);
    void openPaths(const QStringList& paths);
    void putOnClipboard(const QList<QTreeWidgetItem*>& rows, bool cut);
    void renamePath(const QString& path);
    void deletePaths(const QStringList& paths);
    void deletePathsPermanently(const QStringList& paths);
    void dropVanishedResults();
    void removeVanishedRows(const QSet<QString>& gone, int listGeneration);

    Controller* m_controller;
    const Scope m_scope;

    QLineEdit* m_nameEdit = nullptr;
    QLineEdit* m_extensionsEdit = nullptr;
    QLineEdit* m_contentEdit = nullptr;
    QLineEdit* m_metadataEdit = nullptr;
    QLabel* m_scopeLabel = nullptr;
    QLineEdit* m_minSizeEdit = nullptr;
    QLineEdit* m_maxSizeEdit = nullptr;
    QCheckBox* m_subfoldersCheck = nullptr;
    QCheckBox* m_hiddenCheck = nullptr;
    QCheckBox* m_foldersCheck = nullptr;
    QCheckBox* m_regexCheck = nullptr;
    QCheckBox* m_dateCheck = nullptr;
    QDateEdit* m_fromDate = nullptr;
    QDateEdit* m_toDate = nullptr;
    QWidget* m_dateRow = nullptr;
    QGroupBox* m_criteriaBox = nullptr;
    QFormLayout* m_form = nullptr;
    QWidget* m_sizeRow = nullptr;
    QLabel* m_sizeUnit = nullptr;
    QToolButton* m_moreButton = nullptr;
    ResultsTree* m_resultList = nullptr;
    QLabel* m_statusLabel = nullptr;
    QPushButton* m_startButton = nullptr;
    QPushButton* m_stopButton = nullptr;

    // Makes the status line's text again in the language in force, so that a
    // switch of language keeps what the line says, the count included.
    std::function<QString()> m_statusText;

    QFutureWatcher<Search::Hit>* m_watcher = nullptr;
    bool m_running = false;
    int m_found = 0;
    // Counts the lists begun, so that a late answer about the rows of an
    // earlier list is not applied to a new one.
    int m_listGeneration = 0;
    // Every row by its path: after a delete the whole list is looked up again,
    // and walking a hundred thousand rows for their paths held the window.
    QHash<QString, QTreeWidgetItem*> m_rowOfPath;
    // The bytes of the few rows whose text does not reach their file.
    QHash<QString, QByteArray> m_oddPathOf;
};

} // namespace zv

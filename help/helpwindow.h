#pragma once

// The browser of the built-in manual. There is one per process, made on the
// first request for help and kept (hidden when closed) for the rest of the run,
// with its history, tabs and search text. It reads a language's manual once,
// when the language changes, and keeps the sections and the A to Z index built
// from them, and the pages folded for the search from its first query; pages are rendered when they are opened, under a style sheet made
// from the window's palette.
//
// helpwindow.cpp holds construction, navigation and rendering;
// helpwindow_tabs.cpp the contents tree, the A to Z tab, the search results and
// the marks of the search inside the page.

#include "help/helpcontent.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QUrl;

namespace zv {

class HelpWindow : public QWidget
{
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the manual in the language at the topic ("inicio" when empty),
    // making the window on first use, and brings it to the front.
    static HelpWindow* showHelp(const QString& language, const QString& topic);
    // Loads the manual of that language unless it is loaded already; the page
    // shown is shown again in the new language.
    void setLanguage(const QString& language);
    // Shows a page, at an anchor when one is given; a page the manual lacks
    // changes nothing.
    void open(const QString& topic, const QString& anchor = {}, bool record = true);
    void openLink(const QUrl& url);
    void goBack();
    void goForward();
    void updateNavigation();
    void updateArrows();
    const HelpContent::Topic* findTopic(const QString& id) const;
    QString shownHtml() const;
    QString css() const;
    void retranslate();

    // The tabs and the search inside the page.
    void buildIndex();
    void buildAlphabet();
    int selectLetter(const QString& letter);
    QStringList letters() const;
    void search(const QString& text);
    void showResults(const QString& text);
    void highlight(const QString& query);
    void jumpToMatch(int step);
    int resultCount() const;

    QString languageCode() const { return m_language; }
    QString topic() const { return m_currentTopic; }

    static inline QPointer<HelpWindow> s_instance;

protected:
    void changeEvent(QEvent* event) override;

private:
    void createWidgets();
    void createShortcuts();
    void openItemPage(const QString& id);
    void openFirstResult();

    QString m_language;
    QList<HelpContent::Section> m_sections;
    QList<HelpContent::IndexEntry> m_indexEntries;
    QList<HelpContent::SearchPage> m_searchPages; // folded on the first search
    QString m_currentTopic;
    QStringList m_backHistory;    // last entry is the next one back
    QStringList m_forwardHistory; // last entry is the next one forward
    QList<int> m_matchPositions;  // starts of the marked matches, ascending
    int m_currentMatch = -1;

    QToolButton* m_backButton = nullptr;
    QToolButton* m_forwardButton = nullptr;
    QToolButton* m_homeButton = nullptr;
    QLineEdit* m_searchBox = nullptr;
    QTabWidget* m_tabs = nullptr;
    QTreeWidget* m_contentsTree = nullptr;
    QWidget* m_letterBar = nullptr;
    QButtonGroup* m_letterButtons = nullptr;
    QListWidget* m_letterList = nullptr;
    QListWidget* m_resultsList = nullptr;
    QLabel* m_resultsLabel = nullptr;
    QWidget* m_resultsPage = nullptr;
    QTextBrowser* m_browser = nullptr;
};

} // namespace zv

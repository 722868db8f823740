// HelpWindow: the three tabs on the left (contents tree, A to Z index, search
// results) and the marks of the search words inside the page shown, with F3
// stepping from mark to mark.

#include "help/helpwindow.h"

#include "common/textdirection.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace zv {

namespace {

// Fills the three tabs from the loaded manual and marks the search words in the page.
// setLanguage() calls buildIndex() and buildAlphabet() after replacing the sections and index
// entries they read. A change in the search box reaches showResults(), which lists the hits and
// passes the query to highlight(); open() calls highlight() too, since a new page needs new marks.
// highlight() leaves the sorted match positions that jumpToMatch() steps through. Rows carry their
// page id under Qt::UserRole, where the click handlers look for it.
enum Tab { ContentsTab = 0, LettersTab = 1, ResultsTab = 2 };

// Collects the entries filed under Latin capitals that the manual's alphabet
// lacks (Latin-script terms in a non-Latin manual).
const QString kOutsideLetters = QStringLiteral("A–Z");
// Compared with the letter of the index entries, so it has to equal the one they are filed under.
const QString kOtherSigns = QStringLiteral("#");
// The grid is filled row by row: button 23 lands in row 2, column 3, counting from 0.
constexpr int kLettersPerRow = 10;

} // namespace

void HelpWindow::buildIndex()
{
    m_contentsTree->clear();
    for (const HelpContent::Section& section : std::as_const(m_sections)) {
        auto* sectionItem = new QTreeWidgetItem(m_contentsTree, {section.title});
        QFont font = sectionItem->font(0);
        font.setWeight(QFont::Bold);
        sectionItem->setFont(0, font);
        for (const HelpContent::Topic& page : section.topics) {
            // The start page has no row of its own: the section's row opens it.
            if (page.id == section.id) {
                // Only a section with a page of the same id gets an id on its row; clicking any
                // other section row opens nothing.
                sectionItem->setData(0, Qt::UserRole, page.id);
                continue;
            }
            auto* pageItem = new QTreeWidgetItem(sectionItem, {page.title});
            pageItem->setData(0, Qt::UserRole, page.id);
        }
    }
}

void HelpWindow::buildAlphabet()
{
    // buttons() returns a list of its own, so buttons can be removed from the group while the loop
    // runs.
    for (QAbstractButton* button : m_letterButtons->buttons()) {
        m_letterButtons->removeButton(button);
        delete button;
    }
    // A widget takes a new layout only once it has none, so the old grid is deleted before the
    // next is made.
    delete m_letterBar->layout();
    auto* grid = new QGridLayout(m_letterBar);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);

    // The bar shows the language's alphabet first, then the two collecting buttons, each only if
    // some entry needs it.
    QStringList letters = HelpContent::alphabet(m_language);
    bool outside = false;
    bool signs = false;
    for (const HelpContent::IndexEntry& entry : std::as_const(m_indexEntries)) {
        if (entry.letter == kOtherSigns)
            signs = true;
        else if (!letters.contains(entry.letter))
            outside = true;
    }
    if (outside)
        letters.append(kOutsideLetters);
    if (signs)
        letters.append(kOtherSigns);

    QAbstractButton* first = nullptr;
    for (int i = 0; i < letters.size(); ++i) {
        const QString& letter = letters.at(i);
        auto* button = new QToolButton(m_letterBar);
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setMinimumWidth(26);
        button->setText(letter);
        // Letters without entries stay visible but disabled, so the alphabet reads complete. The
        // collecting button stands for several letters, so it isn't looked up as one; it exists
        // only when it has entries.
        const bool used = letter == kOutsideLetters
                          || std::any_of(m_indexEntries.cbegin(), m_indexEntries.cend(),
                                         [&](const HelpContent::IndexEntry& e) { return e.letter == letter; });
        button->setEnabled(used);
        m_letterButtons->addButton(button);
        grid->addWidget(button, i / kLettersPerRow, i % kLettersPerRow);
        if (used && !first)
            first = button;
    }
    if (first) {
        // Fill the list without taking the user away from the tab they are on.
        const int tab = m_tabs->currentIndex();
        selectLetter(first->text());
        m_tabs->setCurrentIndex(tab);
    }
}

int HelpWindow::selectLetter(const QString& letter)
{
    const QStringList alphabet = HelpContent::alphabet(m_language);
    m_letterList->clear();
    for (const HelpContent::IndexEntry& entry : std::as_const(m_indexEntries)) {
        // In a Cyrillic manual, an entry filed under "Q" has no button of its own and is listed
        // under the collecting one. The signs are left out there because they have their own
        // button.
        const bool belongs = entry.letter == letter
                             || (letter == kOutsideLetters && entry.letter != kOtherSigns
                                 && !alphabet.contains(entry.letter));
        if (!belongs)
            continue;
        auto* row = new QListWidgetItem(entry.term, m_letterList);
        row->setData(Qt::UserRole, entry.topic);
        if (const HelpContent::Topic* page = findTopic(entry.topic))
            row->setToolTip(page->title);
    }
    // Needed when the letter is chosen from code; the group is exclusive, so checking one button
    // releases the other.
    for (QAbstractButton* button : m_letterButtons->buttons()) {
        if (button->text() == letter)
            button->setChecked(true);
    }
    m_tabs->setCurrentIndex(LettersTab);
    return m_letterList->count();
}

QStringList HelpWindow::letters() const
{
    QStringList enabled;
    // The buttons come in the order they were added, which is the order shown in the bar.
    for (const QAbstractButton* button : m_letterButtons->buttons()) {
        if (button->isEnabled())
            enabled.append(button->text());
    }
    return enabled;
}

void HelpWindow::search(const QString& text)
{
    // The search itself runs through textChanged, so setting the text already in the box starts
    // nothing.
    m_searchBox->setText(text);
}

void HelpWindow::showResults(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        m_resultsList->clear();
        m_resultsLabel->clear();
        // Only a reader looking at the results is moved, since that tab is now empty; one on
        // another tab stays there.
        if (m_tabs->currentIndex() == ResultsTab)
            m_tabs->setCurrentIndex(ContentsTab);
        highlight(QString());
        return;
    }

    // Folding the whole manual waits for the first query and is then reused until setLanguage()
    // empties the list.
    if (m_searchPages.isEmpty())
        m_searchPages = HelpContent::searchPages(m_sections);
    const QList<HelpContent::Hit> hits = HelpContent::search(m_searchPages, text);
    {
        // Rebuilding changes the current row; that must not open pages.
        const QSignalBlocker blocker(m_resultsList);
        m_resultsList->clear();
        for (const HelpContent::Hit& hit : hits) {
            auto* row = new QListWidgetItem(hit.title + u'\n' + hit.excerpt, m_resultsList);
            row->setToolTip(hit.excerpt);
            row->setData(Qt::UserRole, hit.topic);
        }
    }
    if (hits.isEmpty())
        m_resultsLabel->setText(tr("No se encontró «%1» en el manual.").arg(isolatedName(trimmed)));
    else
        m_resultsLabel->setText(
            tr("%Ln resultado(s). Con F3 se pasa a la siguiente coincidencia de la página.", nullptr, int(hits.size())));
    m_tabs->setCurrentIndex(ResultsTab);
    highlight(text);
}

int HelpWindow::resultCount() const
{
    return m_searchBox->text().trimmed().isEmpty() ? 0 : m_resultsList->count();
}

void HelpWindow::highlight(const QString& query)
{
    // Old positions are dropped before anything else, so a query without words leaves no marks and
    // nothing for F3 to step through.
    m_matchPositions.clear();
    m_currentMatch = -1;
    const QStringList words = HelpContent::queryWords(query);
    QList<QTextEdit::ExtraSelection> marks;
    if (words.isEmpty()) {
        m_browser->setExtraSelections(marks);
        return;
    }

    // The raw text keeps one position per document position, as the cursors below need. Folding
    // can change the length, so map gives, for each folded position, the one in the raw text.
    const QString raw = m_browser->document()->toRawText();
    QList<int> map;
    const QString folded = HelpContent::normalized(raw, &map);
    QTextCharFormat format;
    format.setBackground(QColor(255, 214, 0, 150));
    format.setForeground(Qt::black);
    for (const QString& word : words) {
        // The search resumes after the match, so matches of one word never overlap: "aa" in "aaaa"
        // is found at 0 and 2. The words must not be empty, as their length is what moves it on.
        for (qsizetype at = folded.indexOf(word); at >= 0; at = folded.indexOf(word, at + word.size())) {
            const int start = map.at(at);
            // The end is taken from the last folded character, not from the start plus the word's
            // length. A four-letter word at folded position 10 runs from map[10] to one past
            // map[13].
            int end = map.at(at + word.size() - 1) + 1;
            // A character outside the first plane takes two positions.
            if (end < raw.size() && raw.at(end - 1).isHighSurrogate())
                ++end;
            QTextEdit::ExtraSelection mark;
            mark.cursor = QTextCursor(m_browser->document());
            mark.cursor.setPosition(start);
            mark.cursor.setPosition(end, QTextCursor::KeepAnchor);
            mark.format = format;
            marks.append(mark);
            m_matchPositions.append(start);
        }
    }
    // Matches were collected word by word: 40 and 90 for one, then 10 for the next. Sorted, they
    // let F3 follow the page from top to bottom.
    std::sort(m_matchPositions.begin(), m_matchPositions.end());
    m_browser->setExtraSelections(marks);
}

void HelpWindow::jumpToMatch(int step)
{
    const int count = int(m_matchPositions.size());
    if (count == 0)
        return;
    // With no current match, forward starts before the first and backward
    // after the last, so F3 gives the first match and Shift+F3 the last.
    const int from = m_currentMatch < 0 ? (step > 0 ? -1 : count) : m_currentMatch;
    // Wraps around at both ends. With three matches, going forward from 2 gives 3 % 3 = 0; going
    // back from 0 gives -1, whose remainder is negative in C++, so adding 3 brings it to 2.
    m_currentMatch = ((from + step) % count + count) % count;
    QTextCursor caret(m_browser->document());
    // The caret is placed without selecting anything, so the mark keeps its own colours.
    caret.setPosition(m_matchPositions.at(m_currentMatch));
    m_browser->setTextCursor(caret);
    m_browser->ensureCursorVisible();
}

} // namespace zv

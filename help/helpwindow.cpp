// HelpWindow: the one window per process, its widgets and shortcuts, the
// language loaded, the page shown, the history and the links.

#include "help/helpwindow.h"

#include "common/helpcontext.h"
#include "common/i18n.h"
#include "common/textdirection.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace zv {

namespace {

// Builds the manual's window and moves the reader between pages. Clicks in the contents tree and
// the lists, links, the history and the home button all end in open(), which finds the page in the
// loaded sections, renders it, selects it in the tree and marks the search words. setLanguage()
// must have loaded a manual before open() can find anything, so showHelp() calls them in that
// order. The current topic's id doubles as the record of what the browser holds: clearing it makes
// the next open() render again, which language and palette changes rely on.
const QString kStartTopic = QStringLiteral("inicio");

// The desktop's icon theme comes first; where it lacks the name, the widget's own style supplies
// the fallback pixmap.
QIcon themeIcon(const QWidget* widget, const char* name, QStyle::StandardPixmap fallback)
{
    return QIcon::fromTheme(QLatin1StringView(name), widget->style()->standardIcon(fallback, nullptr, widget));
}

QToolButton* toolButton(QWidget* parent, const char* name)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1StringView(name));
    button->setAutoRaise(true);
    return button;
}

// The colour a fraction of the way from one colour to another.
QColor mix(const QColor& from, const QColor& to, double fraction)
{
    // Works channel by channel on values from 0 to 1. From white to black, a fraction of 0.12
    // gives 0.88 in each channel, a light grey, and 0.3 gives 0.70, a darker one.
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * fraction),
                            float(from.greenF() + (to.greenF() - from.greenF()) * fraction),
                            float(from.blueF() + (to.blueF() - from.blueF()) * fraction));
}

// The page's browser. A copy as plain text gives a path or a command as it is
// typed, without the isolates that keep it reading left to right inside a
// right-to-left page; the rich-text forms of a copy keep them, and with them
// the reading order.
class PageBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    QMimeData* createMimeDataFromSelection() const override
    {
        // The base class fills in the formats; only the plain text is replaced afterwards, and
        // only when there is some.
        QMimeData* data = QTextBrowser::createMimeDataFromSelection();
        if (data->hasText())
            data->setText(withoutIsolates(data->text()));
        return data;
    }
};

} // namespace

HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    resize(1040, 720);
    // F1 inside the help window explains the help window.
    helpctx::setTopic(this, "inicio-esta-ayuda");
    // The widgets come first, because the shortcuts and retranslate() use them through the member
    // pointers. No manual is loaded here: the tabs stay empty until setLanguage() runs.
    createWidgets();
    createShortcuts();
    retranslate();
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::createWidgets()
{
    m_backButton = toolButton(this, "backButton");
    m_forwardButton = toolButton(this, "forwardButton");
    m_homeButton = toolButton(this, "homeButton");
    m_homeButton->setIcon(themeIcon(this, "go-home", QStyle::SP_DirHomeIcon));
    updateArrows();

    m_searchBox = new QLineEdit(this);
    m_searchBox->setObjectName(QStringLiteral("searchBox"));
    m_searchBox->setClearButtonEnabled(true);
    m_searchBox->addAction(QIcon::fromTheme(QStringLiteral("edit-find")), QLineEdit::LeadingPosition);
    auto* top = new QHBoxLayout;
    top->addWidget(m_backButton, 0);
    top->addWidget(m_forwardButton, 0);
    top->addWidget(m_homeButton, 0);
    top->addWidget(m_searchBox, 1);

    // The tabs are told apart by position: retranslate() titles them as 0, 1 and 2, and the Tab
    // enum in helpwindow_tabs.cpp uses the same numbers. A change in the order of the addTab()
    // calls has to be made in those places too.
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabs"));
    m_tabs->setMinimumWidth(260);
    m_contentsTree = new QTreeWidget(m_tabs);
    m_contentsTree->setObjectName(QStringLiteral("contentsTree"));
    m_contentsTree->setHeaderHidden(true);
    m_tabs->addTab(m_contentsTree, QString());

    auto* azPage = new QWidget(m_tabs);
    auto* azLayout = new QVBoxLayout(azPage);
    azLayout->setContentsMargins(4, 4, 4, 4);
    // The bar gets no layout here; buildAlphabet() gives it a new one for each language loaded.
    m_letterBar = new QWidget(azPage);
    m_letterBar->setObjectName(QStringLiteral("letterBar"));
    m_letterList = new QListWidget(azPage);
    m_letterList->setObjectName(QStringLiteral("letterList"));
    azLayout->addWidget(m_letterBar, 0);
    azLayout->addWidget(m_letterList, 1);
    m_letterButtons = new QButtonGroup(this);
    m_letterButtons->setExclusive(true);
    m_tabs->addTab(azPage, QString());

    m_resultsPage = new QWidget(m_tabs);
    auto* resultsLayout = new QVBoxLayout(m_resultsPage);
    resultsLayout->setContentsMargins(4, 4, 4, 4);
    m_resultsLabel = new QLabel(m_resultsPage);
    m_resultsLabel->setObjectName(QStringLiteral("resultsLabel"));
    m_resultsLabel->setWordWrap(true);
    m_resultsList = new QListWidget(m_resultsPage);
    m_resultsList->setObjectName(QStringLiteral("resultsList"));
    m_resultsList->setWordWrap(true);
    m_resultsList->setSpacing(2);
    resultsLayout->addWidget(m_resultsLabel, 0);
    resultsLayout->addWidget(m_resultsList, 1);
    m_tabs->addTab(m_resultsPage, QString());

    m_browser = new PageBrowser(this);
    m_browser->setObjectName(QStringLiteral("browser"));
    // Every link comes to openLink: outside links go to the desktop, page links
    // through the history.
    m_browser->setOpenLinks(false);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // With stretch 0 for the tabs and 1 for the page, a wider window gives the extra room to the
    // page. The starting sizes, 320 and 720, add up to the window's initial width of 1040.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({320, 720});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 0);
    layout->addWidget(splitter, 1);

    connect(m_backButton, &QToolButton::clicked, this, &HelpWindow::goBack);
    connect(m_forwardButton, &QToolButton::clicked, this, &HelpWindow::goForward);
    // Clearing the box runs showResults() through textChanged, which empties the results and
    // removes the marks before the start page is opened.
    connect(m_homeButton, &QToolButton::clicked, this, [this] {
        m_searchBox->clear();
        m_tabs->setCurrentIndex(0);
        open(kStartTopic, QString(), true);
    });
    // textChanged also fires when the text is set from code, so search() and the clear button take
    // the same path as typing.
    connect(m_searchBox, &QLineEdit::textChanged, this, &HelpWindow::showResults);
    connect(m_searchBox, &QLineEdit::returnPressed, this, &HelpWindow::openFirstResult);
    // Each row keeps its page id under Qt::UserRole. One gesture can send both itemClicked and
    // itemActivated; the second open() then finds the page already current and adds nothing to the
    // history.
    const auto openTreeItem = [this](QTreeWidgetItem* item) {
        openItemPage(item->data(0, Qt::UserRole).toString());
    };
    connect(m_contentsTree, &QTreeWidget::itemClicked, this, openTreeItem);
    connect(m_contentsTree, &QTreeWidget::itemActivated, this, openTreeItem);
    const auto openListItem = [this](QListWidgetItem* item) {
        openItemPage(item->data(Qt::UserRole).toString());
    };
    connect(m_letterList, &QListWidget::itemClicked, this, openListItem);
    connect(m_letterList, &QListWidget::itemActivated, this, openListItem);
    // Following the current row rather than clicks lets the arrow keys walk through the results,
    // showing each page on the way. The item is null when the list no longer has a current row.
    connect(m_resultsList, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        if (item)
            openItemPage(item->data(Qt::UserRole).toString());
    });
    // buttonClicked comes from clicks, not from setChecked(), so selectLetter() can check a button
    // without being called again.
    connect(m_letterButtons, &QButtonGroup::buttonClicked, this,
            [this](QAbstractButton* button) { selectLetter(button->text()); });
    connect(m_browser, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
}

void HelpWindow::createShortcuts()
{
    // Qt::WindowShortcut makes the keys work whichever widget of this window has the focus.
    const auto shortcut = [this](const QKeySequence& keys, auto action) {
        auto* s = new QShortcut(keys, this);
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, action);
    };
    shortcut(QKeySequence::Find, [this] {
        m_searchBox->setFocus(Qt::ShortcutFocusReason);
        m_searchBox->selectAll();
    });
    shortcut(QKeySequence::FindNext, [this] { jumpToMatch(1); });
    shortcut(QKeySequence::FindPrevious, [this] { jumpToMatch(-1); });
    shortcut(QKeySequence::Back, [this] { goBack(); });
    shortcut(QKeySequence::Forward, [this] { goForward(); });
    // Escape works in two steps: with text in a focused search box it clears the text, and
    // otherwise it closes the window.
    shortcut(QKeySequence(Qt::Key_Escape), [this] {
        if (m_searchBox->hasFocus() && !m_searchBox->text().isEmpty())
            m_searchBox->clear();
        else
            close();
    });
}

void HelpWindow::openItemPage(const QString& id)
{
    // A section without a page of its own has no id on its row, so a click there arrives with an
    // empty id and leaves the page as it is.
    if (!id.isEmpty())
        open(id, QString(), true);
}

void HelpWindow::openFirstResult()
{
    if (m_resultsList->count() == 0)
        return;
    // Making row 0 current opens it; when it is current already, open it here.
    if (m_resultsList->currentRow() == 0)
        openItemPage(m_resultsList->item(0)->data(Qt::UserRole).toString());
    else
        m_resultsList->setCurrentRow(0);
    // With the focus in the list, the arrow keys go on from the first result.
    m_resultsList->setFocus(Qt::OtherFocusReason);
}

HelpWindow* HelpWindow::showHelp(const QString& language, const QString& topic)
{
    // The pointer is a QPointer, so it turns null if the window is destroyed, and the next request
    // makes a new one.
    if (!s_instance)
        s_instance = new HelpWindow(nullptr);
    HelpWindow* window = s_instance;
    // The language goes first: open() looks the topic up in the sections that setLanguage() loads.
    window->setLanguage(language);
    window->open(topic.isEmpty() ? kStartTopic : topic, QString(), true);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void HelpWindow::setLanguage(const QString& language)
{
    // The second condition lets a first call through even when its language equals the initial
    // empty m_language, since nothing has been loaded by then.
    if (language == m_language && !m_sections.isEmpty())
        return;
    m_language = language;
    m_sections = HelpContent::manual(language, HelpContent::currentPlatform());
    m_indexEntries = HelpContent::alphabeticalIndex(m_sections, language);
    // What was derived from the old sections goes with them. The folded pages are made again by
    // the next search, and the histories start empty, so the ids they hold come from the manual
    // now loaded.
    m_searchPages.clear();
    m_backHistory.clear();
    m_forwardHistory.clear();
    buildIndex();
    buildAlphabet();

    // open() renders only when the topic differs from the current one, so the id is cleared to
    // force the page out in the new language. The copy is needed because open() takes its topic by
    // reference and would otherwise receive the cleared string. If the new manual lacks the page,
    // the current topic stays empty.
    const QString shown = m_currentTopic;
    m_currentTopic.clear();
    if (!shown.isEmpty())
        open(shown, QString(), false);
    // The hits belong to the previous language, so a pending search runs again on the new manual.
    if (!m_searchBox->text().isEmpty())
        showResults(m_searchBox->text());
    updateNavigation();
}

const HelpContent::Topic* HelpWindow::findTopic(const QString& id) const
{
    // The pointer returned leads into m_sections and holds only until setLanguage() replaces that
    // list, so callers use it at once and don't keep it.
    for (const HelpContent::Section& section : m_sections) {
        for (const HelpContent::Topic& page : section.topics) {
            if (page.id == id)
                return &page;
        }
    }
    return nullptr;
}

void HelpWindow::open(const QString& topic, const QString& anchor, bool record)
{
    const HelpContent::Topic* page = findTopic(topic);
    if (!page)
        return;
    // Only a move to a different page counts as a step. With A shown and X in the back list,
    // opening B leaves X, A there and empties the forward list; a jump to an anchor inside A
    // records nothing. goBack() and goForward() pass false because they move the entries
    // themselves.
    if (record && !m_currentTopic.isEmpty() && topic != m_currentTopic) {
        m_backHistory.append(m_currentTopic);
        m_forwardHistory.clear();
    }
    if (topic != m_currentTopic) {
        m_currentTopic = topic;
        // The page reads in its language's direction, whatever the first word
        // of a heading or a paragraph.
        const Qt::LayoutDirection direction = languageDirection(m_language);
        QTextOption option = m_browser->document()->defaultTextOption();
        option.setTextDirection(direction);
        m_browser->document()->setDefaultTextOption(option);
        // The style sheet travels inside the page, so its colours are fixed at this moment;
        // changeEvent() renders again when the palette changes. The title is plain text and is
        // escaped, while the body goes through HelpContent::toHtml().
        m_browser->setHtml(css() + QLatin1StringView("<h1>") + page->title.toHtmlEscaped()
                           + QLatin1StringView("</h1>") + HelpContent::toHtml(page->body, direction));
    }
    // This also runs when the page was already shown, so a link within the page scrolls it, and
    // opening it again without an anchor returns to the top.
    if (!anchor.isEmpty())
        m_browser->scrollToAnchor(anchor);
    else
        m_browser->verticalScrollBar()->setValue(0);

    {
        // Moving the selection must not open pages again from in here.
        const QSignalBlocker blocker(m_contentsTree);
        for (int i = 0; i < m_contentsTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* section = m_contentsTree->topLevelItem(i);
            // A section's own row stands for its start page, so it is compared as well as its
            // children.
            if (section->data(0, Qt::UserRole).toString() == topic) {
                m_contentsTree->setCurrentItem(section);
                m_contentsTree->scrollToItem(section);
            }
            for (int k = 0; k < section->childCount(); ++k) {
                QTreeWidgetItem* child = section->child(k);
                if (child->data(0, Qt::UserRole).toString() == topic) {
                    section->setExpanded(true);
                    m_contentsTree->setCurrentItem(child);
                    m_contentsTree->scrollToItem(child);
                }
            }
        }
    }
    // The marks are positions in the document, so they are computed after the new text is in
    // place. This also resets the match that F3 continues from.
    highlight(m_searchBox->text());
    updateNavigation();
}

void HelpWindow::goBack()
{
    if (m_backHistory.isEmpty())
        return;
    // With A, B in the back list and C shown, C goes to the forward list, B opens and A remains.
    // takeLast() runs before open() does, so the buttons are updated from the shortened list.
    m_forwardHistory.append(m_currentTopic);
    open(m_backHistory.takeLast(), QString(), false);
}

void HelpWindow::goForward()
{
    if (m_forwardHistory.isEmpty())
        return;
    m_backHistory.append(m_currentTopic);
    open(m_forwardHistory.takeLast(), QString(), false);
}

// Back points the way the reader came from: to the right when the interface
// reads from right to left.
void HelpWindow::updateArrows()
{
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;
    // The theme names are swapped by hand for right-to-left, whereas SP_ArrowBack and
    // SP_ArrowForward already follow the layout direction and stay as they are.
    m_backButton->setIcon(themeIcon(this, rightToLeft ? "go-next" : "go-previous", QStyle::SP_ArrowBack));
    m_forwardButton->setIcon(themeIcon(this, rightToLeft ? "go-previous" : "go-next", QStyle::SP_ArrowForward));
}

void HelpWindow::updateNavigation()
{
    m_backButton->setEnabled(!m_backHistory.isEmpty());
    m_forwardButton->setEnabled(!m_forwardHistory.isEmpty());
}

void HelpWindow::openLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    if (scheme == QLatin1StringView("http") || scheme == QLatin1StringView("https")
        || scheme == QLatin1StringView("mailto")) {
        QDesktopServices::openUrl(url);
        return;
    }
    // For other links only the fragment counts: "#page/part" opens "page" at the anchor "part",
    // and "#page" opens it at the top. The first slash divides, so later ones stay in the anchor.
    // Decoding comes first, so that percent-encoded ids match the plain ones.
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    const qsizetype slash = fragment.indexOf(u'/');
    open(slash < 0 ? fragment : fragment.left(slash), slash < 0 ? QString() : fragment.mid(slash + 1), true);
}

QString HelpWindow::shownHtml() const
{
    // This is the document as Qt writes it back, not the string given to setHtml(). The search
    // marks are extra selections of the widget and don't appear in it.
    return m_browser->document()->toHtml();
}

QString HelpWindow::css() const
{
    const QPalette palette = this->palette();
    // The colours come from the group the window is in now: active, inactive or disabled.
    const QPalette::ColorGroup group = palette.currentColorGroup();
    const QColor base = palette.color(group, QPalette::Base);
    const QColor text = palette.color(group, QPalette::Text);
    const QColor highlight = palette.color(group, QPalette::Highlight);
    // The shades for table headings, notes and code (%4) and for cell borders (%5) are mixed from
    // the base and text colours, so they keep their contrast in light and dark palettes alike.
    return QStringLiteral(
               "<style>body { background:%1; color:%2; }"
               "h1 { font-size:x-large; color:%3; margin-bottom:8px; }"
               "h2 { font-size:large; color:%3; margin-top:16px; }"
               "h3 { font-size:medium; margin-top:12px; }"
               "table.grid { border-collapse:collapse; margin:6px 0; }"
               "table.grid th { background:%4; padding:4px 8px; }"
               "table.grid td { padding:4px 8px; border-bottom:1px solid %5; vertical-align:top; }"
               "table.note td { background:%4; padding:6px 10px; }"
               "kbd, code, pre { font-family:monospace; background:%4; }"
               ".ui { font-weight:bold; }</style>")
        .arg(base.name(), text.name(), highlight.name(), mix(base, text, 0.12).name(), mix(base, text, 0.3).name());
}

void HelpWindow::retranslate()
{
    setWindowTitle(tr("Ayuda"));
    m_backButton->setToolTip(tr("Atrás"));
    m_forwardButton->setToolTip(tr("Adelante"));
    m_homeButton->setToolTip(tr("Principio del manual"));
    m_searchBox->setPlaceholderText(tr("Buscar en el manual…"));
    m_tabs->setTabText(0, tr("Índice"));
    m_tabs->setTabText(1, tr("A–Z"));
    m_tabs->setTabText(2, tr("Resultados"));
    // The line above the results is translated text with a count or the query in it, so it is made
    // again by repeating the search.
    if (!m_searchBox->text().isEmpty())
        showResults(m_searchBox->text());
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        // Only the arrows depend on the direction here; the layouts mirror themselves.
        updateArrows();
    } else if (event->type() == QEvent::PaletteChange && !m_currentTopic.isEmpty()) {
        // Render the page again so that its style sheet takes the new colours.
        const QString shown = m_currentTopic;
        // Cleared for the same reason as in setLanguage(): open() would otherwise take the page as
        // already rendered.
        m_currentTopic.clear();
        open(shown, QString(), false);
    }
    QWidget::changeEvent(event);
}

} // namespace zv

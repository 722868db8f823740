#include "files/fileops.h"
#include "files/fileops_p.h"

#include "common/folderreader.h"
#include "common/helpcontext.h"
#include "common/messages.h"
#include "common/oddnames.h"
#include "common/regularfile.h"
#include "common/textdirection.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QThreadPool>
#include <QWaitCondition>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <memory>

namespace zv {

namespace {

constexpr int kShowAfterMs = 500;
constexpr int kMostProblemsShown = 10;
// How long the program's end waits for its transfers to stop: one block
// each, well inside the quit's grace, unless a disk hangs.
constexpr int kStopWaitMs = 10000;

using CancelFlag = std::shared_ptr<std::atomic_bool>;

// Planning compares places on disk, not spellings: a folder reached through a
// link or a doubled slash is still the same folder. The last component is
// kept as written so that a link stays the link itself.
QString entryPath(const QString& path)
{
    const QFileInfo info(path);
    const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (parent.isEmpty())
        return QDir::cleanPath(info.absoluteFilePath());
    return QDir(parent).filePath(info.fileName());
}

QString folderPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(QFileInfo(path).absoluteFilePath()) : canonical;
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    return path == folder || path.startsWith(prefix);
}

struct Planner
{
    QString destination; // as the caller named it, cleaned
    QString place;       // the same folder on disk
    bool isMove = false;
    QWidget* parent = nullptr;

    QList<FileOps::Plan> plans;
    QSet<QString> reserved;
    QStringList intoItself;
    // Entries named by bytes that no path text reaches.
    QStringList notText;
    int remembered = FileOps::kKeepBoth;
    bool applyToAll = false;

    // False when the user abandoned the whole transfer.
    bool add(const QUrl& url);
    int answerFor(const QString& name);
};

int Planner::answerFor(const QString& name)
{
    if (applyToAll)
        return remembered;
    bool tick = false;
    const int answer = FileOps::askConflict(name, &tick, parent);
    if (tick) {
        remembered = answer;
        applyToAll = true;
    }
    return answer;
}

bool Planner::add(const QUrl& url)
{
    if (!url.isLocalFile())
        return true;
    // Its text would name another file, or none.
    if (!textReachesFile(url)) {
        notText.append(url.fileName());
        return true;
    }
    // A folder URL may end in a slash, which would leave the name empty.
    const QFileInfo info(QDir::cleanPath(url.toLocalFile()));
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString sourceEntry = entryPath(info.filePath());
    if (info.isDir() && isSameOrInside(place, sourceEntry)) {
        intoItself.append(info.fileName());
        return true;
    }
    const bool sameFolder = folderPath(info.absolutePath()) == place;
    if (sameFolder && isMove)
        return true;

    FileOps::Plan plan{QDir::cleanPath(info.absoluteFilePath()), info.fileName(), false};
    // A link to the very entry it would replace is that entry: replacing
    // would trash the file and leave a link to nothing in its place.
    const QString resolved = info.canonicalFilePath();
    const bool sameFile =
        !resolved.isEmpty() && resolved == QFileInfo(QDir(place).filePath(plan.name)).canonicalFilePath();
    if (sameFolder || sameFile || reserved.contains(plan.name)) {
        plan.name = freeName(destination, plan.name, reserved);
    } else if (entryExists(destination, plan.name)) {
        const int answer = answerFor(plan.name);
        if (answer == FileOps::kCancel)
            return false;
        if (answer == FileOps::kSkip)
            return true;
        // Replacing a folder that holds the item itself would send the item
        // to the trash with it; it then keeps both instead.
        const bool holdsSource = isSameOrInside(sourceEntry, QDir(place).filePath(plan.name));
        if (answer == FileOps::kReplace && !holdsSource)
            plan.replace = true;
        else
            plan.name = freeName(destination, plan.name, reserved);
    }
    reserved.insert(plan.name);
    plans.append(plan);
    return true;
}

// Transfers at work, so that the program's end can stop them and wait for
// them: the toolkit waits for its thread pool before the program exits, and
// the quit's alarm would end a program still copying as one that crashed.
class Running
{
public:
    void enter()
    {
        const QMutexLocker lock(&m_mutex);
        ++m_count;
    }
    void leave()
    {
        const QMutexLocker lock(&m_mutex);
        if (--m_count == 0)
            m_idle.wakeAll();
    }
    bool waitIdle(QDeadlineTimer deadline)
    {
        const QMutexLocker lock(&m_mutex);
        while (m_count > 0) {
            if (!m_idle.wait(&m_mutex, deadline))
                return false;
        }
        return true;
    }

    // Set once, when the program ends: the item being written stops at its
    // next block, and nothing else starts.
    std::atomic_bool stopping{false};

private:
    QMutex m_mutex;
    QWaitCondition m_idle;
    int m_count = 0;
};

Running& running()
{
    static Running instance;
    return instance;
}

QString leftBehindLine(const LeftBehind& left)
{
    QString why;
    switch (left.why) {
    case LeftBehind::Why::NotText:
        why = FileOps::tr("su nombre no es texto válido, y copiarlo por ese nombre podría "
                          "copiar otro archivo");
        break;
    case LeftBehind::Why::NotRegular:
        why = notRegularFileText();
        break;
    case LeftBehind::Why::ChangedMeanwhile:
        return FileOps::tr("«%1» se quedó donde estaba: cambió o se añadió mientras se movía")
            .arg(isolatedPath(left.relative));
    }
    return FileOps::tr("«%1» no se copió: %2").arg(isolatedPath(left.relative), why);
}

QStringList work(const QList<FileOps::Plan>& plans, const QString& destination, bool isMove,
                 const CancelFlag& cancelled)
{
    const auto done = qScopeGuard([] { running().leave(); });
    QStringList problems;
    for (const FileOps::Plan& plan : plans) {
        if (cancelled->load() || running().stopping.load())
            break;
        const ItemOutcome outcome = transferItem(
            {plan.source, destination, plan.name, isMove, plan.replace, &running().stopping});
        switch (outcome.kind) {
        case ItemOutcome::Kind::Stopped:
            // The program is ending: there is nobody to tell.
            return {};
        case ItemOutcome::Kind::Failed:
            problems.append(QStringLiteral("%1: %2").arg(isolatedName(plan.name), outcome.error));
            break;
        case ItemOutcome::Kind::NotReplaced:
            problems.append(FileOps::tr("No se pudo reemplazar «%1».").arg(isolatedName(plan.name)));
            break;
        case ItemOutcome::Kind::Done:
            break;
        }
        for (const LeftBehind& left : outcome.left)
            problems.append(leftBehindLine(left));
    }
    return problems;
}

void startWork(const QList<FileOps::Plan>& plans, const QString& destination, bool isMove,
               QWidget* parent)
{
    const CancelFlag cancelled = std::make_shared<std::atomic_bool>(false);
    const QPointer<QWidget> guardedParent(parent);
    auto* dialog = new QProgressDialog(isMove ? FileOps::tr("Moviendo al escritorio…")
                                              : FileOps::tr("Copiando al escritorio…"),
                                       FileOps::tr("Cancelar"), 0, 0, parent);
    // The show timer restarts only while the bar stands at its minimum, and a
    // busy bar starts below it; without this the dialog waits four seconds.
    dialog->setValue(0);
    dialog->setMinimumDuration(kShowAfterMs);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    const QPointer<QProgressDialog> guardedDialog(dialog);
    QObject::connect(dialog, &QProgressDialog::canceled, dialog,
                     [cancelled] { cancelled->exchange(true); });

    auto* watcher = new QFutureWatcher<QStringList>();
    QObject::connect(watcher, &QFutureWatcher<QStringList>::finished, watcher,
                     [watcher, guardedDialog, guardedParent] {
                         const QStringList problems = watcher->result();
                         // Gone at once: a deferred deletion would wait for
                         // the report's own event loop to end, leaving the
                         // window behind the report until that is read.
                         delete guardedDialog.data();
                         watcher->deleteLater();
                         // A box at the program's end would hold the quit.
                         if (problems.isEmpty() || running().stopping.load())
                             return;
                         // A parent that went away meanwhile leaves the report on its own.
                         Messages::warning(guardedParent.data(), FileOps::tr("Hubo problemas"),
                                           problems.mid(0, kMostProblemsShown)
                                               .join(QLatin1Char('\n')));
                     });
    running().enter();
    watcher->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), work, plans, destination,
                                         isMove, cancelled));
}

} // namespace

int FileOps::askConflict(const QString& name, bool* applyToAll, QWidget* parent)
{
    const helpctx::Guard guard("arrastrar-conflictos");
    QMessageBox box(QMessageBox::Question, tr("El archivo ya existe"),
                    tr("Ya existe un elemento llamado «%1» en el escritorio.").arg(isolatedName(name))
                        + QLatin1Char('\n') + tr("¿Qué desea hacer?"),
                    QMessageBox::NoButton, parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    Messages::keepVisible(&box);
    QPushButton* keepBoth = box.addButton(tr("Conservar ambos"), QMessageBox::AcceptRole);
    QPushButton* replace = box.addButton(tr("Reemplazar"), QMessageBox::DestructiveRole);
    QPushButton* skip = box.addButton(tr("Omitir"), QMessageBox::RejectRole);
    QPushButton* cancel = box.addButton(Messages::cancelText(), QMessageBox::RejectRole);
    box.setDefaultButton(keepBoth);
    // With two buttons that decline, the box would pick none for Escape and
    // the window's close button; both mean Cancelar, as on every question.
    box.setEscapeButton(cancel);
    auto* sameForAll = new QCheckBox(tr("Hacer lo mismo con los demás conflictos"), &box);
    box.setCheckBox(sameForAll);
    box.exec();

    if (applyToAll)
        *applyToAll = sameForAll->isChecked();
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked == keepBoth)
        return kKeepBoth;
    if (clicked == replace)
        return kReplace;
    if (clicked == skip)
        return kSkip;
    return kCancel;
}

void FileOps::stopTransfers()
{
    running().stopping.store(true);
    running().waitIdle(QDeadlineTimer(kStopWaitMs));
}

QStringList FileOps::transfer(const QList<QUrl>& urls, const QString& destination,
                              Qt::DropAction action, QWidget* parent)
{
    Planner planner;
    planner.destination = QDir::cleanPath(QFileInfo(destination).absoluteFilePath());
    planner.place = folderPath(planner.destination);
    planner.isMove = action == Qt::MoveAction;
    planner.parent = parent;
    for (const QUrl& url : urls) {
        if (!planner.add(url))
            return {};
    }
    if (!planner.intoItself.isEmpty()) {
        Messages::warning(parent, tr("No se puede"),
                          tr("No se puede llevar una carpeta dentro de sí misma: %1")
                              .arg(isolatedNames(planner.intoItself)));
    }
    if (!planner.notText.isEmpty())
        refuseNotText(parent, tr("No se puede"), planner.notText);
    if (planner.plans.isEmpty() || running().stopping.load())
        return {};

    startWork(planner.plans, planner.destination, planner.isMove, parent);
    QStringList names;
    for (const Plan& plan : std::as_const(planner.plans))
        names.append(plan.name);
    return names;
}

} // namespace zv

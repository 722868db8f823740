/*
 * Finds the manual topic that fits the spot where the user presses F1 and hands it to a callback.
 * Topics live as a dynamic property on the widgets, while open dialogs stack theirs in one list
 * shared by the process. The application-wide event filter asks currentTopic() at each press,
 * which looks at that stack first and then walks up from the widgets in play.
 */
#include "common/helpcontext.h"

#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QVariant>
#include <QWidget>

namespace zv::helpctx {

namespace {

constexpr const char* kTopicProperty = "quenmarkHelpTopic";
constexpr const char* kFallbackTopic = "inicio";

// Only contextTopics() reads this list. Neither setTopic() nor Guard checks an id against it, so a
// new topic has to be added here by hand.
constexpr const char* kTopics[] = {
    "inicio",
    "inicio-asistente",
    "inicio-esta-ayuda",
    "vallas",
    "portales",
    "farseek",
    "farseek-crear",
    "busqueda",
    "vallas-renombrar",
    "vallas-separadores",
    "vallas-borrar",
    "portales-crear",
    "iconos-abrir",
    "iconos-papelera",
    "arrastrar-conflictos",
    "apariencia-por-valla",
    "apariencia-colores",
    "pantallas-guardar",
    "pantallas-restaurar",
    "despliegue-exportar",
    "despliegue-importar",
    "despliegue-central",
    "despliegue-plantillas",
    "configuracion",
    "configuracion-general",
    "configuracion-vallas",
    "configuracion-apariencia",
    "configuracion-ocultado",
    "configuracion-reglas",
    "configuracion-distribuciones",
    "configuracion-despliegue",
    "configuracion-iconos",
    "configuracion-acerca",
};

QStringList& guards()
{
    static QStringList stack;
    return stack;
}

class F1Filter : public QObject {
public:
    F1Filter(std::function<void(const QString&)> callback, QObject* parent)
        : QObject(parent)
        , m_callback(std::move(callback))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The event type is tested before the cast to QKeyEvent, and the widget test before the
        // cast below. The same key press also passes through the QWindow, which is let by here.
        if ((type == QEvent::ShortcutOverride || type == QEvent::KeyPress) && watched->isWidgetType()
            && static_cast<QKeyEvent*>(event)->matches(QKeySequence::HelpContents)) {
            if (type == QEvent::ShortcutOverride) {
                // Claim the key so no shortcut takes it; it comes back as a key press.
                event->accept();
                return false;
            }
            if (m_callback)
                m_callback(currentTopic(static_cast<QWidget*>(watched)));
            // Swallowed even without a callback. Otherwise the press would climb to the parent
            // widgets and this filter would answer it once for each.
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QString&)> m_callback;
};

} // namespace

void setTopic(QObject* object, const char* topicId)
{
    if (!object)
        return;
    object->setProperty(kTopicProperty, QString::fromLatin1(topicId ? topicId : ""));
}

QString topicFor(const QWidget* widget)
{
    // An empty topic counts as none, so a widget whose id was cleared takes its ancestor's.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QString topic = w->property(kTopicProperty).toString();
        if (!topic.isEmpty())
            return topic;
    }
    return {};
}

QString currentTopic(const QWidget* widget)
{
    // A guard created with a null id still wins: the result is then empty, not the fallback.
    if (!guards().isEmpty())
        return guards().constLast();
    const QWidget* candidates[] = {widget, QApplication::focusWidget(),
                                   QApplication::activeModalWidget(),
                                   QApplication::activeWindow()};
    for (const QWidget* candidate : candidates) {
        const QString topic = topicFor(candidate);
        if (!topic.isEmpty())
            return topic;
    }
    return QString::fromLatin1(kFallbackTopic);
}

void install(std::function<void(const QString&)> callback)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    app->installEventFilter(new F1Filter(std::move(callback), app));
}

QStringList contextTopics()
{
    QStringList ids;
    for (const char* id : kTopics)
        ids.append(QString::fromLatin1(id));
    return ids;
}

Guard::Guard(const char* topicId)
{
    guards().append(QString::fromLatin1(topicId ? topicId : ""));
}

// Removes the newest entry, not necessarily its own, so guards must end in reverse order of
// creation, as stack objects do.
Guard::~Guard()
{
    if (!guards().isEmpty())
        guards().removeLast();
}

} // namespace zv::helpctx

/*
 * Plays a desktop shell's bus interface by running the scripts it is sent over a JSON model. The
 * service checks each call against kMethods and hands the accepted ones to one handler, which
 * passes evaluateScript to evaluate() and answers the rest with an empty reply or an error. The
 * handler runs on the service's thread with the service's lock held, so evaluate() uses the
 * members directly, while the functions a test calls reach them through locked(). Each script gets
 * a new engine, so what it changed survives only in the model.
 */
#include "desktop_fakeplasmashell.h"

#include <QDBusVariant>
#include <QJSEngine>
#include <QJsonDocument>

namespace zvtest {

namespace {

const QString kPath = QStringLiteral("/PlasmaShell");
const QString kIface = QStringLiteral("org.kde.PlasmaShell");

// The shell's scripting functions over the model in __state.
const QString kPrelude = QStringLiteral(R"(var __out = "";
function print(text) { __out += text; }
function evil() { __state.broken = true; }
function screenGeometry(i) {
    var g = __state.screens[i];
    return {x: g[0], y: g[1], width: g[2], height: g[3]};
}
function __containment(c) {
    if (!c.config)
        c.config = {};
    return {
        id: c.id,
        screen: c.screen,
        type: c.type,
        wallpaperPlugin: c.wallpaperPlugin,
        currentConfigGroup: [],
        readConfig: function(key, fallback) {
            var g = c.config[this.currentConfigGroup.join("/")] || {};
            return g.hasOwnProperty(key) ? g[key] : fallback;
        },
        writeConfig: function(key, value) {
            var name = this.currentConfigGroup.join("/");
            if (!c.config[name])
                c.config[name] = {};
            c.config[name][key] = value;
        },
        reloadConfig: function() { c.reloads = (c.reloads || 0) + 1; },
        widgets: function() {
            return (c.widgets || []).map(function(w) {
                return {geometry: {x: w[0], y: w[1], width: w[2], height: w[3]}};
            });
        },
        showConfigurationInterface: function() { c.configured = (c.configured || 0) + 1; }
    };
}
function desktops() { return (__state.desktops || []).map(__containment); }
function panels() {
    return (__state.panels || []).map(function(p) { return {screen: p.screen, location: p.location}; });
})");

} // namespace

// kPath and kIface must stay above this table: statics of one file are initialised in the order
// they are written.
const QList<FakeService::Method> FakePlasmaShell::kMethods{
    {kPath, kIface, QStringLiteral("evaluateScript"), QStringLiteral("s"), QStringLiteral("s")},
    {kPath, kIface, QStringLiteral("toggleWidgetExplorer"), QString(), QString()},
    {kPath, kIface, QStringLiteral("toggleActivityManager"), QString(), QString()},
    {kPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Set"),
     QStringLiteral("ssv"), QString()},
};

FakePlasmaShell::FakePlasmaShell() : m_service(QStringLiteral("org.kde.plasmashell"))
{
    m_service.serveOnly(kMethods);
    m_service.setHandler([this](const QDBusMessage& call) {
        if (call.member() == u"evaluateScript")
            return evaluate(call);
        if (call.member() == u"Set") {
            // The shell's one writable property.
            const QVariantList args = call.arguments();
            // The service has already checked the signature "ssv", so only the contents are judged
            // here. The variant must hold a bool itself: an int 1 is refused, not converted.
            if (args.value(0).toString() != kIface || args.value(1).toString() != u"editMode"
                || args.value(2).value<QDBusVariant>().variant().metaType() != QMetaType::fromType<bool>())
                return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"),
                                             QStringLiteral("No such property"));
        }
        return call.createReply();
    });
}

void FakePlasmaShell::setModel(const QJsonObject& model)
{
    m_service.locked([&] { m_model = model; });
}

QJsonObject FakePlasmaShell::model() const
{
    return m_service.locked([this] { return m_model; });
}

void FakePlasmaShell::setAnswer(Answer answer, const QString& canned)
{
    // evaluateScript is declared to return "s", so a reply without argument must be let through
    // explicitly, or the service would turn it into an error.
    m_service.allowMalformedAnswers(answer == Answer::NoArgument);
    m_service.locked([&] {
        m_answer = answer;
        m_canned = canned;
    });
}

QStringList FakePlasmaShell::scripts() const
{
    return m_service.locked([this] { return m_scripts; });
}

// Called with the service's lock held; using locked() in here would block forever, as the mutex is
// not recursive.
QDBusMessage FakePlasmaShell::evaluate(const QDBusMessage& call)
{
    const QString script = call.arguments().value(0).toString();
    // Recorded before the answer is chosen, so scripts() also lists scripts that were not run.
    m_scripts.append(script);
    switch (m_answer) {
    case Answer::Canned:
        return call.createReply(m_canned);
    case Answer::NoArgument:
        return call.createReply();
    case Answer::Error:
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                     QStringLiteral("Plasma no responde"));
    case Answer::Run:
        break;
    }
    QJSEngine engine;
    const QString model = QString::fromUtf8(QJsonDocument(m_model).toJson(QJsonDocument::Compact));
    engine.evaluate(QStringLiteral("var __state = ") + model + u';');
    // The containments handed to a script are new objects that keep hold of the model's own entry,
    // so writeConfig() reaches __state. With currentConfigGroup ["Wallpaper", "General"] a value
    // lands in config["Wallpaper/General"].
    engine.evaluate(kPrelude);
    // Like the shell: an uncaught exception is an error reply.
    const QJSValue result = engine.evaluate(script);
    if (result.isError())
        return call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.Failed"),
                                     result.toString());
    const QString state = engine.evaluate(QStringLiteral("JSON.stringify(__state)")).toString();
    // Reached only when the script did not fail: changes made before an exception are dropped.
    m_model = QJsonDocument::fromJson(state.toUtf8()).object();
    // The reply is what print() collected, not the value of the script's last expression.
    return call.createReply(engine.globalObject().property(QStringLiteral("__out")).toString());
}

} // namespace zvtest

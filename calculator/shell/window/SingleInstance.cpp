#include "SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

namespace dovetone {

namespace {

constexpr int kAnswerMs = 1000;
const QByteArray kRaise = QByteArrayLiteral("raise\n");

// True when a running copy accepted the request to come to the front.
bool AskRunningCopy(const QString& name) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kAnswerMs)) return false;
    socket.write(kRaise);
    socket.waitForBytesWritten(kAnswerMs);
    socket.disconnectFromServer();
    return true;
}

}  // namespace

QString SingleInstance::StandardName() {
#ifdef Q_OS_WIN
    return QStringLiteral("dovetone-") + QDir::home().dirName();
#else
    // The runtime folder belongs to the user alone, so no other user can
    // take the name or answer in the program's place.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) return QDir(runtime).filePath(QStringLiteral("dovetone.instance"));
    return QStringLiteral("dovetone-") + QDir::home().dirName();
#endif
}

std::unique_ptr<SingleInstance> SingleInstance::Claim(const QString& name) {
    if (AskRunningCopy(name)) return nullptr;
    auto* server = new QLocalServer;
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(name)) {
        // A copy that crashed leaves its socket behind; nobody answered on it.
        QLocalServer::removeServer(name);
        server->listen(name);
    }
    return std::unique_ptr<SingleInstance>(new SingleInstance(server));
}

SingleInstance::SingleInstance(QLocalServer* server) : server_(server) {
    server_->setParent(this);
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            // Any caller is another copy of ours; what it sends does not matter.
            emit raiseRequested();
        }
    });
}

SingleInstance::~SingleInstance() = default;

}  // namespace dovetone

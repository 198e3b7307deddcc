#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

namespace dovetone {

// Lets one copy of the program run per user. The first copy listens under a
// name of the user's own; a later copy finds it there, asks it to come to the
// front and learns that it must end.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    // The name for this user: a socket in the user's private runtime folder,
    // or a per-user name where there is no such folder.
    static QString StandardName();

    // Nothing when another copy answered under `name` (it has been asked to
    // come to the front); otherwise this copy's listener.
    static std::unique_ptr<SingleInstance> Claim(const QString& name);

    ~SingleInstance() override;

signals:
    // Another copy was started and asks this one to come to the front.
    void raiseRequested();

private:
    explicit SingleInstance(QLocalServer* server);
    QLocalServer* server_;
};

}  // namespace dovetone

/*
 * Builds a trainer that tests can start, feed with stored progress and drive by keys, with its
 * files in temporary folders. The constructor copies the bank and registers the screens; a test
 * then writes a progress file if it needs one, and only after that calls startUp(). The stored
 * states are built from the same copied configuration that the app runs on.
 */
#include "TrainerRig.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include "TrainerScreens.h"
#include "data/ConfigFiles.h"
#include "platform/Fonts.h"
#include "platform/ScreenNames.h"

namespace pelbry::test {

namespace {

QString CopyFixtureBank(const QTemporaryDir& dir) {
    const QDir from(QStringLiteral(TRAINER_FIXTURE_BANK));
    for (const QString& name : from.entryList(QDir::Files))
        QFile::copy(from.filePath(name), QDir(dir.path()).filePath(name));
    return dir.path();
}

}  // namespace

TrainerRig::TrainerRig(std::vector<double> draws)
    : random(std::move(draws)),
      app(CopyFixtureBank(programDir), userDir.path(), {random, clock, messages, sound}) {
    InstallFontSubstitutions();
    RegisterTrainerScreens(app);
}

TrainerState TrainerRig::fixtureState() const {
    TrainerState state;
    ReadNames(QDir(programDir.path()).filePath(QStringLiteral("Namesetc.rae")), state);
    ReadSylStuff(QDir(programDir.path()).filePath(QStringLiteral("SylStuff.rae")), state);
    return state;
}

TrainerState TrainerRig::storedState(int16 mode) const {
    TrainerState s = fixtureState();
    s.Mode = mode;
    s.MouseOnly = False;
    s.ShowDetails = False;
    s.ColourLevel = 3;
    s.CumAsked = 12;
    s.CumRightFirst = 9;
    s.ScoreColumnFast = True;
    s.CftTop = 5000;
    s.NcftTop = 5500;
    s.TotQuEx = 10;
    s.QstNmbr = 4;
    s.RightFirstCount = 3;
    s.PosiInSSS = 7;
    s.CursorM = s.CursorF = s.CursorX = s.CursorS = s.CursorW = s.CursorE = 2;
    s.CursorC = s.CursorI = s.CursorY = s.CursorK = s.CursorL = 3;
    s.SylSecChosen(1) = True;
    s.Stack(57) = 1001;
    s.Stack(58) = 1002;
    s.Stack(60) = 1003;
    s.Stack(62) = 1001;
    // The questions before them, so that a round stored at any of its first
    // ten questions has every one of them on the stack.
    for (int p = 51; p <= 59; ++p)
        if (s.Stack(p) == 0) s.Stack(p) = static_cast<int16>(1001 + p % 3);
    s.SecAsked(1) = 4;
    s.SecRightFirst(1) = 3;
    // One entry to repeat matches four questions asked and three right first time.
    s.RepeatCount = 1;
    s.RepeatList(1).ItemN = 1002;
    s.RepeatList(1).Stem = QStringLiteral("A stem, with a comma");
    return s;
}

void TrainerRig::storeProgress(const QByteArray& bytes) const {
    QFile file(QDir(userDir.path()).filePath(QStringLiteral("Hangover.rae")));
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
}

QByteArray TrainerRig::storedProgress() const {
    QFile file(QDir(userDir.path()).filePath(QStringLiteral("Hangover.rae")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TrainerRig::startUp() {
    app.screens().load(QString::fromLatin1(screen::Hello));
}

bool TrainerRig::key(const QString& screen, int key, Qt::KeyboardModifiers modifiers) {
    TrainerScreen* at = app.screens().loaded(screen);
    if (at == nullptr) return false;
    QWidget* target = at->focusWidget() != nullptr ? at->focusWidget() : at;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    // deleteLater() normally waits for an event loop, so pending deletions are carried out here
    // before the test looks at the screens again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return true;
}

}  // namespace pelbry::test

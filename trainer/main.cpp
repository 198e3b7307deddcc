// Pelbry, the examination trainer. The title screen's load handler is the
// whole start-up; from then on the screens drive the program until the exit
// dialog ends it.
#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include "TrainerScreens.h"
#include "platform/Clock.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "platform/ScreenNames.h"
#include "platform/Sound.h"
#include "platform/TerminationSignal.h"
#include "platform/TrainerApp.h"
#include "state/Random.h"

using namespace pelbry;

int main(int argc, char* argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pelbry"));
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.pelbry.Pelbry"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/org.pelbry.Pelbry.svg")));
    InstallFontSubstitutions();

    SystemClock clock;
    SeededRandom random(static_cast<std::uint64_t>(clock.secondsSinceMidnight() * 1000));
    QtMessageBoxes messages;
    QtSound sound;
    TrainerApp trainer(QApplication::applicationDirPath(),
                       QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                       {random, clock, messages, sound});
    RegisterTrainerScreens(trainer);
    QObject::connect(&trainer, &TrainerApp::finished, &qapp, &QApplication::exit);
    // Logging out ends the program as Exit does, progress stored.
    TerminationSignal termination;
    QObject::connect(&termination, &TerminationSignal::received, &trainer,
                     &TrainerApp::SaveProgressAndEnd);

    trainer.screens().load(QString::fromLatin1(screen::Hello));
    if (trainer.hasEnded()) return trainer.exitCode();
    return QApplication::exec();
}

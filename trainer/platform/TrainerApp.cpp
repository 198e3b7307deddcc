#include "platform/TrainerApp.h"

#include <QApplication>
#include <QDir>

#include "platform/Pause.h"
#include "platform/PrintPreview.h"
#include "platform/PrinterSurface.h"
#include "platform/ScreenNames.h"
#include "state/ProgressFile.h"
#include "state/StartUp.h"

namespace pelbry {

namespace {
const QString kDefaultProgressFile = QStringLiteral("Hangover.rae");
}

TrainerApp::TrainerApp(QString programFolder, QString userFolder, TrainerPlatform platform)
    : programFolder_(std::move(programFolder)),
      userFolder_(std::move(userFolder)),
      platform_(platform),
      screens_(*this) {}

TrainerApp::~TrainerApp() = default;

QString TrainerApp::programFile(const QString& name) const {
    return QDir(programFolder_).filePath(name);
}

QString TrainerApp::progressPath() const {
    const QString name =
        state_.ProgressFileName.isEmpty() ? kDefaultProgressFile : state_.ProgressFileName;
    return QDir(userFolder_).filePath(name);
}

QString TrainerApp::shippedProgressPath() const {
    const QString name =
        state_.ProgressFileName.isEmpty() ? kDefaultProgressFile : state_.ProgressFileName;
    return programFile(name);
}

std::unique_ptr<TextSurface> TrainerApp::newPrintedPage() const {
    if (pageMaker_) return pageMaker_();
    return std::make_unique<PrinterSurface>([](const RetainedDrawing& page) {
        PrintPreview preview(page, QApplication::activeWindow());
        return preview.exec();
    });
}

void TrainerApp::Pause(int units) {
    pelbry::Pause(platform_.clock, units);
}

bool TrainerApp::PlaySoundFile(const QString& path) {
    return platform_.sound.playFile(path);
}

void TrainerApp::EnterSelection() {
    screens_.unload(QString::fromLatin1(screen::Exit));
    // An abandoned exercise leaves nothing of itself open behind the
    // selection screen; the results stay loaded (hidden) for Score so far.
    for (const char* name : {screen::PrevQu, screen::Study, screen::Question})
        screens_.unload(QString::fromLatin1(name));
    TrainerScreen* selection = screens_.show(QString::fromLatin1(screen::Selection));
    ClearExerciseForSelection(state_);
    if (selection != nullptr) selection->enterSelection();
    screens_.hide(QString::fromLatin1(screen::Results));
}

std::optional<QString> TrainerApp::saveProgress() {
    const int16 mode = state_.Mode;
    QDir().mkpath(userFolder_);
    if (auto error = SaveProgress(progressPath(), state_)) {
        state_.Mode = mode;
        return error->message();
    }
    return std::nullopt;
}

bool TrainerApp::SaveProgressAndQuit() {
    if (const std::optional<QString> error = saveProgress()) {
        platform_.messages.ok(
            QStringLiteral("Pelbry"),
            QStringLiteral("Your progress could not be saved, so the program stays open.\n\n%1")
                .arg(*error),
            MessageBoxes::Icon::Warning);
        return false;
    }
    end(0);
    return true;
}

void TrainerApp::SaveProgressAndEnd() {
    if (hasEnded()) return;
    if (!startedUp_) {
        end(0);
        return;
    }
    // The save is atomic, so a failure leaves the last stored progress.
    if (const std::optional<QString> error = saveProgress()) {
        qWarning("Pelbry: the progress could not be saved: %s", qPrintable(*error));
        end(1);
        return;
    }
    end(0);
}

void TrainerApp::end(int exitCode) {
    if (exitCode_) return;
    exitCode_ = exitCode;
    QStringList order;
    for (const char* name : screen::CloseOrder) order << QString::fromLatin1(name);
    screens_.unloadAll(order);
    emit finished(exitCode);
}

}  // namespace pelbry

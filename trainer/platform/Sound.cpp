#include "platform/Sound.h"

#include <QApplication>
#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace pelbry {

QtSound::QtSound() = default;
QtSound::~QtSound() = default;

bool QtSound::playFile(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    // The effect is made on first use: building it opens the audio system,
    // which start-up does not need.
    if (!effect_) effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(QUrl::fromLocalFile(path));
    effect_->play();
    return true;
}

void QtSound::beep() {
    QApplication::beep();
}

}  // namespace pelbry

#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QSoundEffect;

namespace pelbry {

// The trainer's sounds: wave files played without waiting, and the system
// beep. Neither ever fails visibly: a missing file or no audio device plays
// nothing.
class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing the wave file; true when playing could start.
    virtual bool playFile(const QString& path) = 0;
    virtual void beep() = 0;
};

// Qt Multimedia's sound effect and the application's beep.
class QtSound final : public Sound {
public:
    QtSound();
    ~QtSound() override;
    bool playFile(const QString& path) override;
    void beep() override;

private:
    std::unique_ptr<QSoundEffect> effect_;  // kept alive while it plays
};

// Test double: remembers what was asked for ("beep" or the file's path).
class RecordingSound final : public Sound {
public:
    bool playFile(const QString& path) override {
        played_ << path;
        return true;
    }
    void beep() override { played_ << QStringLiteral("beep"); }
    const QStringList& played() const { return played_; }

private:
    QStringList played_;
};

}  // namespace pelbry

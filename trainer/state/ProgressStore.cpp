#include "state/ProgressStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "data/QuestionBank.h"
#include "state/ProgressFile.h"

namespace pelbry {

QString KeepDamagedCopy(const QString& path) {
    // The first free name: an earlier damaged copy is as much the user's as
    // this one, and whatever stands in the way (a folder, a file that cannot
    // be replaced) is left alone.
    const QString base = path + QStringLiteral(".bad");
    for (int n = 0; n < 1000; ++n) {
        const QString name = n == 0 ? base : QStringLiteral("%1.%2").arg(base).arg(n);
        if (QFileInfo(name).exists() || QFileInfo(name).isSymLink()) continue;
        if (QFile::copy(path, name) && QFileInfo(name).size() == QFileInfo(path).size()) return name;
        QFile::remove(name);
        return {};
    }
    return {};
}

int RemoveStaleSaveCopies(const QString& path) {
    // An atomic save writes beside the file under the file's name and six
    // letters or digits; a save cut short leaves that copy behind.
    const QFileInfo info(path);
    const QString prefix = info.fileName() + u'.';
    int removed = 0;
    const QStringList names = QDir(info.absolutePath()).entryList({prefix + QStringLiteral("??????")},
                                                                  QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        const QString tail = name.mid(prefix.size());
        const bool ours = std::all_of(tail.begin(), tail.end(), [](QChar c) {
            return c.isLetterOrNumber() && c.unicode() < 128;
        });
        if (ours && QFile::remove(info.dir().filePath(name))) ++removed;
    }
    return removed;
}

Result<ProgressLoad> LoadProgress(const QString& userPath, const QString& shippedPath,
                                  const QuestionBank& bank, TrainerState& state) {
    QString path = userPath;
    RemoveStaleSaveCopies(userPath);
    if (!QFileInfo::exists(userPath)) {
        if (!QFileInfo::exists(shippedPath))
            return FileError{shippedPath, 0, 0, QStringLiteral("the file is missing.")};
        QDir().mkpath(QFileInfo(userPath).absolutePath());
        // Where the user's folder cannot be written, read the shipped copy;
        // saving at exit reports the problem then.
        if (!QFile::copy(shippedPath, userPath)) path = shippedPath;
        else QFile::setPermissions(userPath, QFile::ReadOwner | QFile::WriteOwner);
    }

    TrainerState read = state;
    QString problem;
    if (auto error = ReadProgress(path, read)) {
        problem = error->message();
    } else if (read.Mode == 0) {
        state.Mode = 0;
        return ProgressLoad{ProgressLoad::Outcome::FirstRun, {}};
    } else {
        const QStringList problems = CheckProgress(read, bank);
        if (problems.isEmpty()) {
            state = std::move(read);
            return ProgressLoad{ProgressLoad::Outcome::Restored, {}};
        }
        if (OnlyMissingFromBank(read, bank)) {
            TrainerState kept = read;
            DropMissingQuestions(kept, bank);
            if (CheckProgress(kept, bank).isEmpty()) {
                state = std::move(kept);
                return ProgressLoad{
                    ProgressLoad::Outcome::QuestionsDropped,
                    QStringLiteral("The stored progress refers to questions the question bank no "
                                   "longer has (%1). Your scores and settings are kept; the "
                                   "unfinished exercise and the history of those questions are "
                                   "dropped.")
                        .arg(problems.first())};
            }
        }
        problem = QFileInfo(path).fileName() + QStringLiteral(": ") + problems.first();
        if (problems.size() > 1)
            problem += QStringLiteral(" %1 more values are out of range too.").arg(problems.size() - 1);
    }

    // Keep the damaged file for the user, then start afresh. Without a
    // copy the file itself is the only one left, so it stays untouched and
    // the caller must not save over it.
    ProgressLoad load{ProgressLoad::Outcome::Damaged, {}};
    QString kept;
    if (path == userPath) {
        kept = KeepDamagedCopy(userPath);
        if (!kept.isEmpty()) WriteResetProgress(userPath);
        else load.damagedFileUnkept = true;
    }
    state.Mode = 0;
    load.message = QStringLiteral("The stored progress could not be used. ") + problem;
    if (!kept.isEmpty())
        load.message += QStringLiteral(" The file has been kept as %1, and the trainer starts afresh.")
                            .arg(QDir::toNativeSeparators(kept));
    else if (load.damagedFileUnkept)
        load.message += QStringLiteral(" No copy of %1 could be made, so it is left as it is and this "
                                       "session's progress will not be saved over it.")
                            .arg(QDir::toNativeSeparators(userPath));
    else
        load.message += QStringLiteral(" The trainer starts afresh.");
    return load;
}

}  // namespace pelbry

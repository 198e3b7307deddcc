#include "text/ExplanationText.h"

#include <QHash>
#include <QRegularExpression>
#include <optional>

namespace pelbry {

namespace {

// The codes the name lists answer to: a letter of a list and a digit 1 to 4.
const QRegularExpression& NameCode() {
    static const QRegularExpression code(QStringLiteral("@@([MFXSWECIYKL][1-4])"));
    return code;
}

// A pattern for a filed text that matches the text as shown, each code a
// group named after it (a code met again must stand for the same name).
QRegularExpression ShownPattern(const QString& filed) {
    QString pattern = QStringLiteral("\\A");
    QHash<QString, bool> seen;
    qsizetype from = 0;
    for (auto it = NameCode().globalMatch(filed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        pattern += QRegularExpression::escape(filed.mid(from, m.capturedStart() - from));
        const QString group = QStringLiteral("c") + m.captured(1);
        pattern += seen.contains(group) ? QStringLiteral("\\k<%1>").arg(group)
                                        : QStringLiteral("(?<%1>.+?)").arg(group);
        seen.insert(group, true);
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(filed.mid(from)) + QStringLiteral("\\z");
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption);
}

// Adds the names a filed text shows, when exactly one of the shown texts
// matches it: an option that is nothing but a code matches every option.
void ReadNames(const QString& filed, const QStringList& shown, QHash<QString, QString>& names) {
    if (!NameCode().match(filed).hasMatch()) return;
    const QRegularExpression pattern = ShownPattern(filed);
    std::optional<QRegularExpressionMatch> found;
    for (const QString& text : shown) {
        QRegularExpressionMatch m = pattern.match(text);
        if (!m.hasMatch()) continue;
        if (found) return;
        found = std::move(m);
    }
    if (!found) return;
    for (const QString& group : pattern.namedCaptureGroups())
        if (!group.isEmpty() && !names.contains(group.mid(1)))
            names.insert(group.mid(1), found->captured(group));
}

}  // namespace

QString ExplanationText(const QStringList& lines, const QuestionRecord& filed,
                        const QString& shownStem, const Options& shownOptions) {
    QString text;
    for (const QString& line : lines) {
        if (!text.isEmpty()) text += QLatin1Char(' ');
        text += line.trimmed();
    }
    if (!NameCode().match(text).hasMatch()) return text;

    QHash<QString, QString> names;  // "M1" -> the name shown for @@M1
    ReadNames(filed.Stem, {shownStem}, names);
    const QStringList shown(shownOptions.begin(), shownOptions.end());
    for (const QString& option : filed.Options) ReadNames(option, shown, names);

    QString out;
    qsizetype from = 0;
    for (auto it = NameCode().globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        out += names.value(m.captured(1), m.captured(0));
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

}  // namespace pelbry

#include "data/FigureText.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "data/TextDecoding.h"

namespace pelbry {

Result<FigureTexts> ReadFigureText(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return FileError{name, 0, 0, QStringLiteral("the file cannot be opened.")};
    static const QRegularExpression line(QStringLiteral("^(\\d{4})\\t(.*)$"));
    FigureTexts texts;
    const QStringList lines = decodeDataFile(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString text = lines[i].endsWith(u'\r') ? lines[i].chopped(1) : lines[i];
        if (text.trimmed().isEmpty() || text.startsWith(u'#')) continue;
        const int lineNumber = static_cast<int>(i + 1);
        const QRegularExpressionMatch m = line.match(text);
        if (!m.hasMatch())
            return FileError{name, lineNumber, 0,
                             QStringLiteral("a line must be a four-digit figure number, a tab "
                                            "and the description.")};
        const int id = m.captured(1).toInt();
        const QString description = m.captured(2).trimmed();
        if (description.isEmpty())
            return FileError{name, lineNumber, 0,
                             QStringLiteral("figure %1 has an empty description.").arg(id)};
        if (!texts.emplace(id, description).second)
            return FileError{name, lineNumber, 0,
                             QStringLiteral("figure %1 is described twice.").arg(id)};
    }
    return texts;
}

QString FigureAlternative(int id, const FigureTexts& texts) {
    const QString figure = QStringLiteral("Figure %1").arg(id);
    const auto found = texts.find(id);
    return found == texts.end() ? figure : figure + QStringLiteral(": ") + found->second;
}

}  // namespace pelbry

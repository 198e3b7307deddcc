#include "check/CoverageMap.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace pelbry {

Result<CoverageMap> CoverageMap::load(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return FileError{QFileInfo(path).fileName(), 0, 0,
                         QStringLiteral("the file cannot be opened: %1.").arg(f.errorString())};
    return parse(QString::fromUtf8(f.readAll()));
}

CoverageMap CoverageMap::parse(const QString& text) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    CoverageMap map;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList parts = line.split(QLatin1Char('|'));
        if (parts.size() != 3 || parts[0].trimmed().isEmpty()) {
            map.faults.push_back({i + 1, QStringLiteral("\"%1\" is not \"ITEM | TITLE | "
                                                        "CLASSIFICATIONS\".")
                                             .arg(line)});
            continue;
        }
        map.items.push_back({parts[0].trimmed(), parts[1].trimmed(),
                             parts[2].split(spaces, Qt::SkipEmptyParts), i + 1});
    }
    return map;
}

}  // namespace pelbry

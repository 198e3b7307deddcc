#include "check/CoverageMap.h"

#include <QRegularExpression>

#include "data/TextDecoding.h"

namespace pelbry {

Result<CoverageMap> CoverageMap::load(const QString& path) {
    const Result<QString> text = readDataFile(path);
    if (!text) return text.error();
    return parse(text.value());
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

#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "data/FileError.h"

namespace pelbry {

// The bank's map of the syllabus: for each syllabus item the classifications
// of the groups that teach it. One line an item, "ITEM | TITLE | CLASS ...";
// '#' lines and blank lines are comments.
struct CoverageItem {
    QString id;  // "1.10", "O3", "R2.3"
    QString title;
    QStringList groups;  // classifications, as in the group files
    int line = 0;
};

struct CoverageMap {
    std::vector<CoverageItem> items;
    std::vector<std::pair<int, QString>> faults;  // line, problem

    static Result<CoverageMap> load(const QString& path);
    static CoverageMap parse(const QString& text);
};

inline const QString kCoverageFileName = QStringLiteral("Coverage.txt");

}  // namespace pelbry

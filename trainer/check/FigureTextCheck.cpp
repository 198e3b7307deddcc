#include "check/FigureTextCheck.h"

#include <QDir>
#include <set>

#include "data/FigureText.h"

namespace pelbry {

std::vector<BankProblem> CheckFigureText(const QString& folder, const QString& figureRoot) {
    const QString file = QStringLiteral("FigureText.txt");
    std::set<int> figures;
    for (const QString& name : QDir(figureRoot + QStringLiteral("/figures"))
                                   .entryList({QStringLiteral("*.svg")}, QDir::Files)) {
        bool number = false;
        const int id = name.chopped(4).toInt(&number);
        if (number) figures.insert(id);
    }
    std::vector<BankProblem> out;
    if (figures.empty()) return out;
    const Result<FigureTexts> read = ReadFigureText(QDir(folder).filePath(file));
    if (!read) {
        const FileError& e = read.error();
        out.push_back({BankFault::FigureText, file,
                       e.line > 0 ? QStringLiteral("line %1").arg(e.line) : QString(), e.problem});
        return out;
    }
    for (const int id : figures)
        if (!read->contains(id))
            out.push_back({BankFault::FigureText, file, QStringLiteral("figure %1").arg(id),
                           QStringLiteral("the figure has no description for screen readers.")});
    for (const auto& [id, text] : read.value())
        if (!figures.contains(id))
            out.push_back({BankFault::FigureText, file, QStringLiteral("figure %1").arg(id),
                           QStringLiteral("a description for a figure that does not exist.")});
    return out;
}

}  // namespace pelbry

#include "data/Explanations.h"

#include <QRegularExpression>

#include "data/TextDecoding.h"

namespace pelbry {

QString ExplanationsFileName(int section) {
    return QStringLiteral("Explanations%1.txt").arg(section);
}

Result<Explanations> Explanations::load(const QString& path) {
    const Result<QString> text = readDataFile(path);
    if (!text) return text.error();
    return parse(text.value());
}

Explanations Explanations::parse(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^[1-9][0-9]{3}$"));
    Explanations e;
    QStringList lines = text.split(QLatin1Char('\n'));
    constexpr int kSkipping = -1;  // inside a spoilt record, up to the next blank line
    int current = 0;               // the record being read, 0 between records
    int last = 0;
    auto close = [&] {
        if (current > 0 && e.records_[current].isEmpty()) {
            e.faults_.push_back(
                {e.lines_[current],
                 QStringLiteral("question %1 has a number but no text.").arg(current)});
            e.records_.erase(current);
        }
        current = 0;
    };
    for (int i = 0; i < lines.size(); ++i) {
        QString line = lines[i];
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const int lineNo = i + 1;
        if (current == 0 && line.startsWith(QLatin1Char('#'))) continue;
        if (line.trimmed().isEmpty()) {
            close();
            continue;
        }
        if (current == kSkipping) continue;
        if (current != 0) {
            e.records_[current].append(line);
            continue;
        }
        if (!number.match(line).hasMatch()) {
            e.faults_.push_back({lineNo, QStringLiteral("\"%1\" stands where a record's 4-digit "
                                                        "question number should.")
                                             .arg(line)});
            current = kSkipping;  // skip to the next blank line
            continue;
        }
        const int n = line.toInt();
        if (e.records_.count(n)) {
            e.faults_.push_back({lineNo, QStringLiteral("question %1 is explained a second time "
                                                        "(first at line %2).")
                                             .arg(n)
                                             .arg(e.lines_[n])});
            current = kSkipping;
            continue;
        }
        if (n < last)
            e.faults_.push_back({lineNo, QStringLiteral("question %1 comes after %2; records "
                                                        "go in question-number order.")
                                             .arg(n)
                                             .arg(last)});
        last = std::max(last, n);
        current = n;
        e.records_[n];
        e.lines_[n] = lineNo;
    }
    close();
    return e;
}

std::optional<QStringList> Explanations::of(int itemN) const {
    const auto it = records_.find(itemN);
    if (it == records_.end()) return std::nullopt;
    return it->second;
}

int Explanations::lineOf(int itemN) const {
    const auto it = lines_.find(itemN);
    return it == lines_.end() ? 0 : it->second;
}

}  // namespace pelbry

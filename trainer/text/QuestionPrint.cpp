#include "text/QuestionPrint.h"

#include <QStringList>
#include <algorithm>
#include <functional>

#include "data/TextDecoding.h"
#include "text/CodedText.h"
#include "text/LayoutCode.h"
#include "text/NumberText.h"
#include "text/OptionSplit.h"
#include "text/StudyText.h"

namespace pelbry {

namespace {

constexpr int kFigureX = 1150;
constexpr int kFigureY = 650;
const QString kIndent(8, QLatin1Char(' '));
constexpr int kBullet = 149;
constexpr int kCross = 215;

void PrintStem(TextSurface& page, const DrawnQuestion& drawn) {
    const StemSplit& stem = drawn.stem;
    bool started = false;
    for (int i = 1; i <= stem.count; ++i) {
        started = started || !stem.lines(i).isEmpty();
        if (!started) continue;
        page.print(kIndent);
        PrintCodedLine(page, stem.lines(i));
    }
    page.printLine();
}

void PrintOptions(TextSurface& page, const PrintedQuestion& q) {
    const int16 mark = q.drawn.finalLineMark();
    for (int i = 1; i <= 4; ++i) {
        OptionLines lines = q.drawn.options(i);
        const bool right = i == q.record.RightOption;
        if (right) lines = Completed(lines, mark);
        if (i < 4 || !lines.line1.isEmpty()) {
            const QChar marker = windows1252Char(right ? kBullet : kCross);
            page.print(QString(5, QLatin1Char(' ')) + marker + QStringLiteral("  "));
            PrintCodedLine(page, lines.line1);
            if (!lines.line2.isEmpty()) {
                page.print(kIndent);
                PrintCodedLine(page, lines.line2);
            }
        }
        page.printLine();
    }
}

}  // namespace

std::vector<QString> ClassificationLines(const QString& classification) {
    const qsizetype first = classification.indexOf(QLatin1Char('['));
    if (first < 0) return {QStringLiteral("  - classification:  ") + classification};
    std::vector<QString> out{QStringLiteral("  - classification:  ") + classification.left(first)};
    const qsizetype second = classification.indexOf(QLatin1Char('['), first + 1);
    if (second < 0) {
        out.push_back(QStringLiteral("        - 2nd clas:  ") + classification.mid(first));
        return out;
    }
    out.push_back(QStringLiteral("        - 2nd clas:  ") +
                  classification.mid(first, second - first));
    // The last part takes the rest, whatever "[" it still holds.
    out.push_back(QStringLiteral("        - 3rd clas:  ") + classification.mid(second));
    return out;
}

namespace {

// The part of the page a step prints, as the user sees it; none for the
// spacer, which prints nothing to miss.
QString PartName(PrintStep step) {
    switch (step) {
        case PrintStep::Rule:
            return QStringLiteral("the rule at the top");
        case PrintStep::Header:
            return QStringLiteral("the heading");
        case PrintStep::ItemNumber:
            return QStringLiteral("the question number");
        case PrintStep::Figure:
            return QStringLiteral("the figure");
        case PrintStep::Stem:
            return QStringLiteral("the question");
        case PrintStep::Options:
            return QStringLiteral("the options");
        case PrintStep::Comment:
            return QStringLiteral("the comment");
        case PrintStep::Syllabus:
            return QStringLiteral("the syllabus section");
        case PrintStep::Classification:
            return QStringLiteral("the classification");
        case PrintStep::NameNote:
        case PrintStep::PhoneticNote:
        case PrintStep::CountryNote:
            return QStringLiteral("the notes on @@ codes");
        case PrintStep::Study:
            return QStringLiteral("the study notes");
        case PrintStep::Spacer:
        case PrintStep::EndDocument:
            break;
    }
    return {};
}

}  // namespace

QString PrintFailureMessage(const std::vector<PrintStep>& failed, const QString& pageFault,
                            int figureId) {
    if (failed.empty()) return {};
    const auto has = [&failed](PrintStep step) {
        return std::find(failed.begin(), failed.end(), step) != failed.end();
    };
    QString cause = pageFault;
    if (cause.isEmpty())
        cause = has(PrintStep::Figure)
                    ? QStringLiteral("Figure %1 could not be drawn.").arg(figureId)
                    : QStringLiteral("The printer reported an error.");
    // A page that never reached the printer lost every part at once.
    if (has(PrintStep::EndDocument))
        return kPrintFailed + QStringLiteral("\n\n") + cause +
               QStringLiteral("\nNothing of the page was printed.");
    QStringList parts;
    for (const PrintStep step : failed) {
        const QString part = PartName(step);
        if (!part.isEmpty() && !parts.contains(part)) parts << part;
    }
    return kPrintFailed + QStringLiteral("\n\n") + cause + QStringLiteral("\nNot printed: ") +
           parts.join(QStringLiteral(", ")) + QStringLiteral(".");
}

std::vector<PrintStep> PrintQuestion(TextSurface& page, const PrintedQuestion& q) {
    const QuestionRecord& r = q.record;
    const int tens = LayoutTens(q.drawn.layoutCode);
    std::vector<PrintStep> failed;
    auto step = [&](PrintStep which, const std::function<bool()>& body) {
        const bool done = body();
        if (!done || !page.ok()) failed.push_back(which);
    };
    auto lines = [&page](std::initializer_list<QString> texts) {
        for (const QString& t : texts) page.printLine(t);
        return true;
    };

    step(PrintStep::Rule, [&] { return lines({PrintedRule()}); });
    step(PrintStep::Header, [&] { return lines({QStringLiteral(" Pelbry ") + q.titleText}); });
    step(PrintStep::ItemNumber, [&] {
        return lines({numberText(static_cast<long long>(r.ItemN)) + QStringLiteral("  ") +
                          QString(q.titleText.size(), QLatin1Char('-')),
                      QString()});
    });
    if (tens == 1 || tens == 2) {
        step(PrintStep::Figure, [&] {
            const std::optional<PictureSize> size =
                page.drawPicture(r.FigureId, kFigureX, kFigureY);
            if (!size) return false;
            page.setCurrentY(kFigureY + size->height);
            return true;
        });
    }
    step(PrintStep::Stem, [&] {
        PrintStem(page, q.drawn);
        return true;
    });
    step(PrintStep::Options, [&] {
        PrintOptions(page, q);
        return true;
    });
    step(PrintStep::Comment, [&] {
        ShowComment(page, r.Comment, CommentPlace::AfterViewedQuestion);
        return lines({QString()});
    });
    step(PrintStep::Syllabus, [&] { return lines({q.syllabusLine}); });
    step(PrintStep::Classification, [&] {
        for (const QString& line : ClassificationLines(q.classification)) page.printLine(line);
        return true;
    });
    if (r.Stem.contains(QLatin1String("@@"))) {
        step(PrintStep::NameNote, [&] {
            return lines(
                {QStringLiteral("A group of 4 characters beginning @@ indicates a name etc"),
                 QStringLiteral("that the program chooses at random from a list.")});
        });
    }
    if (r.Options(2).contains(QLatin1String("@@P"))) {
        step(PrintStep::PhoneticNote, [&] {
            return lines(
                {QStringLiteral("@@P-  Phonetic alphabet questions have 3 distractors (not "),
                 QStringLiteral("printed above) that the program chooses at random from a list.")});
        });
    }
    if (r.Options(2).contains(QLatin1String("@@L"))) {
        step(PrintStep::CountryNote, [&] {
            return lines(
                {QStringLiteral(
                     "@@L:  Questions about greetings messages have 3 distractors (not "),
                 QStringLiteral("printed above) that the program chooses at random from a "),
                 QStringLiteral("list of countries.")});
        });
    }
    step(PrintStep::Spacer, [&] { return lines({QString()}); });
    step(PrintStep::Study, [&] {
        PrintStudyText(page, q.studyText);
        return true;
    });
    step(PrintStep::EndDocument, [&] { return page.endDocument(); });
    return failed;
}

}  // namespace pelbry

#include "text/QuestionDrawing.h"

#include "text/CodedText.h"
#include "text/Colours.h"
#include "text/LayoutCode.h"

namespace pelbry {

namespace {

constexpr int kNarrowFigure = 2900;
constexpr int kFigureTop = 30;
constexpr int kPortraitFoot = 3220;   // a short portrait figure stands on this line
constexpr int kLandscapeFoot = 2080;  // and a landscape one on this
constexpr int kTickTops[] = {3640, 4360, 5080, 5800};
constexpr int kThreeOptionHeight = 500;
const QString kTryAgain = QStringLiteral("                 Try again");

TextSurface& StemSurface(QuestionAreas& areas, StemArea area) {
    switch (area) {
        case StemArea::UnderFigure:
            return areas.stemUnderFigure;
        case StemArea::BesideFigure:
            return areas.stemBesideFigure;
        case StemArea::Alone:
            break;
    }
    return areas.stemAlone;
}

void DrawStemLines(QuestionAreas& areas, const DrawnQuestion& drawn) {
    TextSurface& s = StemSurface(areas, drawn.placement.area);
    s.clear();
    const StemSplit& stem = drawn.stem;
    // Beside a portrait figure the last lines are too narrow to stand out in bold.
    const bool boldRules = drawn.placement.area != StemArea::BesideFigure;
    for (int i = 1; i <= stem.count; ++i) {
        const bool bold = boldRules && ((i == stem.count && stem.lastLineBold()) ||
                                        (i == stem.count - 1 && stem.lineAboveLastBold()));
        if (bold) s.setBold(true);
        PrintCodedLine(s, stem.lines(i));
        if (bold) s.setBold(false);
    }
}

void DrawLines(TextSurface& s, const OptionLines& lines, Colour colour) {
    s.clear();
    s.setColour(colour);
    PrintCodedLine(s, lines.line1);
    PrintCodedLine(s, lines.line2);
}

void SetBackgrounds(QuestionAreas& areas, Colour colour) {
    areas.stemAlone.setBackground(colour);
    areas.stemUnderFigure.setBackground(colour);
    areas.stemBesideFigure.setBackground(colour);
    for (int i = 1; i <= 4; ++i) areas.option(i).setBackground(colour);
    areas.foot.setBackground(colour);
}

// Every option grey as split, then the right one again, completed, in black:
// how a question is shown with its answer.
void DrawOptionsWithAnswer(QuestionAreas& areas, DrawnQuestion& drawn, const Options& shown,
                           int right, bool drawEmptyD) {
    const bool threeOption = IsThreeOption(drawn.layoutCode);
    for (int i = 1; i <= 4; ++i) {
        drawn.options(i) = SplitOption(shown(i), drawn.finalLineMark());
        drawn.grey(i) = true;
        if (i == 4 && threeOption && !drawEmptyD) {
            areas.option(i).clear();
            continue;
        }
        DrawLines(areas.option(i), drawn.options(i), colours::Grey);
    }
    drawn.rightPos = static_cast<int16>(right);
    if (!Options::contains(right)) return;
    drawn.grey(right) = false;
    DrawLines(areas.option(right), Completed(drawn.options(right), drawn.finalLineMark()),
              colours::Black);
}

}  // namespace

StemPlacement PlaceStem(int layoutCode, std::optional<PictureSize> figure,
                        const QuestionGeometry& geometry) {
    StemPlacement p;
    const int tens = LayoutTens(layoutCode);
    if (tens != 1 && tens != 2) return p;
    p.figureTop = kFigureTop;
    if (tens == 2) {
        p.area = StemArea::BesideFigure;
        p.stemLeft = figure && figure->width < kNarrowFigure
                         ? geometry.portraitStemLeft + figure->width
                         : geometry.wideFigureStemLeft;
        if (figure && figure->height < kPortraitFoot) p.figureTop = kPortraitFoot - figure->height;
    } else {
        p.area = StemArea::UnderFigure;
        if (figure && figure->height < kLandscapeFoot)
            p.figureTop = kLandscapeFoot - figure->height;
    }
    return p;
}

DrawnQuestion DrawQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                           std::optional<PictureSize> figure, const QuestionGeometry& geometry) {
    DrawnQuestion drawn;
    drawn.layoutCode = static_cast<int16>(layoutCode);
    drawn.stem = SplitStem(stem, layoutCode);
    drawn.placement = PlaceStem(layoutCode, figure, geometry);
    DrawStemLines(areas, drawn);
    return drawn;
}

namespace {

// The options as split; in an exercise the options the stem calls for close
// with a full stop and a three-option question gets its note in option d's
// area, while the mock examination adds nothing.
void DrawSplitOptions(QuestionAreas& areas, DrawnQuestion& drawn, const Options& shown,
                      bool asExercise) {
    const bool threeOption = IsThreeOption(drawn.layoutCode);
    const int last = threeOption ? 3 : 4;
    const int16 mark = drawn.finalLineMark();
    for (int i = 1; i <= 4; ++i) {
        drawn.options(i) = i <= last ? SplitOption(shown(i), mark) : OptionLines{};
        drawn.grey(i) = false;
        if (i > last) {
            areas.option(i).clear();
            continue;
        }
        // The last option closes with a full stop whatever the stem.
        const bool complete = asExercise && (i == last || CompletesEveryOption(drawn.layoutCode));
        DrawLines(areas.option(i), complete ? Completed(drawn.options(i), mark) : drawn.options(i),
                  colours::Black);
    }
    if (threeOption && asExercise) {
        TextSurface& d = areas.option(4);
        drawn.optionDHeight = kThreeOptionHeight;
        d.setColour(colours::Olive);
        d.setFontSize(10);
        d.printLine();
        d.printLine(QStringLiteral("This question has just 3 options"));
        d.setFontSize(14);
    }
}

}  // namespace

void DrawOptions(QuestionAreas& areas, DrawnQuestion& drawn, const Options& shown) {
    DrawSplitOptions(areas, drawn, shown, true);
}

void DrawPlainOptions(QuestionAreas& areas, DrawnQuestion& drawn, const Options& shown) {
    DrawSplitOptions(areas, drawn, shown, false);
}

// A stored question shown with its answer and comment, as a review and the
// previous-question browser show it.
struct StoredQuestion {
    const QString& stem;
    int layoutCode;
    std::optional<PictureSize> figure;
    const Options& shown;
    int rightPos;
    const QString& comment;
};

DrawnQuestion DrawAnswered(QuestionAreas& areas, const StoredQuestion& q, Colour background,
                           const QuestionGeometry& geometry, bool drawEmptyD) {
    SetBackgrounds(areas, background);
    DrawnQuestion drawn = DrawQuestion(areas, q.stem, q.layoutCode, q.figure, geometry);
    DrawOptionsWithAnswer(areas, drawn, q.shown, q.rightPos, drawEmptyD);
    ShowComment(areas.foot, q.comment);
    return drawn;
}

DrawnQuestion DrawNewQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                              std::optional<PictureSize> figure, const OptionOrder& order) {
    DrawnQuestion drawn =
        DrawQuestion(areas, stem, layoutCode, figure, QuestionGeometry::QuestionScreen());
    DrawOptions(areas, drawn, order.shown);
    drawn.rightPos = order.rightPos;
    return drawn;
}

ResponseOutcome ShowResponse(QuestionAreas& areas, DrawnQuestion& drawn, int response, int tries) {
    ResponseOutcome out;
    const int chosen = response + 1;
    if (!Options::contains(chosen)) return out;
    if (drawn.rightPos == chosen) {
        out.right = true;
        out.tickTop = kTickTops[response];
        SetBackgrounds(areas, colours::RightBack);
        DrawStemLines(areas, drawn);
        for (int i = 1; i <= 4; ++i) {
            drawn.grey(i) = true;
            DrawLines(areas.option(i), drawn.options(i), colours::Grey);
        }
        drawn.grey(chosen) = false;
        drawn.options(chosen) = Completed(drawn.options(chosen), drawn.finalLineMark());
        DrawLines(areas.option(chosen), drawn.options(chosen), colours::Black);
        return out;
    }
    out.beep = drawn.grey(chosen);
    drawn.grey(chosen) = true;
    DrawLines(areas.option(chosen), drawn.options(chosen), colours::Grey);
    if (tries == 1) areas.foot.clear();
    areas.foot.printLine(kTryAgain);
    return out;
}

DrawnQuestion DrawReviewQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                                 std::optional<PictureSize> figure, const Options& shown,
                                 int rightPos, const QString& comment) {
    return DrawAnswered(areas, {stem, layoutCode, figure, shown, rightPos, comment},
                        colours::ReviewBack, QuestionGeometry::QuestionScreen(), false);
}

DrawnQuestion RedrawCurrentQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                                    std::optional<PictureSize> figure, const Options& shown,
                                    int rightPos, const QString& comment) {
    DrawnQuestion drawn =
        DrawQuestion(areas, stem, layoutCode, figure, QuestionGeometry::QuestionScreen());
    DrawOptions(areas, drawn, shown);
    drawn.rightPos = static_cast<int16>(rightPos);
    ShowComment(areas.foot, comment);
    return drawn;
}

DrawnQuestion DrawPreviousQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                                   std::optional<PictureSize> figure, const Options& shown,
                                   int rightPos, const QString& comment) {
    return DrawAnswered(areas, {stem, layoutCode, figure, shown, rightPos, comment},
                        colours::BrowserBack, QuestionGeometry::PreviousQuestion(), true);
}

DrawnQuestion ShowSpecifiedQuestion(QuestionAreas& areas, const ViewedQuestion& question) {
    const QuestionRecord& q = question.record;
    SetBackgrounds(areas, colours::ViewBack);
    DrawnQuestion drawn = DrawQuestion(areas, q.Stem, question.layoutCode, question.figure,
                                       QuestionGeometry::QuestionScreen());
    DrawOptionsWithAnswer(areas, drawn, q.Options, q.RightOption, false);

    TextSurface& foot = areas.foot;
    ShowComment(foot, q.Comment, CommentPlace::AfterViewedQuestion);
    foot.printLine(question.syllabusLine);
    foot.printLine(QStringLiteral("  - classification:  ") + question.classification);
    if (q.Stem.contains(QLatin1String("@@")))
        foot.printLine(QStringLiteral(
            "A group of 4 characters beginning @@ indicates a name etc chosen at random from a "
            "list."));
    if (q.Options(2).contains(QLatin1String("@@P"))) {
        foot.printLine(QStringLiteral(
            "@@P-  Phonetic alphabet questions have 3 distractors (not shown here) that"));
        foot.printLine(QStringLiteral("the program chooses at random from a list."));
    }
    if (q.Options(2).contains(QLatin1String("@@L"))) {
        foot.printLine(QStringLiteral(
            "@@L:  Questions about greetings messages have 3 distractors (not printed"));
        foot.printLine(QStringLiteral("above) that the program chooses at random from ") +
                       QStringLiteral("a list of countries."));
    }
    return drawn;
}

}  // namespace pelbry

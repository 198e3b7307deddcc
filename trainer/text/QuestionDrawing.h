#pragma once

#include <QString>
#include <optional>

#include "data/QuestionRecord.h"
#include "state/RangeArray.h"
#include "text/OptionOrder.h"
#include "text/OptionSplit.h"
#include "text/StemSplit.h"
#include "text/TextSurface.h"

namespace pelbry {

// The text areas a question is drawn into: the three stem areas (only the one
// the layout code chooses is drawn), options a to d and the foot area.
struct QuestionAreas {
    TextSurface& stemAlone;
    TextSurface& stemUnderFigure;   // 4 lines under a landscape figure
    TextSurface& stemBesideFigure;  // 11 narrow lines beside a portrait figure
    RangeArray<TextSurface*, 1, 4> options;
    TextSurface& foot;

    TextSurface& option(int i) { return *options(i); }
};

// Where the stem and figure go on the two screens that show questions.
struct QuestionGeometry {
    int portraitStemLeft;  // plus the figure's width, for a figure narrower than 2900
    int wideFigureStemLeft;
    static QuestionGeometry QuestionScreen() { return {2470, 5300}; }
    static QuestionGeometry PreviousQuestion() { return {2000, 4830}; }
    // The mock examination's figure stands at the stem area's own left edge.
    static QuestionGeometry MockExam() { return {1255, 4680}; }
};

enum class StemArea { Alone, UnderFigure, BesideFigure };

// What the screen shows in lblRepeat when a question's figure cannot be had;
// the rest of the question is drawn all the same.
inline const QString kFigureNotFound = QStringLiteral("EDITING MESSAGE Figure not found");

// How the screen arranges the stem area and the figure for a layout code.
struct StemPlacement {
    StemArea area = StemArea::Alone;
    int stemLeft = 0;   // left of the stem area beside a figure
    int figureTop = 0;  // top of the figure: its foot on the stem area's level
    bool operator==(const StemPlacement&) const = default;
};
StemPlacement PlaceStem(int layoutCode, std::optional<PictureSize> figure,
                        const QuestionGeometry& geometry);

// What a question screen holds of the question it has drawn.
struct DrawnQuestion {
    int16 layoutCode = 0;
    StemSplit stem;
    StemPlacement placement;
    RangeArray<OptionLines, 1, 4> options;  // as drawn, in displayed order
    RangeArray<bool, 1, 4> grey{};          // drawn grey: chosen wrongly, or not the answer
    int16 rightPos = 0;
    int optionDHeight = 640;  // the option d area is lower under the three-option note

    int16 finalLineMark() const { return stem.finalLineMark; }
};

// Splits the stem, draws it into its area with the bold final lines, and
// says where the screen should put the areas and the figure.
DrawnQuestion DrawQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                           std::optional<PictureSize> figure, const QuestionGeometry& geometry);

// Draws the options as shown on a question being answered: each option
// completed with a full stop as the layout code asks, the last option always;
// a three-option question gets its note in option d's area.
void DrawOptions(QuestionAreas& areas, DrawnQuestion& drawn, const Options& shown);

// Draws the options as split, nothing added: no full stops and no note in a
// three-option question's empty option d area (the mock examination).
void DrawPlainOptions(QuestionAreas& areas, DrawnQuestion& drawn, const Options& shown);

// The shuffle, the stem and the options of a new or repeated question.
DrawnQuestion DrawNewQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                              std::optional<PictureSize> figure, const OptionOrder& order);

// What a response did.
struct ResponseOutcome {
    bool right = false;
    bool beep = false;  // the option had been chosen before
    int tickTop = 0;    // where the tick goes beside a right answer
};

// Redraws after response 0 to 3 (a to d); tries counts the responses given
// to this question, this one included.
ResponseOutcome ShowResponse(QuestionAreas& areas, DrawnQuestion& drawn, int response, int tries);

// One question of a finished exercise in review, with its right answer.
DrawnQuestion DrawReviewQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                                 std::optional<PictureSize> figure, const Options& shown,
                                 int rightPos, const QString& comment);

// The question continued from the previous run, as it was left.
DrawnQuestion RedrawCurrentQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                                    std::optional<PictureSize> figure, const Options& shown,
                                    int rightPos, const QString& comment);

// A question of the exercise in the previous-question browser.
DrawnQuestion DrawPreviousQuestion(QuestionAreas& areas, const QString& stem, int layoutCode,
                                   std::optional<PictureSize> figure, const Options& shown,
                                   int rightPos, const QString& comment);

// A question viewed by its number: its texts as in the bank, codes and all,
// the answer marked, and notes on its place in the syllabus and its codes.
struct ViewedQuestion {
    const QuestionRecord& record;
    int layoutCode = 0;
    std::optional<PictureSize> figure;
    QString syllabusLine;    // SyllabusLine of the question
    QString classification;  // of its group record
};
DrawnQuestion ShowSpecifiedQuestion(QuestionAreas& areas, const ViewedQuestion& question);

}  // namespace pelbry

#include "choice/SelectionControls.h"

#include <algorithm>

namespace pelbry {

namespace {

int TickedSections(const SelectionControls& c, int upTo) {
    int n = 0;
    for (int i = 1; i <= upTo; ++i) n += c.sectionTicked(i) ? 1 : 0;
    return n;
}

void ClearMessages(SelectionControls& c) {
    for (int i = 1; i <= 3; ++i) c.messages(i).clear();
}

void SetMessages(SelectionControls& c, const QString& l1, const QString& l2, const QString& l3) {
    c.messages(1) = l1;
    c.messages(2) = l2;
    c.messages(3) = l3;
}

// The handlers of the section boxes, run when a box changes.
void SyllabusSectionChanged(SelectionControls& c, TrainerState& state, int box) {
    c.firstItemText.clear();
    if (c.sectionTicked(box)) {
        c.firstQEnabled = true;
        SetSectionBox(c, state, 9, false);
    } else {
        if (TickedSections(c, 8) == 0) c.firstQEnabled = false;
        SetSectionBox(c, state, 10, false);
    }
    ReadSectionChoice(c, state);
}

void TestSectionChanged(SelectionControls& c, TrainerState& state) {
    c.firstItemText.clear();
    if (c.sectionTicked(9)) {
        for (int i = 1; i <= 8; ++i) SetSectionBox(c, state, i, false);
        SetSectionBox(c, state, 10, false);
        c.firstQEnabled = true;
    } else if (TickedSections(c, 8) == 0) {
        c.firstQEnabled = false;
    }
    ReadSectionChoice(c, state);
}

void WholeSyllabusChanged(SelectionControls& c, TrainerState& state) {
    c.firstItemText.clear();
    if (c.sectionTicked(10)) {
        // Only the sections the user can see: a hidden box could not be
        // unticked again.
        for (int i = 1; i <= 8; ++i)
            if (c.sectionShown(i)) SetSectionBox(c, state, i, true);
        SetSectionBox(c, state, 9, false);
        c.firstQEnabled = true;
    }
    ReadSectionChoice(c, state);
}

}  // namespace

int16 CountOf(int option) {
    return static_cast<int16>(5 * option);
}

void LoadSelection(SelectionControls& c, TrainerState& state) {
    c.sectionShown(1) = true;
    for (int i = 2; i <= 8; ++i) c.sectionShown(i) = !state.SylSecName(i).isEmpty();
    c.sectionShown(9) = false;
    // A fresh screen starts outside the inside mode, so the ticks restored
    // below do not bring back its controls.
    state.InsideMode = 0;
    if (state.Mode != 0) {
        if (state.TotQuEx % 5 == 0 && state.TotQuEx >= 5 && state.TotQuEx <= 30)
            SelectCount(c, state.TotQuEx / 5);
        // The handlers rewrite SylSecChosen on the way, so work from a copy.
        const RangeArray<int16, 1, 11> chosen = state.SylSecChosen;
        for (int i = 1; i <= 8; ++i)
            if (chosen(i) == True && c.sectionShown(i)) SetSectionBox(c, state, i, true);
        state.SylSecChosen = chosen;
    }
    c.firstItemText.clear();
    state.DigitCount = 0;
    if (state.Mode == mode::ViewQuestion) {
        c.viewShown = true;
        for (int i = 1; i <= 10; ++i) SetSectionBox(c, state, i, false);
        c.sectionsEnabled = false;
        c.countEnabled = false;
        c.viewText.clear();
        c.focus = SelectionControls::Focus::View;
        c.firstQEnabled = true;
        c.viewCaption = true;
    } else {
        c.viewShown = false;
        state.Mode = mode::AtSelection;
        c.viewText.clear();
        c.sectionsEnabled = true;
        c.countEnabled = true;
        SelectCount(c, 1);
        c.viewCaption = false;
    }
    ReadSectionChoice(c, state);
    ClearMessages(c);
}

void ReadSectionChoice(SelectionControls& c, TrainerState& state) {
    for (int i = 1; i <= 9; ++i) state.SylSecChosen(i) = c.sectionTicked(i) ? True : False;
    if (state.InsideMode < 0 && TickedSections(c, 9) == 1) {
        c.numOrdShown = true;
    } else {
        c.numOrdShown = false;
        SetNumericalOrder(c, state, false);
    }
    if (state.InsideMode < 0) c.seeIntoShown = true;
}

void SetSectionBox(SelectionControls& c, TrainerState& state, int box, bool ticked) {
    if (c.sectionTicked(box) == ticked) return;
    c.sectionTicked(box) = ticked;
    if (box <= 8)
        SyllabusSectionChanged(c, state, box);
    else if (box == 9)
        TestSectionChanged(c, state);
    else
        WholeSyllabusChanged(c, state);
}

void SelectCount(SelectionControls& c, int option) {
    if (option >= 1 && option <= 6) c.countOption = option;
}

void SetNumericalOrder(SelectionControls& c, TrainerState& state, bool ticked) {
    if (c.numOrdTicked == ticked) return;
    c.numOrdTicked = ticked;
    c.firstItemText.clear();
    state.Stack(60) = 0;
    state.Mode = mode::FirstRound;
    state.DigitCount = 0;
    c.messageSize = 10;
    c.firstQEnabled = TickedSections(c, 9) > 0;
    if (!ticked) {
        state.NumericalOrder = False;
        c.firstItemShown = false;
        ClearMessages(c);
        return;
    }
    c.viewShown = false;
    state.NumericalOrder = True;
    state.TotQuEx = 30;
    SelectCount(c, 6);
    c.firstItemShown = true;
    for (int i = 1; i <= 9; ++i) {
        if (c.sectionTicked(i)) {
            c.firstItemText = QString::number(i);
            break;
        }
    }
    c.focus = SelectionControls::Focus::FirstItem;
}

void SetSeeInto(SelectionControls& c, TrainerState& state, bool ticked) {
    c.seeIntoTicked = ticked;
    state.InsideMode = ticked ? -2 : -1;
}

bool FilterNumberKey(SelectionControls& c, TrainerState& state, NumberBox box, QChar key) {
    if (box == NumberBox::View && !key.isPrint()) return false;
    const bool digit = key >= u'0' && key <= u'9';
    if (digit) ++state.DigitCount;
    const int limit = box == NumberBox::FirstItem ? 3 : 4;
    if (digit && state.DigitCount <= limit) return false;

    const QString what =
        digit ? QStringLiteral("Too many digits.") : QStringLiteral("Character not valid.");
    if (box == NumberBox::FirstItem) {
        SetMessages(c, what + QStringLiteral("   Click  'Questions"),
                    QStringLiteral("in numerical order'  twice;  then"),
                    QStringLiteral("key in First question number again."));
    } else {
        SetMessages(c, what, QStringLiteral("Click  'Settings'.     Then click"),
                    QStringLiteral("'View and print a specified question'."));
    }
    return true;
}

void ViewBoxEdited(SelectionControls& c, TrainerState& state, const QString& text) {
    c.viewText = text;
    const auto digits = static_cast<int16>(
        std::count_if(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }));
    state.DigitCount = std::min(state.DigitCount, digits);
}

std::optional<int16> CheckViewNumber(SelectionControls& c, TrainerState& state) {
    const QString text = c.viewText.trimmed();
    c.focus = SelectionControls::Focus::View;
    if (text.isEmpty()) {
        SetMessages(c, QStringLiteral("Question number not specified."),
                    QStringLiteral("Type 4 digit question number in"),
                    QStringLiteral("the pink box."));
        return std::nullopt;
    }
    // Only a number of at most four digits can name a question; anything
    // else the filter let in is refused like a number out of range.
    bool isNumber = text.size() <= 4;
    for (const QChar ch : text) isNumber = isNumber && ch >= u'0' && ch <= u'9';
    const int n = isNumber ? text.toInt() : 0;
    if (!isNumber || n <= 1000) {
        SetMessages(c,
                    (isNumber ? QString::number(n) : text) +
                        QStringLiteral(" is not a valid question number."),
                    QStringLiteral("Questions numbers are in the range"),
                    QStringLiteral("1001 to 9999."));
        return std::nullopt;
    }
    const int index = n % 1000;
    if (index >= 1 && index <= state.TotItmSylSec(n / 1000)) {
        state.ViewItemN = static_cast<int16>(n);
        c.focus = SelectionControls::Focus::None;
        return state.ViewItemN;
    }
    SetMessages(
        c, QStringLiteral("Question ") + QString::number(n) + QStringLiteral(" does not exist."),
        QStringLiteral("Click  'Settings'.    Then click"),
        QStringLiteral("'View and print a specified question'."));
    return std::nullopt;
}

bool StartFromSelection(SelectionControls& c, TrainerState& state) {
    ExerciseRequest request;
    for (int i = 1; i <= 9; ++i) request.ticked(i) = c.sectionTicked(i);
    request.length = CountOf(c.countOption);
    const QString first = c.firstItemText.trimmed();
    bool ok = false;
    const int n = first.toInt(&ok);
    if (c.firstItemShown && !first.isEmpty()) request.firstNumber = ok ? n : 0;
    const std::optional<StartRefusal> refusal = StartExercise(state, request);
    if (!refusal) return true;
    c.messageSize = 8;
    for (int i = 1; i <= 3; ++i) c.messages(i) = refusal->lines.value(i - 1);
    if (refusal->disableFirstQ) c.firstQEnabled = false;
    return false;
}

void TidyForSettings(SelectionControls& c, TrainerState& state) {
    c.sectionShown(9) = false;
    c.viewShown = false;
    state.DigitCount = 0;
    c.viewText.clear();
    c.numOrdShown = false;
    c.firstItemShown = false;
    c.seeIntoShown = false;
    if (c.seeIntoTicked) SetSeeInto(c, state, false);
    SetNumericalOrder(c, state, false);
    c.firstItemText.clear();
    ClearMessages(c);
    state.InsideMode = 0;
}

void ShowInsideControls(SelectionControls& c) {
    c.sectionShown(9) = true;
    c.seeIntoShown = true;
    // Numerical order needs exactly one section, as ReadSectionChoice has it.
    c.numOrdShown = TickedSections(c, 9) == 1;
}

void PrepareNewExercise(SelectionControls& c, TrainerState& state) {
    c.firstItemText.clear();
    if (state.NumericalOrder != 0) {
        SelectCount(c, 1);
        state.NumericalOrder = False;
    }
    // Quietly, without their handlers: InsideMode is already 0 and Mode 21.
    c.numOrdTicked = false;
    c.seeIntoTicked = false;
    HideInsideControls(c);
}

void HideInsideControls(SelectionControls& c) {
    c.numOrdShown = false;
    c.seeIntoShown = false;
    c.sectionShown(9) = false;
    c.firstItemShown = false;
}

void ShowReset(SelectionControls& c, TrainerState& state) {
    for (int i = 1; i <= 9; ++i) SetSectionBox(c, state, i, false);
    SelectCount(c, 1);
    SetMessages(c, QString(), QStringLiteral("The program has been reset to its"),
                QStringLiteral("original conditions."));
}

}  // namespace pelbry

/*
 * Stores a TrainerState as a text file, reads it back, and checks a state against a question bank.
 * Saving and reading walk the same field list, so the layout is decided in one place. Reading only
 * tells whether the items can be read; whether their values make sense is a separate step, done by
 * CheckProgress on a filled state. When the only complaints are about questions or groups the bank
 * lacks, OnlyMissingFromBank says so, and DropMissingQuestions can take those out of the state.
 */
#include "state/ProgressFile.h"

#include <QFileInfo>
#include <QSaveFile>
#include <numeric>

#include "data/ItemReader.h"
#include "data/ItemWriter.h"
#include "data/QuestionBank.h"
#include "data/QuestionRecord.h"
#include "state/StartUp.h"

namespace pelbry {

namespace {

// The order of the stored fields after line 1, written once and walked by
// both the reader and the writer so the two cannot drift apart. The visitor
// offers int16(field), boolean(field), text(field) and endLine().
template <typename State, typename Visitor>
void VisitStoredFields(State& s, Visitor& v) {
    // The commas run left to right, so the calls stand in file order, and each endLine closes a
    // row. Moving, adding or dropping a field changes the format for reading and writing at once,
    // and files saved earlier no longer fit.
    v.int16(s.MouseOnly), v.int16(s.ShowDetails), v.int16(s.ColourLevel), v.int16(s.CumAsked),
        v.int16(s.CumRightFirst), v.endLine();
    v.boolean(s.ScoreColumnFast), v.int16(s.CftTop), v.int16(s.NcftTop),
        v.boolean(s.NumericalOrder), v.int16(s.LastItemN), v.endLine();
    v.int16(s.TotQuEx), v.int16(s.RepeatCount), v.int16(s.QstNmbr), v.int16(s.RightFirstCount),
        v.int16(s.PosiInSSS), v.int16(s.CursorM), v.endLine();
    v.int16(s.CursorF), v.int16(s.CursorX), v.int16(s.CursorS), v.int16(s.CursorW),
        v.int16(s.CursorE), v.endLine();
    v.int16(s.CursorC), v.int16(s.CursorI), v.int16(s.CursorY), v.int16(s.CursorK),
        v.int16(s.CursorL), v.endLine();

    // Handles an array one value to a line; item points to the visitor's member that reads or
    // writes the value.
    auto lines = [&v](auto& array, auto item) {
        for (auto& value : array) {
            (v.*item)(value);
            v.endLine();
        }
    };
    using V = Visitor;
    lines(s.SylSecChosen, &V::int16);
    lines(s.Stack, &V::int16);
    lines(s.LayoutCode, &V::int16);
    lines(s.FigureId, &V::int16);
    lines(s.RightPos, &V::int16);
    v.int16(s.LastRightPos), v.endLine();
    for (int place = 31; place <= 60; ++place) lines(s.LGp.at(place), &V::int16);
    lines(s.StemText, &V::text);
    // LGp above goes place by place, but the options go the other way: all thirty places of option
    // 1, then those of option 2, 120 lines in all.
    for (int option = 1; option <= 4; ++option)
        for (int place = 31; place <= 60; ++place) v.text(s.ShownOptions(option, place)), v.endLine();
    lines(s.CommentText, &V::text);
    for (int place = 51; place <= 60; ++place) lines(s.SDet.at(place), &V::text);
    lines(s.SecAsked, &V::int16);
    lines(s.SecRightFirst, &V::int16);

    // The two lists share their lines: line i of a block holds a field of WrongList(i), then the
    // same field of RepeatList(i). Entries are thus spread over the file field by field, and the
    // eleven fields take 11 x 30 = 330 lines.
    auto pairs = [&](auto field, auto item) {
        for (int i = 1; i <= 30; ++i) {
            (v.*item)(field(s.WrongList(i)));
            (v.*item)(field(s.RepeatList(i)));
            v.endLine();
        }
    };
    // The lambdas return a reference so that the reader stores into the entry itself; with a copy
    // the value read would be lost.
    pairs([](auto& e) -> auto& { return e.ItemN; }, &V::int16);
    pairs([](auto& e) -> auto& { return e.LayoutCode; }, &V::int16);
    pairs([](auto& e) -> auto& { return e.FigureId; }, &V::int16);
    pairs([](auto& e) -> auto& { return e.RightPos; }, &V::int16);
    pairs([](auto& e) -> auto& { return e.GroupKey; }, &V::int16);
    pairs([](auto& e) -> auto& { return e.Stem; }, &V::text);
    for (int option = 1; option <= 4; ++option)
        pairs([option](auto& e) -> auto& { return e.Options(option); }, &V::text);
    pairs([](auto& e) -> auto& { return e.Comment; }, &V::text);
}

// No item is tested as it is read: the walk goes on to its end and readStoredState asks
// in.failed() afterwards. After an error the state may therefore hold a mixture and must not be
// used.
struct ReadingVisitor {
    ItemReader& in;
    void int16(pelbry::int16& f) { f = in.int16(); }
    void boolean(pelbry::int16& f) { f = in.boolean(); }
    void text(QString& f) { f = in.text(); }
    void endLine() {}
};

// The fields are const because ProgressBytes walks a const state, which is why the walk leaves the
// type of the state open. boolean writes any value other than 0 as true.
struct WritingVisitor {
    ItemWriter& out;
    void int16(const pelbry::int16& f) { out.number(f); }
    void boolean(const pelbry::int16& f) { out.boolean(f != 0); }
    void text(const QString& f) { out.text(f); }
    void endLine() { out.endLine(); }
};

std::optional<FileError> readStoredState(ItemReader& in, TrainerState& state) {
    // Mode 0 stands alone in the file, as WriteResetProgress writes it: no fields follow, and the
    // rest of state keeps what it held.
    state.Mode = in.int16();
    if (!in.failed() && state.Mode != 0) {
        ReadingVisitor v{in};
        VisitStoredFields(state, v);
    }
    // A line too many would shift every later field unnoticed, so the file
    // has to stop where its last item does.
    if (!in.failed() && !in.atEnd())
        in.failAtPosition(QStringLiteral("the file goes on after its last item."));
    return in.error();
}

std::optional<FileError> writeAtomically(const QString& path, const QByteArray& bytes) {
    // QSaveFile writes to a temporary file and puts it in the place of path only at commit. If
    // opening or writing fails, commit is not reached and the former file stays as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return FileError{path, 0, 0,
                         QStringLiteral("the progress could not be saved (%1).")
                             .arg(file.errorString())};
    return std::nullopt;
}

}  // namespace

std::optional<FileError> ReadProgressText(const QString& content, const QString& name,
                                          TrainerState& state) {
    ItemReader in(content, name);
    return readStoredState(in, state);
}

std::optional<FileError> ReadProgress(const QString& path, TrainerState& state) {
    // The size is tested before the file is opened, so an oversized one is not loaded. A missing
    // file has size 0 here and goes on to ItemReader::open.
    if (QFileInfo(path).size() > kMaxProgressBytes)
        return FileError{QFileInfo(path).fileName(), 0, 0,
                         QStringLiteral("the file is far larger than any progress file (%1 bytes).")
                             .arg(QFileInfo(path).size())};
    Result<ItemReader> opened = ItemReader::open(path);
    if (!opened) return opened.error();
    return readStoredState(opened.value(), state);
}

// Mode must not be 0 here: the fields would still be written, and the reader refuses anything
// after a 0. SaveProgress sees to this by running StoredMode first.
QByteArray ProgressBytes(const TrainerState& state) {
    ItemWriter out;
    out.number(state.Mode);
    out.endLine();
    WritingVisitor v{out};
    VisitStoredFields(state, v);
    return out.bytes();
}

// Viewing a question is kept as a finished first round, which has to be settled before the offset
// is added. Modes from StoredOffset up stay as they are, so saving twice does not add it twice: 2
// becomes 12, and 12 stays 12.
int16 StoredMode(int16 mode) {
    if (mode == mode::ViewQuestion) mode = mode::FirstRoundFinished;
    if (mode < mode::StoredOffset) mode = static_cast<int16>(mode + mode::StoredOffset);
    return mode;
}

std::optional<FileError> SaveProgress(const QString& path, TrainerState& state) {
    // The caller's state takes the stored mode too, and keeps it even if the write fails.
    state.Mode = StoredMode(state.Mode);
    return writeAtomically(path, ProgressBytes(state));
}

std::optional<FileError> WriteResetProgress(const QString& path) {
    return writeAtomically(path, QByteArrayLiteral("0\r\n"));
}

// ---------------------------------------------------------------------------

namespace {

// Collects the problems instead of stopping at the first. question and group raise missing_ with
// each problem they add, so comparing the two counts tells whether anything else is wrong. The
// bank is held by reference and must outlive the checker.
class Checker {
public:
    explicit Checker(const QuestionBank& bank) : bank_(bank) {}

    void range(const QString& field, int value, int lo, int hi) {
        if (value < lo || value > hi)
            problems_ << QStringLiteral("%1 is %2, outside %3 to %4.").arg(field).arg(value).arg(lo).arg(hi);
    }
    void flag(const QString& field, int value) {
        if (value != 0 && value != -1)
            problems_ << QStringLiteral("%1 is %2, neither -1 nor 0.").arg(field).arg(value);
    }
    void oneOf(const QString& field, int value, std::initializer_list<int> allowed) {
        if (std::find(allowed.begin(), allowed.end(), value) == allowed.end())
            problems_ << QStringLiteral("%1 is %2, not a value it can take.").arg(field).arg(value);
    }
    void question(const QString& field, int value) {
        if (value != 0 && !bank_.question(value)) {
            problems_ << QStringLiteral("%1 is %2, which is no question of the bank.").arg(field).arg(value);
            ++missing_;
        }
    }
    void group(const QString& field, int value) {
        if (value != 0 && !bank_.group(value)) {
            problems_ << QStringLiteral("%1 is %2, which is no group of the bank.").arg(field).arg(value);
            ++missing_;
        }
    }
    void layoutCode(const QString& field, int value) {
        if (value == 0) return;  // an empty place
        // Takes the code apart by decimal digits: 123 gives units 3, tens 2, hundreds 1 and
        // passes, while 130 fails on units 0 and tens 3. hundreds keeps all higher digits, so 200
        // and above fail there.
        const int units = value % 10, tens = value / 10 % 10, hundreds = value / 100;
        if (value < 0 || units < 1 || units > 4 || tens > 2 || hundreds > 1)
            problems_ << QStringLiteral("%1 is %2, not a layout code.").arg(field).arg(value);
    }

    QStringList problems_;
    int missing_ = 0;  // of the problems, references the bank cannot resolve

private:
    const QuestionBank& bank_;
};

QString at(const char* field, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(field)).arg(i); }

int sum9(const RangeArray<int16, 1, 10>& a) { return std::accumulate(a.begin(), a.begin() + 9, 0); }

// The fields checked against each other: values that each lie in range but
// that no sequence of exercises can leave together, such as more questions
// right first time than asked, which would run a pass past its end or make
// the repeat count negative.
void CheckConsistency(Checker& c, const TrainerState& s) {
    auto need = [&c](bool holds, const QString& problem) {
        if (!holds) c.problems_ << problem;
    };
    need(s.CumAsked >= 0 && s.CumRightFirst >= 0 && s.CumRightFirst <= s.CumAsked,
         QStringLiteral("CumRightFirst is %1 with CumAsked %2.").arg(s.CumRightFirst).arg(s.CumAsked));
    for (int i = 1; i <= 10; ++i)
        need(s.SecAsked(i) >= 0 && s.SecRightFirst(i) >= 0 && s.SecRightFirst(i) <= s.SecAsked(i),
             QStringLiteral("SecRightFirst(%1) is %2 with SecAsked(%1) %3.")
                 .arg(i).arg(s.SecRightFirst(i)).arg(s.SecAsked(i)));

    const int run = s.Mode % 10;  // 1 to 6 while an exercise is under way or finished
    // The last digit leaves the stored offset out, so 3 and 13 are judged alike. The rules further
    // down assume an exercise, so other modes get only this looser test; with TotQuEx 0 it allows
    // neither counter above 0.
    if (s.Mode == mode::AtSelection || s.Mode == mode::StoredOffset || run == 0 || run > 6) {
        // Outside an exercise the counters belong to the last one left, if any.
        need(s.QstNmbr <= std::max<int>(s.TotQuEx, 0) && s.RepeatCount <= std::max<int>(s.TotQuEx, 0),
             QStringLiteral("QstNmbr %1 and RepeatCount %2 do not fit TotQuEx %3.")
                 .arg(s.QstNmbr).arg(s.RepeatCount).arg(s.TotQuEx));
        return;
    }
    // Stored 12 is also how viewing a specified question is kept, even on a
    // first run, so a finished first pass cannot be told from it by Mode.
    const bool firstPass = run == mode::FirstRound || run == mode::FirstRoundFinished;
    if (!firstPass)
        need(s.TotQuEx > 0, QStringLiteral("TotQuEx is 0 during an exercise (Mode %1).").arg(s.Mode));
    need(s.QstNmbr <= s.TotQuEx,
         QStringLiteral("QstNmbr is %1, past the exercise of %2 questions.").arg(s.QstNmbr).arg(s.TotQuEx));
    need(s.RepeatCount <= s.TotQuEx,
         QStringLiteral("RepeatCount is %1, more than the %2 questions of the exercise.")
             .arg(s.RepeatCount).arg(s.TotQuEx));
    const int asked = sum9(s.SecAsked);
    need(asked <= s.TotQuEx,
         QStringLiteral("the sections count %1 questions asked in an exercise of %2.").arg(asked).arg(s.TotQuEx));

    if (run == mode::FirstRound || run == mode::FirstRoundFinished ||
        run == mode::Repeat || run == mode::RepeatFinished) {
        need(s.RightFirstCount <= s.QstNmbr,
             QStringLiteral("RightFirstCount is %1 with QstNmbr %2.").arg(s.RightFirstCount).arg(s.QstNmbr));
    }
    if (run == mode::Repeat) {
        // In a repeat pass QstNmbr counts through the repeated questions, not the whole exercise,
        // hence the tighter limit.
        need(s.QstNmbr <= s.RepeatCount,
             QStringLiteral("QstNmbr is %1, past the %2 repeated questions.").arg(s.QstNmbr).arg(s.RepeatCount));
    }
    // The questions of the pass so far sit on the stack below the current
    // place; a finished first pass has all of them there, and the repeat
    // list holds as many entries as its count says.
    const int onStack = firstPass ? s.QstNmbr : s.TotQuEx;
    // The stack is filled from place 60 downwards: with 5 questions so far, places 56 to 60 must
    // each hold one; with none, the loop starts at 61 and tests nothing.
    for (int p = 61 - onStack; p <= 60; ++p)
        need(s.Stack(p) != 0, QStringLiteral("Stack(%1) is empty, but the exercise is at question %2.")
                                  .arg(p).arg(s.QstNmbr));
    if (run != mode::FirstRound)
        for (int i = 1; i <= s.RepeatCount; ++i)
            need(s.RepeatList(i).ItemN != 0,
                 QStringLiteral("RepeatList(%1) is empty, but RepeatCount is %2.").arg(i).arg(s.RepeatCount));
}

}  // namespace

namespace {
Checker CheckAll(const TrainerState& s, const QuestionBank& bank);
}

QStringList CheckProgress(const TrainerState& s, const QuestionBank& bank) {
    return CheckAll(s, bank).problems_;
}

bool OnlyMissingFromBank(const TrainerState& s, const QuestionBank& bank) {
    const Checker c = CheckAll(s, bank);
    // One problem of another kind makes this false, and so does a state without problems: 4
    // missing out of 5 problems is false, 4 out of 4 is true.
    return !c.problems_.isEmpty() && c.missing_ == c.problems_.size();
}

// The wrong list is emptied as a whole, but the places are tested one by one, and this loop leaves
// alone a place that refers to nothing missing. 0 means empty, so it does not count as missing.
void DropMissingQuestions(TrainerState& s, const QuestionBank& bank) {
    const auto missing = [&bank](int itemN) { return itemN != 0 && !bank.question(itemN); };
    ClearExerciseForSelection(s);
    s.WrongList.fill(ListEntry{});
    if (missing(s.LastItemN)) s.LastItemN = 0;
    for (int p = 1; p <= 100; ++p) {
        bool gone = missing(s.Stack(p));
        if (p >= 31 && p <= 60) {
            // LGp holds the group at 1 and question numbers at 2 to 15. One missing reference
            // among them clears the whole place, even if the question on the stack is still in the
            // bank.
            gone = gone || (s.LGp(1, p) != 0 && !bank.group(s.LGp(1, p)));
            for (int k = 2; k <= 15; ++k) gone = gone || missing(s.LGp(k, p));
        }
        if (!gone) continue;
        s.Stack(p) = 0;
        if (p < 31 || p > 60) continue;
        s.LayoutCode(p) = s.FigureId(p) = s.RightPos(p) = 0;
        s.StemText(p) = s.CommentText(p) = QString();
        for (int k = 1; k <= 15; ++k) s.LGp(k, p) = 0;
        for (int o = 1; o <= 4; ++o) s.ShownOptions(o, p) = QString();
        if (p >= 51)
            for (int k = 1; k <= 4; ++k) s.SDet(k, p) = QString();
    }
}

namespace {
Checker CheckAll(const TrainerState& s, const QuestionBank& bank) {
    Checker c(bank);
    // 0 is not on the list, so a state read from a reset file is reported unless its Mode has been
    // set since.
    c.oneOf(QStringLiteral("Mode"), s.Mode, {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 21, 22});
    c.flag(QStringLiteral("MouseOnly"), s.MouseOnly);
    c.flag(QStringLiteral("ShowDetails"), s.ShowDetails);
    c.range(QStringLiteral("ColourLevel"), s.ColourLevel, 1, 9);
    c.range(QStringLiteral("CftTop"), s.CftTop, 0, ScoreColumnFoot);
    c.range(QStringLiteral("NcftTop"), s.NcftTop, 0, ScoreColumnFoot);
    c.question(QStringLiteral("LastItemN"), s.LastItemN);
    c.oneOf(QStringLiteral("TotQuEx"), s.TotQuEx, {0, 5, 10, 15, 20, 25, 30});
    c.range(QStringLiteral("RepeatCount"), s.RepeatCount, 0, 30);
    c.range(QStringLiteral("QstNmbr"), s.QstNmbr, 0, 30);
    c.range(QStringLiteral("RightFirstCount"), s.RightFirstCount, 0, 30);
    c.range(QStringLiteral("PosiInSSS"), s.PosiInSSS, 0, 41);

    // Pairs each cursor's value with the length of its list, so one loop can test them and name
    // the one that fails. Cursors count from 1, so 0 fails just as length + 1 does.
    const std::pair<const char*, std::pair<int, int>> cursors[] = {
        {"CursorM", {s.CursorM, listlen::M}}, {"CursorF", {s.CursorF, listlen::F}},
        {"CursorX", {s.CursorX, listlen::X}}, {"CursorS", {s.CursorS, listlen::S}},
        {"CursorW", {s.CursorW, listlen::W}}, {"CursorE", {s.CursorE, listlen::E}},
        {"CursorC", {s.CursorC, listlen::C}}, {"CursorI", {s.CursorI, listlen::I}},
        {"CursorY", {s.CursorY, listlen::Y}}, {"CursorK", {s.CursorK, listlen::K}},
        {"CursorL", {s.CursorL, listlen::L}}};
    for (const auto& [name, cursor] : cursors)
        c.range(QLatin1String(name), cursor.first, 1, cursor.second);

    for (int i = 1; i <= 11; ++i) c.flag(at("SylSecChosen", i), s.SylSecChosen(i));
    for (int i = 1; i <= 100; ++i) c.question(at("Stack", i), s.Stack(i));
    for (int p = 31; p <= 60; ++p) {
        c.layoutCode(at("LayoutCode", p), s.LayoutCode(p));
        c.range(at("RightPos", p), s.RightPos(p), 0, 4);
        c.group(QStringLiteral("LGp(1, %1)").arg(p), s.LGp(1, p));
        for (int k = 2; k <= 15; ++k)
            c.question(QStringLiteral("LGp(%1, %2)").arg(k).arg(p), s.LGp(k, p));
    }
    c.range(QStringLiteral("LastRightPos"), s.LastRightPos, 0, 4);

    // Both lists have the same kind of entry, so one loop serves them; the field names come out as
    // "WrongList(3).ItemN". An entry of zeros passes these tests as an empty one.
    const std::pair<const char*, const RangeArray<ListEntry, 1, 30>*> lists[] = {
        {"WrongList", &s.WrongList}, {"RepeatList", &s.RepeatList}};
    for (const auto& [name, list] : lists) {
        for (int i = 1; i <= 30; ++i) {
            const ListEntry& e = (*list)(i);
            const QString entry = at(name, i);
            c.question(entry + QStringLiteral(".ItemN"), e.ItemN);
            c.layoutCode(entry + QStringLiteral(".LayoutCode"), e.LayoutCode);
            c.range(entry + QStringLiteral(".RightPos"), e.RightPos, 0, 4);
            c.group(entry + QStringLiteral(".GroupKey"), e.GroupKey);
        }
    }
    // Runs even when single fields were out of range, so both kinds of problem can stand in the
    // list. Any it adds makes OnlyMissingFromBank false.
    CheckConsistency(c, s);
    return c;
}
}  // namespace

}  // namespace pelbry

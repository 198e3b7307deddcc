#include "data/QuestionBank.h"

#include <QDir>

#include "data/ItemReader.h"

namespace pelbry {

QuestionRecord ReadQuestionRecord(ItemReader& in) {
    QuestionRecord r;
    r.ItemN = in.int16();
    r.KeepOrder = in.int16();
    r.FigureId = in.int16();
    r.RightOption = in.int16();
    r.Spare = in.int16();
    r.GroupKey = in.int16();
    r.Stem = in.text();
    for (int i = 1; i <= 4; ++i) r.Options(i) = in.text();
    r.Comment = in.text();
    return r;
}

GroupRecord ReadGroupRecord(ItemReader& in) {
    GroupRecord g;
    for (int i = 1; i <= 15; ++i) g.LGp(i) = in.int16();
    g.Classification = in.text();
    g.StudyText = in.text();
    return g;
}

namespace {

// Reads records until the end of the file; the first record is read before
// the first end-of-file test, as the section count requires.
template <typename Record, typename ReadFn>
Result<std::vector<Record>> readAll(const QString& path, ReadFn read, bool mustHoldOne) {
    Result<ItemReader> opened = ItemReader::open(path);
    if (!opened) return opened.error();
    ItemReader& in = opened.value();
    std::vector<Record> records;
    if (in.atEnd()) {
        if (mustHoldOne) return FileError{in.name(), 0, 0, QuestionBank::emptyFileProblem()};
        return records;
    }
    do {
        records.push_back(read(in));
        if (in.failed()) return *in.error();
    } while (!in.atEnd());
    return records;
}

std::optional<FileError> fileNameMissing(const char* kind, int section) {
    return FileError{QStringLiteral("SylStuff.rae"), 0, 0,
                     QStringLiteral("no %1 file is named for section %2.")
                         .arg(QLatin1String(kind))
                         .arg(section)};
}

}  // namespace

Result<QuestionBank> QuestionBank::load(const QString& programFolder, const TrainerState& config) {
    QuestionBank bank;
    const QDir dir(programFolder);
    for (int s = 1; s <= 9; ++s) {
        if (config.QuestionFileName(s).isEmpty()) return *fileNameMissing("question", s);
        if (config.GroupFileName(s).isEmpty()) return *fileNameMissing("group", s);

        auto questions = readAll<QuestionRecord>(dir.filePath(config.QuestionFileName(s)),
                                                 ReadQuestionRecord, /*mustHoldOne=*/true);
        if (!questions) return questions.error();
        auto groups = readAll<GroupRecord>(dir.filePath(config.GroupFileName(s)), ReadGroupRecord,
                                           /*mustHoldOne=*/false);
        if (!groups) return groups.error();

        bank.questions_[s] = std::move(questions.value());
        bank.groups_[s] = std::move(groups.value());

        bank.index(s);
    }
    return bank;
}

QString QuestionBank::emptyFileProblem() {
    return QStringLiteral("the file is empty, but a question file must hold at least one question.");
}

QuestionBank QuestionBank::fromRecords(const std::vector<QuestionRecord>& questions,
                                       const std::vector<GroupRecord>& groups) {
    QuestionBank bank;
    for (const QuestionRecord& q : questions) {
        const int s = SectionOf(q.ItemN);
        if (s >= 1 && s <= 9) bank.questions_[s].push_back(q);
    }
    for (const GroupRecord& g : groups) {
        const int s = SectionOf(g.LGp(1));
        if (s >= 1 && s <= 9) bank.groups_[s].push_back(g);
    }
    for (int s = 1; s <= 9; ++s) bank.index(s);
    return bank;
}

void QuestionBank::index(int s) {
    // A lookup searches only the file of the number's own section and takes
    // the first match, so only those records are indexed.
    const auto& qs = questions_[s];
    for (std::size_t i = 0; i < qs.size(); ++i) {
        const int n = qs[i].ItemN;
        if (n > 0 && SectionOf(n) == s && questionIndex_[n] < 0)
            questionIndex_[n] = static_cast<std::int32_t>(i);
    }
    const auto& gs = groups_[s];
    for (std::size_t i = 0; i < gs.size(); ++i) {
        const int key = gs[i].LGp(1);
        if (key > 0 && SectionOf(key) == s && groupIndex_[key] < 0)
            groupIndex_[key] = static_cast<std::int32_t>(i);
    }
}

const QuestionRecord* QuestionBank::question(int itemN) const {
    if (itemN <= 0 || itemN >= kSlots) return nullptr;
    const std::int32_t i = questionIndex_[itemN];
    return i < 0 ? nullptr : &questions_[SectionOf(itemN)][i];
}

const GroupRecord* QuestionBank::group(int key) const {
    if (key <= 0 || key >= kSlots) return nullptr;
    const std::int32_t i = groupIndex_[key];
    return i < 0 ? nullptr : &groups_[SectionOf(key)][i];
}

int QuestionBank::count(int section) const {
    if (section < 1 || section > 9) return 0;
    return static_cast<int>(questions_[section].size());
}

void QuestionBank::fillCounts(TrainerState& state) const {
    for (int s = 1; s <= 9; ++s) state.TotItmSylSec(s) = static_cast<int16>(count(s));
}

const std::vector<QuestionRecord>& QuestionBank::questions(int section) const {
    return questions_[section];
}

const std::vector<GroupRecord>& QuestionBank::groups(int section) const {
    return groups_[section];
}

}  // namespace pelbry

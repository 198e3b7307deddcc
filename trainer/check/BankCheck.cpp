#include "check/BankCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <algorithm>
#include <array>

#include "check/BankTextFit.h"
#include "check/FigureTextCheck.h"
#include "check/MarkupCheck.h"
#include "data/ConfigFiles.h"
#include "data/FigureResourcePath.h"
#include "data/FigureSize.h"
#include "data/ItemReader.h"
#include "data/QuestionBank.h"
#include "state/Random.h"
#include "text/LayoutCode.h"
#include "text/StemSplit.h"

namespace pelbry {

namespace {

// Questions the mock examination takes from sections 1 to 8.
constexpr std::array<int, 8> kMockQuota = {18, 7, 6, 8, 14, 14, 7, 6};

// The program draws a figure's pixels at 15 twips each.
constexpr int kTwipsPerPixel = 15;
// A figure stands from top 30 at the least; above a landscape stem it must end
// before the stem area (top 2340), beside a portrait stem before the options
// (top 3740). The stem and option areas are 7500 wide.
constexpr int kLandscapeMaxHeight = 2340 - 30;
constexpr int kPortraitMaxHeight = 3740 - 30;
constexpr int kMaxFigureWidth = 7500;

const char* const kOptionLetters[] = {"", "a", "b", "c", "d"};

QString questionItem(int n) {
    return QStringLiteral("question %1").arg(n);
}
QString groupItem(int key) {
    return QStringLiteral("group %1").arg(key);
}

struct SectionFiles {
    QString questionFile, groupFile;
    std::vector<QuestionRecord> questions;
    std::vector<GroupRecord> groups;
};

// A comment is drawn in the foot area of the question screen, a few lines
// of about 86 characters that it shares with the progress messages.
constexpr int kMaxCommentChars = 400;

class Checker {
public:
    Checker(const QString& folder, const QString& figureRoot)
        : dir_(folder), figureRoot_(figureRoot) {}

    std::vector<BankProblem> run() {
        if (!readConfiguration()) return std::move(out_);
        checkNameLists();
        checkSequence();
        for (int s = 1; s <= 9; ++s) readSection(s);
        checkRecords();
        for (BankProblem& p : CheckFigureText(dir_.path(), figureRoot_))
            out_.push_back(std::move(p));
        return std::move(out_);
    }

    // Only the checks of the records' shape and cross-references, on a bank
    // already read: what start-up must refuse before any progress is read,
    // quick enough to run every time.
    std::vector<BankProblem> runStructure(const QuestionBank& bank, const TrainerState& config) {
        structureOnly_ = true;
        for (int s = 1; s <= 9; ++s) {
            SectionFiles& f = files_[s];
            f.questionFile = config.QuestionFileName(s);
            f.groupFile = config.GroupFileName(s);
            f.questions = bank.questions(s);
            f.groups = bank.groups(s);
        }
        checkRecords();
        return std::move(out_);
    }

    // The records read, for the content rules; after run().
    RuleBank ruleBank() const {
        RuleBank bank;
        bank.folder = dir_.path();
        for (int s = 1; s <= 8; ++s) {
            bank.questionFile[s] = files_[s].questionFile;
            bank.groupFile[s] = files_[s].groupFile;
            bank.questions[s] = files_[s].questions;
            bank.groups[s] = files_[s].groups;
        }
        return bank;
    }

private:
    void checkRecords() {
        index();
        for (int s = 1; s <= 9; ++s) {
            checkNumbering(s);
            for (const QuestionRecord& q : files_[s].questions) checkQuestion(s, q);
            for (const GroupRecord& g : files_[s].groups) checkGroup(s, g);
        }
    }

    void add(BankFault fault, const QString& file, const QString& item, const QString& problem) {
        out_.push_back(BankProblem{fault, file, item, problem});
    }

    void unreadable(const FileError& e) {
        const QString item = e.line > 0 && e.item > 0
                                 ? QStringLiteral("line %1 (item %2)").arg(e.line).arg(e.item)
                             : e.line > 0 ? QStringLiteral("line %1").arg(e.line)
                                          : QString();
        add(BankFault::Unreadable, QFileInfo(e.file).fileName(), item, e.problem);
    }

    bool readConfiguration() {
        if (auto e = ReadSylStuff(dir_.filePath(QStringLiteral("SylStuff.rae")), state_)) {
            unreadable(*e);
            return false;
        }
        namesRead_ = !ReadNames(dir_.filePath(QStringLiteral("Namesetc.rae")), state_);
        return true;
    }

    // Headers are told from entries by being bare items, as every list of
    // the shipped file is quoted; a file written otherwise is judged only by
    // its total number of items.
    void checkNameLists() {
        const QString file = QStringLiteral("Namesetc.rae");
        Result<ItemReader> opened = ItemReader::open(dir_.filePath(file));
        if (!opened) return unreadable(opened.error());
        ItemReader& in = opened.value();
        struct Item {
            QString text;
            bool header;
        };
        std::vector<Item> items;
        while (!in.atEnd()) {
            QString t = in.text();
            if (in.failed()) return unreadable(*in.error());
            items.push_back({t, !in.lastWasQuoted()});
        }
        constexpr int kPhoneticBlock =
            (listlen::PhoneticLists - 1) * listlen::Phonetic + listlen::PhoneticS;
        const std::array<int, 12> expected = {listlen::M, listlen::F, listlen::X,     listlen::S,
                                              listlen::W, listlen::E, listlen::C,     listlen::I,
                                              listlen::Y, listlen::K, kPhoneticBlock, listlen::L};
        const auto headers =
            std::count_if(items.begin(), items.end(), [](const Item& i) { return i.header; });
        if (headers == 12 && !items.empty() && items.front().header) {
            int list = -1;
            std::array<int, 12> found{};
            std::array<QString, 12> titles;
            for (const Item& i : items) {
                if (i.header)
                    titles[++list] = i.text;
                else
                    ++found[list];
            }
            for (int k = 0; k < 12; ++k) {
                if (found[k] == expected[k]) continue;
                const QString what = k == 10 ? QStringLiteral(
                                                   "the block of 25 phonetic lists (24 entries "
                                                   "each, 48 in the 19th)")
                                             : QStringLiteral("the list");
                add(BankFault::NameListLength, file,
                    QStringLiteral("list %1 \"%2\"").arg(k + 1).arg(titles[k]),
                    QStringLiteral("%1 holds %2 entries; %3 expected.")
                        .arg(what)
                        .arg(found[k])
                        .arg(expected[k]));
            }
            return;
        }
        int total = 12;
        for (int n : expected) total += n;
        if (static_cast<int>(items.size()) != total)
            add(BankFault::NameListLength, file, QString(),
                QStringLiteral("the file holds %1 items; 12 headers and %2 entries expected "
                               "(bare header lines could not be told from entries).")
                    .arg(items.size())
                    .arg(total - 12));
    }

    void checkSequence() {
        const QString file = QStringLiteral("SylStuff.rae");
        std::array<bool, 9> seen{};
        for (int i = 1; i <= 41; ++i) {
            const int s = state_.SylSecSequence(i);
            if (s >= 1 && s <= 8)
                seen[s] = true;
            else
                add(BankFault::SectionSequence, file,
                    QStringLiteral("SylSecSequence place %1").arg(i),
                    QStringLiteral("%1 is not a section 1 to 8.").arg(s));
        }
        for (int s = 1; s <= 8; ++s)
            if (!seen[s])
                add(BankFault::SectionSequence, file, QStringLiteral("SylSecSequence"),
                    QStringLiteral("section %1 never appears, so new questions never visit it.")
                        .arg(s));
    }

    template <typename Record, typename ReadFn>
    std::vector<Record> readRecords(const QString& name, ReadFn read) {
        std::vector<Record> records;
        Result<ItemReader> opened = ItemReader::open(dir_.filePath(name));
        if (!opened) {
            unreadable(opened.error());
            return records;
        }
        ItemReader& in = opened.value();
        while (!in.atEnd()) {
            Record r = read(in);
            if (in.failed()) {
                unreadable(*in.error());
                break;
            }
            records.push_back(std::move(r));
        }
        return records;
    }

    void readSection(int s) {
        SectionFiles& f = files_[s];
        f.questionFile = state_.QuestionFileName(s);
        f.groupFile = state_.GroupFileName(s);
        const std::size_t before = out_.size();
        f.questions = readRecords<QuestionRecord>(f.questionFile, ReadQuestionRecord);
        if (f.questions.empty() && out_.size() == before)
            add(BankFault::Unreadable, f.questionFile, QString(), QuestionBank::emptyFileProblem());
        f.groups = readRecords<GroupRecord>(f.groupFile, ReadGroupRecord);
    }

    // The trainer looks a number up only in its own section's file and takes
    // the first match; the index does the same.
    void index() {
        for (int s = 1; s <= 9; ++s) {
            for (const QuestionRecord& q : files_[s].questions)
                if (SectionOf(q.ItemN) == s && !questions_.contains(q.ItemN))
                    questions_.insert(q.ItemN, &q);
            for (const GroupRecord& g : files_[s].groups) {
                const int key = g.LGp(1);
                if (SectionOf(key) != s) {
                    add(BankFault::GroupMissing, files_[s].groupFile, groupItem(key),
                        QStringLiteral("the key belongs to section %1, so the trainer never "
                                       "looks for this group in this file.")
                            .arg(SectionOf(key)));
                } else if (groups_.contains(key)) {
                    add(BankFault::GroupMissing, files_[s].groupFile, groupItem(key),
                        QStringLiteral("a second group with this key; only the first is ever "
                                       "found."));
                } else {
                    groups_.insert(key, &g);
                }
            }
        }
    }

    void checkNumbering(int s) {
        const SectionFiles& f = files_[s];
        const int count = static_cast<int>(f.questions.size());
        QHash<int, int> seen;
        for (const QuestionRecord& q : f.questions) {
            const int n = q.ItemN;
            if (++seen[n] == 2)
                add(BankFault::Numbering, f.questionFile, questionItem(n),
                    QStringLiteral("the number is used twice; only the first record is found."));
            if (SectionOf(n) != s || n % 1000 == 0 || n % 1000 > count)
                add(BankFault::Numbering, f.questionFile, questionItem(n),
                    QStringLiteral("the file holds %1 questions, so its numbers must run from "
                                   "%2 to %3 without gaps.")
                        .arg(count)
                        .arg(s * 1000 + 1)
                        .arg(s * 1000 + count));
        }
        for (int k = 1; k <= count && k < 1000; ++k)
            if (!seen.contains(s * 1000 + k))
                add(BankFault::Numbering, f.questionFile, questionItem(s * 1000 + k),
                    QStringLiteral("no question has this number, but the file holds %1 "
                                   "questions, so the trainer will ask for it.")
                        .arg(count));
        if (!structureOnly_ && count < MinimumSectionSize(s))
            add(BankFault::SectionTooSmall, f.questionFile, QString(),
                QStringLiteral("section %1 holds %2 questions; it needs at least %3.")
                    .arg(s)
                    .arg(count)
                    .arg(MinimumSectionSize(s)));
    }

    void checkQuestion(int s, const QuestionRecord& q) {
        const QString& file = files_[s].questionFile;
        const QString item = questionItem(q.ItemN);
        const bool phonetic = q.Options(2).startsWith(QLatin1String("@@P"));
        const bool threeOptions = q.Options(4).isEmpty();

        if (q.RightOption < 1 || q.RightOption > 4)
            add(BankFault::RightOption, file, item,
                QStringLiteral("the right option is %1, but only 1 to 4 (a to d) exist.")
                    .arg(q.RightOption));
        else if (q.Options(q.RightOption).trimmed().isEmpty())
            add(BankFault::RightOption, file, item,
                QStringLiteral("the right option %1 is empty.")
                    .arg(QLatin1String(kOptionLetters[q.RightOption])));
        else if (phonetic && q.RightOption != 1 && !structureOnly_)
            add(BankFault::RightOption, file, item,
                QStringLiteral("options b to d are replaced by phonetic words, so the right "
                               "option must be a."));

        for (int o = 1; o <= 3; ++o)
            if (q.Options(o).trimmed().isEmpty())
                add(BankFault::OptionShape, file, item,
                    QStringLiteral("option %1 is empty; only option d may be, in a three-option "
                                   "question.")
                        .arg(QLatin1String(kOptionLetters[o])));
        if (!threeOptions && q.Options(4).trimmed().isEmpty())
            add(BankFault::OptionShape, file, item,
                QStringLiteral("option d holds only spaces: the question is laid out with four "
                               "options and shows a blank one. Leave it empty for three."));
        if (threeOptions && phonetic)
            add(BankFault::OptionShape, file, item,
                QStringLiteral("option d is empty, so the question is laid out as three-option, "
                               "but the phonetic code fills option d."));

        const GroupRecord* g = groups_.value(q.GroupKey, nullptr);
        if (!g)
            add(BankFault::GroupMissing, file, item,
                QStringLiteral("its group %1 has no record in %2.")
                    .arg(q.GroupKey)
                    .arg(groupFileOf(q.GroupKey)));
        else if (!listHolds(*g, q.ItemN))
            add(BankFault::NotInGroup, file, item,
                QStringLiteral("its group %1 does not list it.").arg(q.GroupKey));

        if (q.Stem.trimmed().isEmpty())
            add(BankFault::RecordValue, file, item,
                QStringLiteral("the stem is empty, so the question asks nothing."));
        if (q.KeepOrder != 0 && q.KeepOrder != True)
            add(BankFault::RecordValue, file, item,
                QStringLiteral("the keep-order flag is %1; it must be -1 (file order) or 0.")
                    .arg(q.KeepOrder));
        if (q.Comment.size() > kMaxCommentChars)
            add(BankFault::RecordValue, file, item,
                QStringLiteral("the comment holds %1 characters; the comment line shows at most %2.")
                    .arg(q.Comment.size())
                    .arg(kMaxCommentChars));
        if (structureOnly_) return;

        checkMarkup(file, item, q.Stem, TextRole::Stem, QStringLiteral("stem"));
        checkMarkup(file, item, q.Options(1), TextRole::OptionA, QStringLiteral("option a"));
        checkMarkup(file, item, q.Options(2), TextRole::OptionB, QStringLiteral("option b"));
        checkMarkup(file, item, q.Options(3), TextRole::OptionCOrD, QStringLiteral("option c"));
        checkMarkup(file, item, q.Options(4), TextRole::OptionCOrD, QStringLiteral("option d"));
        checkMarkup(file, item, q.Comment, TextRole::Comment, QStringLiteral("comment"));

        checkFit(file, item, q, layoutCodesOf(file, item, q));
    }

    // The layout codes the question may be given; a figure that can stand
    // either way must fit both.
    std::vector<int> layoutCodesOf(const QString& file, const QString& item,
                                   const QuestionRecord& q) {
        std::optional<PictureSize> figure;
        if (q.FigureId != 0) figure = figureSize(file, item, q.FigureId);
        std::vector<int> codes;
        for (double draw : {0.0, 0.5}) {
            ScriptedRandom random({draw});
            const int code = ComputeLayoutCode(q, figure, random);
            if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
        }
        if (figure) checkFigureSize(file, item, q.FigureId, *figure, codes);
        return codes;
    }

    // The size in twips the program finds for a figure, or nothing (reported).
    std::optional<PictureSize> figureSize(const QString& file, const QString& item, int id) {
        const std::optional<QString> path = FigureResourcePath(id, figureRoot_);
        if (!path) {
            add(BankFault::FigureMissing, file, item,
                QStringLiteral("figure %1 has no resource: no file figures/%1.svg.").arg(id));
            return std::nullopt;
        }
        const std::optional<QSize> px = FigureSize(*path);
        if (!px) {
            add(BankFault::FigureMissing, file, item,
                QStringLiteral("the size of figure %1 cannot be read (an SVG needs width and "
                               "height attributes in pixels).")
                    .arg(id));
            return std::nullopt;
        }
        return PictureSize{px->width() * kTwipsPerPixel, px->height() * kTwipsPerPixel};
    }

    void checkFigureSize(const QString& file, const QString& item, int figureId, PictureSize twips,
                         const std::vector<int>& codes) {
        const QString figure = QStringLiteral("figure %1 is %2 x %3 px")
                                   .arg(figureId)
                                   .arg(twips.width / kTwipsPerPixel)
                                   .arg(twips.height / kTwipsPerPixel);
        auto tooBig = [&](const char* where, int limitTwips) {
            add(BankFault::FigureFit, file, item,
                QStringLiteral("%1; %2 at most %3 px fit.")
                    .arg(figure, QLatin1String(where))
                    .arg(limitTwips / kTwipsPerPixel));
        };
        if (twips.width > kMaxFigureWidth) tooBig("across the question area", kMaxFigureWidth);
        for (int code : codes) {
            if (LayoutTens(code) == 1 && twips.height > kLandscapeMaxHeight)
                tooBig("above a stem, where it may be laid out,", kLandscapeMaxHeight);
            if (LayoutTens(code) == 2 && twips.height > kPortraitMaxHeight)
                tooBig("beside a stem", kPortraitMaxHeight);
        }
    }

    // Texts are judged with every name code replaced by the longest entry of
    // its list, since any entry may be substituted.
    QString withLongestNames(QString text) const {
        if (!namesRead_ || !text.contains(QLatin1String("@@"))) return text;
        const std::pair<char, const QStringList*> lists[] = {
            {'M', &state_.NamesM}, {'F', &state_.NamesF}, {'X', &state_.NamesX},
            {'S', &state_.NamesS}, {'W', &state_.NamesW}, {'E', &state_.NamesE},
            {'C', &state_.NamesC}, {'I', &state_.NamesI}, {'Y', &state_.NamesY},
            {'K', &state_.NamesK}, {'L', &state_.NamesL}};
        for (auto [letter, list] : lists) {
            QString longest;
            for (const QString& e : *list)
                if (e.size() > longest.size()) longest = e;
            for (int d = 1; d <= 4; ++d)
                text.replace(QStringLiteral("@@%1%2").arg(QLatin1Char(letter)).arg(d), longest);
        }
        return text;
    }

    void checkFit(const QString& file, const QString& item, const QuestionRecord& q,
                  const std::vector<int>& codes) {
        const QString stem = withLongestNames(q.Stem);
        int16 finalLineMark = 0;
        for (int code : codes) {
            if (auto p = StemFitProblem(stem, code)) add(BankFault::StemFit, file, item, *p);
            finalLineMark = std::max(finalLineMark, SplitStem(stem, code).finalLineMark);
        }
        const bool phonetic = q.Options(2).startsWith(QLatin1String("@@P"));
        for (int o = 1; o <= 4; ++o) {
            if (phonetic && o > 1) break;
            if (auto p = OptionFitProblem(withLongestNames(q.Options(o)), finalLineMark))
                add(BankFault::OptionFit, file, item,
                    QStringLiteral("option %1: %2").arg(QLatin1String(kOptionLetters[o]), *p));
        }
    }

    void checkMarkup(const QString& file, const QString& item, const QString& text, TextRole role,
                     const QString& where) {
        for (const QString& code : UnknownMarkup(text, role))
            add(BankFault::UnknownMarkup, file, item,
                QStringLiteral("%1 in the %2.").arg(code, where));
    }

    void checkGroup(int s, const GroupRecord& g) {
        const QString& file = files_[s].groupFile;
        const int key = g.LGp(1);
        const QString item = groupItem(key);
        if (groups_.value(key, nullptr) != &g) return;  // reported while indexing
        for (int i = 1; i <= 15; ++i) {
            const int m = g.LGp(i);
            if (m == 0) continue;
            const QuestionRecord* q = questions_.value(m, nullptr);
            if (!q)
                add(BankFault::MemberNotBack, file, item,
                    QStringLiteral("member %1 is not a question of the bank.").arg(m));
            else if (q->GroupKey != key)
                add(BankFault::MemberNotBack, file, item,
                    QStringLiteral("member %1 names group %2, not this one.")
                        .arg(m)
                        .arg(q->GroupKey));
        }
        if (structureOnly_) return;
        checkMarkup(file, item, g.StudyText, TextRole::Study, QStringLiteral("study text"));
        if (auto p = StudyTextFitProblem(g.StudyText)) add(BankFault::StudyTextFit, file, item, *p);
    }

    static bool listHolds(const GroupRecord& g, int n) {
        for (int i = 1; i <= 15; ++i)
            if (g.LGp(i) == n) return true;
        return false;
    }

    QString groupFileOf(int key) const {
        const int s = SectionOf(key);
        return s >= 1 && s <= 9 ? files_[s].groupFile : QStringLiteral("any group file");
    }

    QDir dir_;
    QString figureRoot_;
    TrainerState state_;
    bool namesRead_ = false;
    std::array<SectionFiles, 10> files_;
    QHash<int, const QuestionRecord*> questions_;
    QHash<int, const GroupRecord*> groups_;
    std::vector<BankProblem> out_;
    bool structureOnly_ = false;
};

}  // namespace

int MinimumSectionSize(int section) {
    if (section == 9) return 25;
    if (section < 1 || section > 8) return 0;
    return std::max(40, 5 * kMockQuota[section - 1]);
}

std::vector<BankProblem> CheckBank(const QString& folder, const QString& figureRoot) {
    return Checker(folder, figureRoot).run();
}

std::vector<BankProblem> CheckBankStructure(const QuestionBank& bank, const TrainerState& config) {
    return Checker(QString(), QString()).runStructure(bank, config);
}

BankReport CheckBankWithRules(const QString& folder, const QString& figureRoot) {
    Checker checker(folder, figureRoot);
    BankReport report;
    report.problems = checker.run();
    report.rules = CheckBankRules(checker.ruleBank());
    return report;
}

}  // namespace pelbry

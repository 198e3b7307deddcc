#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <functional>

#include "TestBank.h"
#include "check/BankCheck.h"
#include "data/ConfigFiles.h"
#include "data/QuestionBank.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// A landscape figure (300 x 100 px) for the fixture's question 2002.
const QByteArray kFigure2010 =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"100\">"
    "<rect x=\"1\" y=\"1\" width=\"298\" height=\"98\" fill=\"none\" stroke=\"black\"/></svg>";

// A copy of the fixture bank that the checker finds sound apart from the size
// of its sections: its figure is supplied, and its phonetic questions have
// their right answer in option a, the only option the code leaves alone.
class SoundBank {
public:
    SoundBank() {
        EXPECT_TRUE(tmp_.isValid());
        const QDir from(FixtureBankDir());
        for (const QString& name : from.entryList(QDir::Files))
            WriteFile(path(name), ReadFile(from.filePath(name)));
        WriteFile(path(QStringLiteral("figures/2010.svg")), kFigure2010);
        WriteFile(path(QStringLiteral("FigureText.txt")),
                  "# The fixture's one figure\n2010\tA framed rectangle\n");
        for (int s = 1; s <= 8; ++s) {
            const QString q = QString::number(s * 1000 + 3) + QStringLiteral(",0,0,");
            replace(QStringLiteral("Q%1.rae").arg(s), q + QStringLiteral("3,"),
                    q + QStringLiteral("1,"));
        }
    }

    QString folder() const { return tmp_.path(); }
    QString path(const QString& name) const { return QDir(tmp_.path()).filePath(name); }

    // Replaces the first occurrence; fails the test when it is not there.
    void replace(const QString& file, const QString& from, const QString& to) {
        QString text = QString::fromUtf8(ReadFile(path(file)));
        const qsizetype at = text.indexOf(from);
        ASSERT_GE(at, 0) << from.toStdString() << " not in " << file.toStdString();
        text.replace(at, from.size(), to);
        WriteFile(path(file), text.toUtf8());
    }

    // Its figures are looked for in its own folder, as the shipped bank's
    // are among the compiled-in resources.
    std::vector<BankProblem> check() const { return CheckBank(folder(), folder()); }

private:
    QTemporaryDir tmp_;
};

std::vector<BankProblem> ofFault(const std::vector<BankProblem>& all, BankFault fault) {
    std::vector<BankProblem> some;
    for (const BankProblem& p : all)
        if (p.fault == fault) some.push_back(p);
    return some;
}

std::string messages(const std::vector<BankProblem>& all) {
    std::string s;
    for (const BankProblem& p : all) s += p.message().toStdString() + "\n";
    return s;
}

TEST(BankCheck, SoundFixtureHasOnlySmallSections) {
    SoundBank bank;
    const std::vector<BankProblem> problems = bank.check();
    EXPECT_EQ(ofFault(problems, BankFault::SectionTooSmall).size(), 9u) << messages(problems);
    EXPECT_EQ(problems.size(), 9u) << messages(problems);
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems.front().message(),
              QStringLiteral("Q1.rae: section 1 holds 3 questions; it needs at least 90."));
}

TEST(BankCheck, UnmendedFixturePhoneticQuestionsLoseTheirRightAnswer) {
    const std::vector<BankProblem> problems = CheckBank(FixtureBankDir());
    const auto wrong = ofFault(problems, BankFault::RightOption);
    ASSERT_EQ(wrong.size(), 8u) << messages(problems);
    EXPECT_EQ(wrong.front().message(),
              QStringLiteral("Q1.rae, question 1003: options b to d are replaced by phonetic "
                             "words, so the right option must be a."));
}

TEST(BankCheck, MissingConfigurationStopsTheCheck) {
    SoundBank bank;
    QFile::remove(bank.path(QStringLiteral("SylStuff.rae")));
    const std::vector<BankProblem> problems = bank.check();
    ASSERT_EQ(problems.size(), 1u) << messages(problems);
    EXPECT_EQ(problems[0].fault, BankFault::Unreadable);
    EXPECT_EQ(problems[0].file, QStringLiteral("SylStuff.rae"));
}

TEST(BankCheck, MinimumSectionSizesFollowTheMockExamQuotas) {
    const int expected[] = {0, 90, 40, 40, 40, 70, 70, 40, 40, 25};
    for (int s = 1; s <= 9; ++s) EXPECT_EQ(MinimumSectionSize(s), expected[s]) << s;
}

// One damage to the sound bank and the problem it must cause.
struct FaultCase {
    const char* name;
    std::function<void(SoundBank&)> damage;
    BankFault fault;
    const char* message;  // the whole message of one of the problems of that kind
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

std::function<void(SoundBank&)> replacing(const char* file, const char* from, const char* to) {
    return [=](SoundBank& b) {
        b.replace(QString::fromUtf8(file), QString::fromUtf8(from), QString::fromUtf8(to));
    };
}

const QString kLongLine = QString(70, u'x');

const FaultCase kFaultCases[] = {
    {"NumberingGap", replacing("Q3.rae", "3002,-1", "3004,-1"), BankFault::Numbering,
     "Q3.rae, question 3002: no question has this number, but the file holds 3 questions, so "
     "the trainer will ask for it."},
    {"NumberBeyondTheCount", replacing("Q3.rae", "3002,-1", "3004,-1"), BankFault::Numbering,
     "Q3.rae, question 3004: the file holds 3 questions, so its numbers must run from 3001 to "
     "3003 without gaps."},
    {"NumberUsedTwice", replacing("Q3.rae", "3002,-1", "3001,-1"), BankFault::Numbering,
     "Q3.rae, question 3001: the number is used twice; only the first record is found."},
    {"RecordOfTheWrongShape", replacing("Q4.rae", "4002,-1,0,1", "4002,-1,none,1"),
     BankFault::Unreadable, "Q4.rae, line 3 (item 15): \"none\" is not a whole number."},
    {"TruncatedFile", replacing("Q4.rae", ",\"Phonetics\"", ""), BankFault::Unreadable,
     "Q4.rae, line 8 (item 36): the file ends here, but a text was expected."},
    {"RightOptionOutOfRange", replacing("Q1.rae", "1001,0,0,2", "1001,0,0,5"),
     BankFault::RightOption,
     "Q1.rae, question 1001: the right option is 5, but only 1 to 4 (a to d) exist."},
    {"RightOptionIsTheEmptyD", replacing("Q5.rae", "5002,-1,0,1", "5002,-1,0,4"),
     BankFault::RightOption, "Q5.rae, question 5002: the right option d is empty."},
    {"OptionDOnlySpaces", replacing("Q6.rae", "\"30 V\",\"\"", "\"30 V\",\"  \""),
     BankFault::OptionShape,
     "Q6.rae, question 6002: option d holds only spaces: the question is laid out with four "
     "options and shows a blank one. Leave it empty for three."},
    {"OptionDEmptyWithPhoneticCode",
     replacing("Q7.rae", "\"Charlie\",\"Delta\"", "\"Charlie\",\"\""), BankFault::OptionShape,
     "Q7.rae, question 7003: option d is empty, so the question is laid out as three-option, "
     "but the phonetic code fills option d."},
    {"OptionBEmpty", replacing("Q1.rae", "\"beta\"", "\"\""), BankFault::OptionShape,
     "Q1.rae, question 1001: option b is empty; only option d may be, in a three-option "
     "question."},
    {"GroupKeyWithoutGroup", replacing("Q8.rae", "8003,0,0,1,0,8003", "8003,0,0,1,0,8007"),
     BankFault::GroupMissing, "Q8.rae, question 8003: its group 8007 has no record in G8.rae."},
    {"QuestionMissingFromItsGroup", replacing("G1.rae", "1001,1002,0", "1001,0,0"),
     BankFault::NotInGroup, "Q1.rae, question 1002: its group 1001 does not list it."},
    {"MemberNamesAnotherGroup", replacing("G2.rae", "2003,0,0", "2003,2001,0"),
     BankFault::MemberNotBack, "G2.rae, group 2003: member 2001 names group 2001, not this one."},
    {"MemberIsNoQuestion", replacing("G2.rae", "2003,0,0", "2003,2009,0"), BankFault::MemberNotBack,
     "G2.rae, group 2003: member 2009 is not a question of the bank."},
    {"GroupInTheWrongFile", replacing("G5.rae", "5003,0,0", "6003,0,0"), BankFault::GroupMissing,
     "G5.rae, group 6003: the key belongs to section 6, so the trainer never looks for this "
     "group in this file."},
    {"UnknownNameCode", replacing("Q9.rae", "Question 9-1,", "Question 9-1 for @@Q1,"),
     BankFault::UnknownMarkup,
     "Q9.rae, question 9001: \"@@Q1\" (not a code of the question markup) in the stem."},
    {"NameCodeInComment", replacing("Q9.rae", "\"A comment,", "\"Ask @@M1,"),
     BankFault::UnknownMarkup,
     "Q9.rae, question 9001: \"@@M1\" (names are not substituted in comments) in the comment."},
    {"PhoneticCodeNotAlone", replacing("Q3.rae", "\"@@PC\"", "\"@@PC or so\""),
     BankFault::UnknownMarkup,
     "Q3.rae, question 3003: \"@@PC\" (a phonetic code must be the whole of option b) in the "
     "option b."},
    {"BrokenCharacterCode", replacing("Q3.rae", "\"gamma\"", "\"5 `18x\""),
     BankFault::UnknownMarkup,
     "Q3.rae, question 3001: \"`18x\" (a backquote must be followed by a character code 001 "
     "to 255 and one more character) in the option c."},
    {"SeparatorInsideALine", replacing("G4.rae", "\r\n@@LineAcross", " @@LineAcross"),
     BankFault::UnknownMarkup,
     "G4.rae, group 4001: \"@@Li\" (@@LineAcross must begin its line) in the study text."},
    {"FigureFileMissing",
     [](SoundBank& b) { QFile::remove(b.path(QStringLiteral("figures/2010.svg"))); },
     BankFault::FigureMissing,
     "Q2.rae, question 2002: figure 2010 has no resource: no file figures/2010.svg."},
    {"FigureWithoutSize",
     [](SoundBank& b) { WriteFile(b.path(QStringLiteral("figures/2010.svg")), "<svg/>"); },
     BankFault::FigureMissing,
     "Q2.rae, question 2002: the size of figure 2010 cannot be read (an SVG needs width and "
     "height attributes in pixels)."},
    {"FigureTooTallAboveAStem",
     [](SoundBank& b) {
         WriteFile(b.path(QStringLiteral("figures/2010.svg")),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"160\"/>");
     },
     BankFault::FigureFit,
     "Q2.rae, question 2002: figure 2010 is 300 x 160 px; above a stem, where it may be laid "
     "out, at most 154 px fit."},
    {"FigureTooWide",
     [](SoundBank& b) {
         WriteFile(b.path(QStringLiteral("figures/2010.svg")),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"520\" height=\"100\"/>");
     },
     BankFault::FigureFit,
     "Q2.rae, question 2002: figure 2010 is 520 x 100 px; across the question area at most "
     "500 px fit."},
    {"PortraitFigureTooTall",
     [](SoundBank& b) {
         WriteFile(b.path(QStringLiteral("figures/2010.svg")),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"260\"/>");
     },
     BankFault::FigureFit,
     "Q2.rae, question 2002: figure 2010 is 150 x 260 px; beside a stem at most 247 px fit."},
    {"NameListShort", replacing("Namesetc.rae", ",\"M80\"", ""), BankFault::NameListLength,
     "Namesetc.rae, list 1 \"List M - male first names\": the list holds 79 entries; 80 "
     "expected."},
    {"PhoneticListLong", replacing("Namesetc.rae", "\"P*-24\"", "\"P*-24\",\"P*-25\""),
     BankFault::NameListLength,
     "Namesetc.rae, list 11 \"Option lists for the @@P codes and twenty-five lists\": the block of "
     "25 phonetic lists (24 "
     "entries each, 48 in the 19th) holds 625 entries; 624 expected."},
    {"SequenceOutOfRange", replacing("SylStuff.rae", "1,5,6,2,1,4", "1,9,6,2,1,4"),
     BankFault::SectionSequence,
     "SylStuff.rae, SylSecSequence place 2: 9 is not a section 1 to 8."},
    {"SequenceMissesASection",
     replacing("SylStuff.rae",
               "1,5,6,2,1,4,5,6,1,3,7,4,1,5,6,2,1,8,5,6,4,1,3,7,5,6,1,2,4,8,1,5,6,3,7,1,5,6,4,2,8",
               "1,5,6,2,1,4,5,6,1,3,7,4,1,5,6,2,1,7,5,6,4,1,3,7,5,6,1,2,4,7,1,5,6,3,7,1,5,6,4,2,7"),
     BankFault::SectionSequence,
     "SylStuff.rae, SylSecSequence: section 8 never appears, so new questions never visit it."},
    {"StudyLinesWrapPastTheLastLine",
     [](SoundBank& b) {
         QString many;
         for (int i = 1; i <= 10; ++i) many += kLongLine + QStringLiteral("\r\n");
         b.replace(QStringLiteral("G3.rae"), QStringLiteral("More|notes"), many.trimmed());
     },
     BankFault::StudyTextFit,
     "G3.rae, group 3001: the study text needs more than the 20 lines of 68 characters the "
     "study screen shows."},
    {"StudyTextTooManyLines",
     [](SoundBank& b) {
         QString many;
         for (int i = 1; i <= 21; ++i) many += QStringLiteral("Line %1\r\n").arg(i);
         b.replace(QStringLiteral("G3.rae"), QStringLiteral("More|notes"), many.trimmed());
     },
     BankFault::StudyTextFit,
     "G3.rae, group 3001: the study text needs more than the 20 lines of 68 characters the "
     "study screen shows."},
    {"OptionTooLong",
     [](SoundBank& b) {
         b.replace(QStringLiteral("Q4.rae"), QStringLiteral("\"alpha\""),
                   QStringLiteral("\"%1\"").arg(QStringLiteral("word ").repeated(30)));
     },
     BankFault::OptionFit,
     "Q4.rae, question 4001: option a: the option needs more than two lines of 58 characters."},
    {"StemTooLongAlone",
     [](SoundBank& b) {
         b.replace(QStringLiteral("Q1.rae"), QStringLiteral("Question 1-1, with a comma?"),
                   QStringLiteral("word ").repeated(140));
     },
     BankFault::StemFit,
     "Q1.rae, question 1001: the stem needs more than 11 lines of 58 characters."},
    {"StemTooLongUnderALandscapeFigure",
     replacing("Q2.rae", "second line", "second line\r\nthird\r\nfourth\r\nfifth"),
     BankFault::StemFit,
     "Q2.rae, question 2002: the stem needs more than the 4 lines of 58 characters under a "
     "landscape figure."},
    {"FigureWithoutDescription",
     [](SoundBank& b) { WriteFile(b.path(QStringLiteral("figures/2011.svg")), kFigure2010); },
     BankFault::FigureText,
     "FigureText.txt, figure 2011: the figure has no description for screen readers."},
    {"DescriptionOfNoFigure", replacing("FigureText.txt", "rectangle\n", "rectangle\n2012\tGone\n"),
     BankFault::FigureText,
     "FigureText.txt, figure 2012: a description for a figure that does not exist."},
    {"FigureTextMissing",
     [](SoundBank& b) { QFile::remove(b.path(QStringLiteral("FigureText.txt"))); },
     BankFault::FigureText, "FigureText.txt: the file cannot be opened."},
    {"FinalLineNotLast", replacing("Q5.rae", "Question 5-1, with a comma?", "Oitf what?\r\nMore."),
     BankFault::StemFit,
     "Q5.rae, question 5001: the \"oitf\" paragraph is not the stem's last line, or is too long "
     "for one line, so it would be shown as it stands."},
};

// One of the problems is the case's own, of its kind and with its message.
void ExpectProblem(const std::vector<BankProblem>& problems, const FaultCase& c, const char* which) {
    std::vector<std::string> found;
    for (const BankProblem& p : ofFault(problems, c.fault)) found.push_back(p.message().toStdString());
    EXPECT_TRUE(std::find(found.begin(), found.end(), std::string(c.message)) != found.end())
        << which << "expected: " << c.message << "\nall problems:\n" << messages(problems);
}

// A bank folder read as start-up reads it: configuration, then the files.
QuestionBank LoadedBank(const QString& folder, TrainerState& config) {
    EXPECT_FALSE(ReadSylStuff(QDir(folder).filePath(QStringLiteral("SylStuff.rae")), config));
    Result<QuestionBank> loaded = QuestionBank::load(folder, config);
    EXPECT_TRUE(loaded.ok()) << (loaded.ok() ? "" : loaded.error().message().toStdString());
    return loaded.ok() ? std::move(loaded.value()) : QuestionBank{};
}

class BankFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(BankFaults, NamesFileAndItem) {
    const FaultCase& c = GetParam();
    SoundBank bank;
    c.damage(bank);
    ExpectProblem(bank.check(), c, "");
}

INSTANTIATE_TEST_SUITE_P(Faults, BankFaults, testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Damage that the loader must refuse at start-up, before any progress is
// read: the same problem from the full check and from the quick structural
// one on the loaded bank.
const FaultCase kStartUpRefusals[] = {
    {"RightOptionSeven", replacing("Q1.rae", "1001,0,0,2", "1001,0,0,7"), BankFault::RightOption,
     "Q1.rae, question 1001: the right option is 7, but only 1 to 4 (a to d) exist."},
    {"GroupListsMember9999", replacing("G2.rae", "2003,0,0", "2003,9999,0"),
     BankFault::MemberNotBack, "G2.rae, group 2003: member 9999 is not a question of the bank."},
    {"RenumberedToADuplicate", replacing("Q3.rae", "3002,-1", "3001,-1"), BankFault::Numbering,
     "Q3.rae, question 3001: the number is used twice; only the first record is found."},
    {"GroupKeyZero", replacing("Q8.rae", "8003,0,0,1,0,8003", "8003,0,0,1,0,0"),
     BankFault::GroupMissing, "Q8.rae, question 8003: its group 0 has no record in any group file."},
    {"EmptyStem", replacing("Q9.rae", "\"Question 9-1, with a comma?\"", "\"  \""),
     BankFault::RecordValue, "Q9.rae, question 9001: the stem is empty, so the question asks nothing."},
    {"KeepOrderNotAFlag", replacing("Q3.rae", "3002,-1", "3002,2"), BankFault::RecordValue,
     "Q3.rae, question 3002: the keep-order flag is 2; it must be -1 (file order) or 0."},
    {"RunawayComment",
     [](SoundBank& b) {
         b.replace(QStringLiteral("Q3.rae"), QStringLiteral("A comment, with a comma"),
                   QString(20000, u'c'));
     },
     BankFault::RecordValue,
     "Q3.rae, question 3001: the comment holds 20000 characters; the comment line shows at most 400."},
};

class StartUpRefusals : public testing::TestWithParam<FaultCase> {};

TEST_P(StartUpRefusals, FoundByTheCheckerAndByTheLoadersQuickCheck) {
    const FaultCase& c = GetParam();
    SoundBank bank;
    c.damage(bank);
    ExpectProblem(bank.check(), c, "full check, ");
    TrainerState config;
    const QuestionBank loaded = LoadedBank(bank.folder(), config);
    ExpectProblem(CheckBankStructure(loaded, config), c, "quick check, ");
}

INSTANTIATE_TEST_SUITE_P(Faults, StartUpRefusals, testing::ValuesIn(kStartUpRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BankCheckStructure, FixtureAndShippedBanksPass) {
    for (const QString& folder : {FixtureBankDir(), QStringLiteral(SHIPPED_BANK)}) {
        TrainerState config;
        const QuestionBank loaded = LoadedBank(folder, config);
        const std::vector<BankProblem> problems = CheckBankStructure(loaded, config);
        EXPECT_TRUE(problems.empty()) << folder.toStdString() << "\n" << messages(problems);
    }
}

// Files the loader cannot read at all: the message names the file itself.
struct UnreadableCase {
    const char* name;
    std::function<void(SoundBank&)> damage;
    const char* message;  // the whole message of the loader's error
};

void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }

const UnreadableCase kUnreadable[] = {
    {"StrayByteInUtf8File",
     [](SoundBank& b) {
         QByteArray bytes = ReadFile(b.path(QStringLiteral("Q3.rae")));
         bytes.replace("alpha", "\xCE\xA9 ohm");  // an Omega, so the file is UTF-8
         bytes.replace("gamma", "g\x92mma");       // and one Windows-1252 apostrophe
         WriteFile(b.path(QStringLiteral("Q3.rae")), bytes);
     },
     "Q3.rae, line 2: byte 0x92 is not UTF-8, though the rest of the file is; read any other "
     "way, its special characters would be garbled."},
    {"EmptyQuestionFile", [](SoundBank& b) { WriteFile(b.path(QStringLiteral("Q5.rae")), ""); },
     "Q5.rae: the file is empty, but a question file must hold at least one question."},
    {"FolderInPlaceOfAFile",
     [](SoundBank& b) {
         QFile::remove(b.path(QStringLiteral("G6.rae")));
         QDir().mkpath(b.path(QStringLiteral("G6.rae")));
     },
     "G6.rae: this is a folder, not a file."},
};

class UnreadableBankFiles : public testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableBankFiles, LoaderAndCheckerNameTheFile) {
    const UnreadableCase& c = GetParam();
    SoundBank bank;
    c.damage(bank);
    TrainerState config;
    ASSERT_FALSE(ReadSylStuff(bank.path(QStringLiteral("SylStuff.rae")), config));
    Result<QuestionBank> loaded = QuestionBank::load(bank.folder(), config);
    ASSERT_FALSE(loaded.ok());
    FileError e = loaded.error();
    e.file = QFileInfo(e.file).fileName();
    EXPECT_EQ(e.message().toStdString(), c.message);
    const std::vector<BankProblem> unreadable = ofFault(bank.check(), BankFault::Unreadable);
    ASSERT_FALSE(unreadable.empty()) << messages(bank.check());
    EXPECT_EQ(unreadable.front().file, e.file);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnreadableBankFiles, testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// The configuration, the name lists and the test section are written here;
// sections 1 to 8 are judged by the shipped-bank check once they are all in.
TEST(ShippedBank, ConfigurationNamesAndTestSectionAreSound) {
    static const QRegularExpression syllabusFile(QStringLiteral("^(Questions|Groups)[1-8]\\.rae$"));
    std::vector<BankProblem> ours;
    for (const BankProblem& p : CheckBank(QStringLiteral(SHIPPED_BANK)))
        if (!syllabusFile.match(p.file).hasMatch()) ours.push_back(p);
    EXPECT_TRUE(ours.empty()) << messages(ours);
}

TEST(BankCheck, PortraitFigureNarrowsTheStem) {
    SoundBank bank;
    // 150 x 180 px is 2250 x 2700 twips: always portrait, 28 characters a line.
    WriteFile(bank.path(QStringLiteral("figures/2010.svg")),
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"150\" height=\"180\"></svg>");
    bank.replace(QStringLiteral("Q2.rae"), QStringLiteral("second line"),
                 QStringLiteral("word ").repeated(60));
    const auto fit = ofFault(bank.check(), BankFault::StemFit);
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].message(),
              QStringLiteral("Q2.rae, question 2002: the stem needs more than the 11 lines of 28 "
                             "characters beside a portrait figure."));
}

TEST(BankCheck, NameCodesAreMeasuredWithTheLongestEntry) {
    SoundBank bank;
    // Countries in the fixture are at most 10 characters ("Country 95"); a
    // 50-character option with a code grows past the two lines only if the
    // longest entry is used.
    bank.replace(QStringLiteral("Namesetc.rae"), QStringLiteral("\"Country 7\""),
                 QStringLiteral("\"%1\"").arg(QString(80, u'y')));
    bank.replace(QStringLiteral("Q4.rae"), QStringLiteral("\"alpha\""),
                 QStringLiteral("\"A greeting from @@L1 and @@L2\""));
    const auto fit = ofFault(bank.check(), BankFault::OptionFit);
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0].item, QStringLiteral("question 4001"));
}

}  // namespace

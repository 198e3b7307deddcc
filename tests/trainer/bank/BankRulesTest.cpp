/*
 * Checks the question bank rules against a small bank built in memory, with its explanation and
 * coverage files in a temporary folder. The bank as built passes all seven rules. Each table case
 * then applies one damage to a fresh copy, runs a single rule on it and looks for one exact
 * message among the problems reported. Because rules read both the records and the files, a damage
 * may change either, but must do so before the rule runs. The last two tests probe how stems are
 * compared.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "TestBank.h"
#include "check/BankRules.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

// Options are numbered from 1 while the list counts from 0, hence the shift by one. A list shorter
// than four leaves the remaining options as null strings.
QuestionRecord Question(int n, int group, int right, const QString& stem, const QStringList& opts,
                        const QString& comment = {}) {
    QuestionRecord q;
    q.ItemN = static_cast<int16>(n);
    q.GroupKey = static_cast<int16>(group);
    q.RightOption = static_cast<int16>(right);
    q.Stem = stem;
    for (int o = 1; o <= 4; ++o) q.Options(o) = o <= opts.size() ? opts[o - 1] : QString();
    q.Comment = comment;
    return q;
}

// Members fill the slots from 1 upwards in the order given; slots beyond the list keep whatever a
// new GroupRecord holds.
GroupRecord Group(std::initializer_list<int> members, const QString& cls, const QString& study) {
    GroupRecord g;
    int i = 1;
    for (int m : members) g.LGp(i++) = static_cast<int16>(m);
    g.Classification = cls;
    g.StudyText = study;
    return g;
}

// A bank of one section that every rule passes: four kept-order questions
// with the key on each letter once, four shuffled ones whose right option is
// not the longest, hints that name ideas, explanations that fit and a map
// whose items are each taught by three questions.
class RuleFixture {
public:
    RuleFixture() {
        // A fatal assertion cannot be used in a constructor, so a folder that could not be made is
        // recorded as a failure and construction goes on.
        EXPECT_TRUE(tmp_.isValid());
        bank.folder = tmp_.path();
        bank.questionFile[5] = QStringLiteral("Questions5.rae");
        bank.groupFile[5] = QStringLiteral("Groups5.rae");
        auto& q = bank.questions[5];
        // The amps are the 12 V of the stem divided by the ohms at the same position: 12 / 12 = 1,
        // 12 / 6 = 2, 12 / 3 = 4 and 12 / 1.5 = 8. Question 5000 + k therefore has option k as its
        // true answer, and the two lists must be changed together.
        const QStringList amps = {QStringLiteral("1 A"), QStringLiteral("2 A"),
                                  QStringLiteral("4 A"), QStringLiteral("8 A")};
        const QStringList ohms = {QStringLiteral("12"), QStringLiteral("6"), QStringLiteral("3"),
                                  QStringLiteral("1.5")};
        for (int k = 1; k <= 4; ++k)
            q.push_back(Question(
                5000 + k, 5001, k,
                QStringLiteral("A 12 V supply feeds %1 ohms. The current is").arg(ohms[k - 1]),
                amps, QStringLiteral("Think of what limits the current.")));
        q.push_back(Question(5005, 5005, 1, QStringLiteral("The unit of capacitance is the"),
                             {QStringLiteral("farad"), QStringLiteral("henry"),
                              QStringLiteral("ohm"), QStringLiteral("siemens")}));
        q.push_back(
            Question(5006, 5005, 2, QStringLiteral("A capacitor stores energy in its"),
                     {QStringLiteral("leads"), QStringLiteral("electric field"),
                      QStringLiteral("magnetic field"), QStringLiteral("plate resistance")}));
        q.push_back(
            Question(5007, 5005, 3, QStringLiteral("Two equal capacitors in series give"),
                     {QStringLiteral("twice the value"), QStringLiteral("the same value"),
                      QStringLiteral("half the value"), QStringLiteral("a quarter of it")}));
        q.push_back(Question(5008, 5005, 4, QStringLiteral("Which dielectric suits a trimmer?"),
                             {QStringLiteral("electrolyte"), QStringLiteral("tantalum"),
                              QStringLiteral("paper foil"), QStringLiteral("air")}));
        // The worked example in the first study text uses 9 V, 3 ohms and 3 A because none of
        // these is an option of questions 5001 to 5004, so it gives no answer away. Each group has
        // four members, one more than the three the coverage rule asks for.
        bank.groups[5] = {
            Group({5001, 5002, 5003, 5004}, QStringLiteral("5b.1.1"),
                  QStringLiteral("Ohm's law: I = V / R. 9 V across 3 ohms drives 3 A.")),
            Group({5005, 5006, 5007, 5008}, QStringLiteral("5d.1.1"),
                  QStringLiteral("Capacitance is measured in farads."))};
        QString explanations = QStringLiteral("# section 5\n");
        for (int n = 5001; n <= 5008; ++n)
            explanations += QStringLiteral(
                                "%1\nWhy the right option is right.\nAnd the other "
                                "one is wrong.\n\n")
                                .arg(n);
        writeFile(QStringLiteral("Explanations5.txt"), explanations);
        // The other sections have no questions, yet each gets a file with nothing but a comment
        // line, so that section 5 is the only one with explanations to judge.
        for (int s : {1, 2, 3, 4, 6, 7, 8})
            writeFile(QStringLiteral("Explanations%1.txt").arg(s), QStringLiteral("# empty\n"));
        // The last column must match the Classification of the groups above; that is the link from
        // a syllabus item to its questions.
        writeFile(QStringLiteral("Coverage.txt"),
                  QStringLiteral("# map\n1.1 | Ohm's law | 5b.1.1\n2.2 | Capacitor | 5d.1.1\n"));
    }

    void writeFile(const QString& name, const QString& text) {
        WriteFile(QDir(tmp_.path()).filePath(name), text.toUtf8());
    }
    // Replaces the first occurrence in a file of the fixture; fails the test
    // when it is not there.
    void replace(const QString& name, const QString& from, const QString& to) {
        const QString path = QDir(tmp_.path()).filePath(name);
        QString text = QString::fromUtf8(ReadFile(path));
        const qsizetype at = text.indexOf(from);
        // ASSERT_GE returns from this function only. The file then stays as it was and the calling
        // test runs on, already marked as failed.
        ASSERT_GE(at, 0) << from.toStdString() << " not in " << name.toStdString();
        WriteFile(path, text.replace(at, from.size(), to).toUtf8());
    }
    // Works by position, so it relies on the questions having been added in number order from
    // 5001. Valid numbers are 5001 to 5008, and fewer once a case has shrunk the list.
    QuestionRecord& question(int n) { return bank.questions[5][n - 5001]; }

    RuleBank bank;

private:
    // Deletes the folder and its files when the fixture goes, so bank.folder is of use only while
    // the fixture lives.
    QTemporaryDir tmp_;
};

// Gives a failed expectation the rule's name and figure, then one line for each problem.
std::string Messages(const RuleReport& r) {
    std::string s = r.name.toStdString() + ": " + r.figure.toStdString() + "\n";
    for (const BankProblem& p : r.problems) s += p.message().toStdString() + "\n";
    return s;
}

TEST(BankRules, SoundFixturePassesEveryRuleWithItsFigure) {
    RuleFixture f;
    const std::vector<RuleReport> reports = CheckBankRules(f.bank);
    // Stops the test here on a wrong count, since the indexes 0, 1 and 6 below need all seven
    // reports.
    ASSERT_EQ(reports.size(), 7u);
    QStringList names;
    for (const RuleReport& r : reports) {
        EXPECT_TRUE(r.passed()) << Messages(r);
        EXPECT_FALSE(r.figure.isEmpty()) << r.name.toStdString();
        names << r.name;
    }
    // Compares order as well as content, which also pins down which rule each index below refers
    // to.
    EXPECT_EQ(names, BankRuleNames());
    EXPECT_EQ(reports[0].figure,
              QStringLiteral("right option strictly the longest in 0 of 4 shuffled questions "
                             "(0 %; s5 0 %)"));
    EXPECT_EQ(reports[1].figure,
              QStringLiteral("keys of 4 kept-order questions: a 25.0 %, b 25.0 %, c 25.0 %, "
                             "d 25.0 %"));
    EXPECT_EQ(reports[6].figure,
              QStringLiteral("2 of 2 syllabus items covered (a group and at least 3 questions)"));
}

// One damage to the sound fixture, the rule it breaks and one message of it.
struct RuleCase {
    // Becomes the last part of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    std::function<void(RuleFixture&)> damage;
    RuleReport (*rule)(const RuleBank&);
    // Compared as a whole, so any change to a rule's wording, numbers or limits has to be repeated
    // here.
    const char* message;
};

// GoogleTest finds this by the argument's type, so it must stay in the namespace of RuleCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) {
    *os << c.name;
}

const RuleCase kRuleCases[] = {
    {"RightOptionLongestInASection",
     [](RuleFixture& f) {
         // Two of the four shuffled questions now have the longest option as the right one. That
         // is 50 %, over both the 35 % limit for a section and the 30 % limit overall, so the next
         // case repeats the damage and looks for the other message.
         f.question(5005).Options(1) = QStringLiteral("the farad, after Michael Faraday");
         f.question(5006).Options(2) = QStringLiteral("electric field between the plates");
     },
     CheckLongestOption,
     "Questions5.rae: the right option is strictly the longest in 2 of 4 shuffled questions "
     "(50 %); at most 35 % may be. Make another option as long in some of: 5005, 5006."},
    {"RightOptionLongestOverall",
     [](RuleFixture& f) {
         f.question(5005).Options(1) = QStringLiteral("the farad, after Michael Faraday");
         f.question(5006).Options(2) = QStringLiteral("electric field between the plates");
     },
     CheckLongestOption,
     "sections 1 to 8: the right option is strictly the longest in 2 of 4 shuffled questions "
     "(50 %); at most 30 % may be."},
    {"KeysBunchedOnB",
     [](RuleFixture& f) {
         // The keys go from 1, 2, 3, 4 to 2, 2, 3, 2, which gives b three of four, or 75 %.
         // Letters a and d drop to 0 %, also outside the range, but only the message for b is
         // looked for.
         f.question(5001).RightOption = 2;
         f.question(5004).RightOption = 2;
     },
     CheckKeyPositions,
     "sections 1 to 8: option b is the right one in 3 of 4 kept-order questions (75.0 %); "
     "each letter must be between 15 % and 35 %. Change distractor values so the key moves."},
    {"CommentGivesTheResult",
     [](RuleFixture& f) { f.question(5002).Comment = QStringLiteral("It comes to 2 A."); },
     CheckComments,
     "Questions5.rae, question 5002: the comment gives 2, a number of the right option; point "
     "to the idea instead."},
    {"CommentWritesTheFormula",
     [](RuleFixture& f) { f.question(5003).Comment = QStringLiteral("Use I = V / R."); },
     CheckComments,
     "Questions5.rae, question 5003: the comment writes out a formula (\"=\") for a "
     "calculation; point to the idea instead."},
    {"StudyTextWorksTheQuestion",
     [](RuleFixture& f) {
         // The numbers shown are 12, 6 and 2. Of the options 1, 2, 4 and 8 only the right one of
         // question 5002 is among them; 12 does not count as a 1 or a 2.
         f.bank.groups[5][0].StudyText = QStringLiteral("Ohm's law: 12 V across 6 ohms gives 2 A.");
     },
     CheckStudyNumbers,
     "Questions5.rae, question 5002: the study text of group 5001 shows 2 of the right option "
     "and no wrong option's number; work the example with other numbers."},
    {"StemsAlikeAcrossGroups",
     [](RuleFixture& f) {
         // Differs from the stem of 5006 only in the closing dots, which do not count, hence 100
         // %.
         f.question(5001).Stem = QStringLiteral("A capacitor stores energy in its...");
     },
     CheckSimilarStems,
     "Questions5.rae, question 5001: its stem is 100 % like that of question 5006 (group 5005, "
     "not 5001); keep one or make them ask different things."},
    {"ExplanationMissing",
     [](RuleFixture& f) {
         f.writeFile(QStringLiteral("Explanations5.txt"),
                     QStringLiteral("5001\nOne line.\nTwo lines.\n"));
     },
     CheckExplanations, "Explanations5.txt, question 5002: no explanation."},
    {"ExplanationFileMissing",
     [](RuleFixture& f) { QFile::remove(f.bank.folder + QStringLiteral("/Explanations5.txt")); },
     CheckExplanations,
     "Explanations5.txt: the file is missing, so none of the 8 questions of section 5 is "
     "explained."},
    {"ExplanationLineTooLong",
     [](RuleFixture& f) {
         // The line becomes 60 signs plus the 31 characters of " Why the right option is right.",
         // 91 in all. Ω takes two bytes in UTF-8, so a count of bytes would give 151 and miss the
         // expected message.
         f.replace(QStringLiteral("Explanations5.txt"), QStringLiteral("5003\nWhy"),
                   QStringLiteral("5003\n") + QString(60, u'Ω') + QStringLiteral(" Why"));
     },
     CheckExplanations,
     "Explanations5.txt, question 5003 (line 10): line 1 of the explanation has 91 characters; "
     "at most 68 fit."},
    {"ExplanationOfOneLine",
     [](RuleFixture& f) {
         f.replace(QStringLiteral("Explanations5.txt"),
                   QStringLiteral("5004\nWhy the right option is right.\n"),
                   QStringLiteral("5004\n"));
     },
     CheckExplanations,
     "Explanations5.txt, question 5004 (line 14): the explanation has 1 line(s); 2 to 4 are "
     "shown."},
    {"ExplanationWithANameCode",
     [](RuleFixture& f) {
         f.replace(QStringLiteral("Explanations5.txt"), QStringLiteral("5005\nWhy"),
                   QStringLiteral("5005\n@@M1 knows why"));
     },
     CheckExplanations,
     "Explanations5.txt, question 5005 (line 18): line 1 of the explanation holds markup "
     "(\"@@\", \"`\" or \"|\"); it is shown as plain text."},
    {"ExplanationOfNoQuestion",
     [](RuleFixture& f) {
         const QString last = QStringLiteral(
             "5008\nWhy the right option is right.\nAnd the other "
             "one is wrong.\n\n");
         f.replace(QStringLiteral("Explanations5.txt"), last,
                   last + QStringLiteral("5009\nOne.\nTwo.\n"));
     },
     CheckExplanations,
     "Explanations5.txt, line 34: question 5009 is explained, but section 5 has no such "
     "question."},
    {"SyllabusItemWithoutGroup",
     [](RuleFixture& f) {
         // The last column is empty. The item number must be kept as text, since read as a decimal
         // 1.10 would turn into 1.1.
         f.writeFile(QStringLiteral("Coverage.txt"),
                     QStringLiteral("1.1 | Ohm's law | 5b.1.1\n1.10 | Sampling |\n"));
     },
     CheckCoverage, "Coverage.txt, item 1.10: \"Sampling\" is taught by no group."},
    {"SyllabusItemWithTooFewQuestions",
     [](RuleFixture& f) {
         // Cuts 5007 and 5008 from the questions and clears their slots in the group, so both
         // sides agree and item 2.2 is left with two questions.
         f.bank.questions[5].resize(6);
         f.bank.groups[5][1].LGp(3) = 0;
         f.bank.groups[5][1].LGp(4) = 0;
     },
     CheckCoverage,
     "Coverage.txt, item 2.2: \"Capacitor\" has 2 question(s); at least 3 are needed."},
    {"MapNamesAnUnknownGroup",
     [](RuleFixture& f) {
         f.writeFile(QStringLiteral("Coverage.txt"),
                     QStringLiteral("1.1 | Ohm's law | 5b.1.1 5b.9.9\n"));
     },
     CheckCoverage, "Coverage.txt, item 1.1: no group has the classification 5b.9.9."},
    {"MapLineOfTheWrongShape",
     [](RuleFixture& f) {
         f.writeFile(QStringLiteral("Coverage.txt"),
                     QStringLiteral("# map\n1.1 Ohm's law 5b.1.1\n"));
     },
     CheckCoverage,
     "Coverage.txt, line 2: \"1.1 Ohm's law 5b.1.1\" is not \"ITEM | TITLE | "
     "CLASSIFICATIONS\"."},
};

class BrokenRule : public testing::TestWithParam<RuleCase> {};

TEST_P(BrokenRule, FailsWithAClearMessage) {
    const RuleCase& c = GetParam();
    RuleFixture f;
    c.damage(f);
    const RuleReport r = c.rule(f.bank);
    EXPECT_FALSE(r.passed());
    bool found = false;
    // One damage may cause several problems, so the expected message may stand anywhere among them
    // and extra ones do not fail the case.
    for (const BankProblem& p : r.problems)
        found = found || p.message() == QString::fromUtf8(c.message);
    EXPECT_TRUE(found) << "expected: " << c.message << "\ngot:\n" << Messages(r);
}

// Names each test after its case, as in
// BankRules/BrokenRule.FailsWithAClearMessage/KeysBunchedOnB, so that one can be run by itself.
INSTANTIATE_TEST_SUITE_P(BankRules, BrokenRule, testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BankRules, OneStemOverDifferentFiguresAsksDifferentThings) {
    RuleFixture f;
    // The two questions are in different groups, so equal stems alone would be reported. Different
    // figures excuse them, and giving both the same figure brings the problem back.
    f.question(5001).Stem = f.question(5006).Stem;
    f.question(5001).FigureId = 5002;
    f.question(5006).FigureId = 5003;
    EXPECT_TRUE(CheckSimilarStems(f.bank).passed());
    f.question(5006).FigureId = 5002;
    EXPECT_FALSE(CheckSimilarStems(f.bank).passed());
}

TEST(BankRules, StemSimilarityIgnoresNamesCaseAndPunctuation) {
    EXPECT_DOUBLE_EQ(StemSimilarity(QStringLiteral("@@M1 calls CQ. What next?"),
                                    QStringLiteral("@@F2 calls cq - what next")),
                     1.0);
    // Five of the six words agree, yet the questions differ; the score must stay below 0.9 so that
    // one changed key word keeps short stems apart.
    EXPECT_LT(StemSimilarity(QStringLiteral("The unit of inductance is the"),
                             QStringLiteral("The unit of capacitance is the")),
              0.9);
}

}  // namespace

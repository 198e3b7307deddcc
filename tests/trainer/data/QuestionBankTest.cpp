#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "TestBank.h"
#include "data/ConfigFiles.h"
#include "data/QuestionBank.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

TEST(QuestionBank, CountsEverySection) {
    LoadedFixture f = LoadFixture();
    for (int s = 1; s <= 8; ++s) EXPECT_EQ(f.state.TotItmSylSec(s), 3) << s;
    EXPECT_EQ(f.state.TotItmSylSec(9), 2);
}

TEST(QuestionBank, FindsQuestionsByNumberInsideTheCountedRange) {
    LoadedFixture f = LoadFixture();
    for (int s = 1; s <= 9; ++s) {
        EXPECT_EQ(f.bank.question(s * 1000), nullptr) << "section x 1000 is never a question";
        for (int k = 1; k <= f.state.TotItmSylSec(s); ++k) {
            const QuestionRecord* q = f.bank.question(s * 1000 + k);
            ASSERT_NE(q, nullptr) << s * 1000 + k;
            EXPECT_EQ(q->ItemN, s * 1000 + k);
        }
        EXPECT_EQ(f.bank.question(s * 1000 + f.state.TotItmSylSec(s) + 1), nullptr);
    }
    EXPECT_EQ(f.bank.question(0), nullptr);
    EXPECT_EQ(f.bank.question(-5), nullptr);
    EXPECT_EQ(f.bank.question(10001), nullptr);
}

TEST(QuestionBank, RecordsReadAsOrdinaryTwelveItemRecords) {
    LoadedFixture f = LoadFixture();
    const QuestionRecord* first = f.bank.question(4001);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->RightOption, 2);
    EXPECT_EQ(first->Stem, QStringLiteral("Question 4-1, with a comma?"));
    EXPECT_EQ(first->Options(4), QStringLiteral("delta"));
    EXPECT_EQ(first->Comment, QStringLiteral("A comment, with a comma"));

    const QuestionRecord* threeOption = f.bank.question(2002);
    ASSERT_TRUE(threeOption);
    EXPECT_EQ(threeOption->KeepOrder, -1);
    EXPECT_EQ(threeOption->FigureId, 2010);
    EXPECT_EQ(threeOption->Stem, QStringLiteral("Question 2-2 stem\r\nsecond line"));
    EXPECT_EQ(threeOption->Options(4), QString());
    EXPECT_EQ(threeOption->Comment, QString());

    const QuestionRecord* phonetic = f.bank.question(2003);
    ASSERT_TRUE(phonetic);
    EXPECT_EQ(phonetic->Options(2), QStringLiteral("@@PC"));
}

TEST(QuestionBank, GroupsByKeyAndShared) {
    LoadedFixture f = LoadFixture();
    // Two questions share the group keyed by the first.
    EXPECT_EQ(f.bank.question(3001)->GroupKey, 3001);
    EXPECT_EQ(f.bank.question(3002)->GroupKey, 3001);
    const GroupRecord* g = f.bank.group(3001);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->LGp(1), 3001);
    EXPECT_EQ(g->LGp(2), 3002);
    EXPECT_EQ(g->LGp(3), 0);
    EXPECT_EQ(g->Classification, QStringLiteral("3a.1.2"));
    EXPECT_TRUE(g->StudyText.contains(QStringLiteral("\r\n@@LineAcross\r\n")));

    const GroupRecord* single = f.bank.group(3003);
    ASSERT_TRUE(single);
    for (int k = 2; k <= 15; ++k) EXPECT_EQ(single->LGp(k), 0);
    EXPECT_EQ(f.bank.group(3002), nullptr);
}

struct BankDamage {
    const char* name;
    const char* file;
    QByteArray content;  // replaces the file; empty removes it
    const char* expected;
};

const BankDamage kBankDamage[] = {
    {"MissingQuestionFile", "Q5.rae", {}, "Q5.rae: the file is missing."},
    {"MissingGroupFile", "G7.rae", {}, "G7.rae: the file is missing."},
    {"EmptyQuestionFile", "Q3.rae", "\r\n", "Q3.rae: the file is empty, but a question file must hold at least one question."},
    {"RecordCutShort", "Q2.rae", "2001,0,0,2,0,2001\r\n\"stem\",\"a\",\"b\"\r\n",
     "Q2.rae, line 3 (item 10): the file ends here"},
    {"WordWhereANumberBelongs", "G1.rae", "1001,x\r\n", "G1.rae, line 1 (item 2): \"x\" is not"},
};

void PrintTo(const BankDamage& c, std::ostream* os) { *os << c.name; }

class DamagedBank : public testing::TestWithParam<BankDamage> {};

TEST_P(DamagedBank, LoadFailsNamingFileAndPlace) {
    const BankDamage& c = GetParam();
    QTemporaryDir dir;
    for (const QString& name : QDir(FixtureBankDir()).entryList(QDir::Files))
        QFile::copy(FixtureBankDir() + u'/' + name, dir.filePath(name));
    const QString path = dir.filePath(QString::fromUtf8(c.file));
    QFile::remove(path);
    if (!c.content.isEmpty()) WriteFile(path, c.content);

    TrainerState s;
    ASSERT_FALSE(ReadSylStuff(dir.filePath(QStringLiteral("SylStuff.rae")), s));
    Result<QuestionBank> bank = QuestionBank::load(dir.path(), s);
    ASSERT_FALSE(bank.ok());
    EXPECT_TRUE(bank.error().message().contains(QString::fromUtf8(c.expected)))
        << bank.error().message().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Bank, DamagedBank, testing::ValuesIn(kBankDamage),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionBank, QuestionFiledUnderAnotherSectionIsNotFound) {
    // A lookup opens only the file of the number's own section.
    QTemporaryDir dir;
    for (const QString& name : QDir(FixtureBankDir()).entryList(QDir::Files))
        QFile::copy(FixtureBankDir() + u'/' + name, dir.filePath(name));
    QFile::remove(dir.filePath(QStringLiteral("Q1.rae")));
    WriteFile(dir.filePath(QStringLiteral("Q1.rae")),
              "1001,0,0,1,0,1001\r\n\"s\",\"a\",\"b\",\"c\",\"d\",\"\"\r\n"
              "2009,0,0,1,0,1001\r\n\"s\",\"a\",\"b\",\"c\",\"d\",\"\"\r\n");
    TrainerState s;
    ASSERT_FALSE(ReadSylStuff(dir.filePath(QStringLiteral("SylStuff.rae")), s));
    Result<QuestionBank> bank = QuestionBank::load(dir.path(), s);
    ASSERT_TRUE(bank.ok());
    EXPECT_EQ(bank->count(1), 2);
    EXPECT_EQ(bank->question(2009), nullptr);
}

}  // namespace

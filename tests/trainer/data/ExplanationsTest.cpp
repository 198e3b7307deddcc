#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestBank.h"
#include "data/Explanations.h"

using namespace pelbry;

namespace {

const char* const kTwoRecords =
    "# Section 5: why the right option is right.\r\n"
    "5001\r\n"
    "Current is the rate at which charge flows: 1 A is 1 C a second.\r\n"
    "So 2 C in 4 s is 0.5 A.\r\n"
    "\r\n"
    "5003\r\n"
    "# not a comment inside a record\r\n"
    "Second line.\r\n";

TEST(Explanations, RecordsAreFoundByNumberWithTheirLines) {
    const Explanations e = Explanations::parse(QString::fromUtf8(kTwoRecords));
    EXPECT_TRUE(e.faults().empty());
    ASSERT_TRUE(e.of(5001));
    EXPECT_EQ(*e.of(5001),
              QStringList({QStringLiteral("Current is the rate at which charge flows: 1 A is 1 C "
                                          "a second."),
                           QStringLiteral("So 2 C in 4 s is 0.5 A.")}));
    EXPECT_EQ(e.of(5003)->size(), 2);
    EXPECT_FALSE(e.of(5002));
    EXPECT_EQ(e.lineOf(5003), 6);
}

struct FaultCase {
    const char* name;
    const char* text;
    int line;
    const char* problem;
    std::vector<int> kept;  // records still read
};

void PrintTo(const FaultCase& c, std::ostream* os) {
    *os << c.name;
}

const FaultCase kFaultCases[] = {
    {"NumberMissing",
     "5001\nText.\n\nText without a number.\nMore.\n\n5002\nText.\n",
     4,
     "\"Text without a number.\" stands where a record's 4-digit question number should.",
     {5001, 5002}},
    {"NumberTwice",
     "5001\nOne.\n\n5001\nTwo.\n",
     4,
     "question 5001 is explained a second time (first at line 1).",
     {5001}},
    {"OutOfOrder",
     "5002\nOne.\n\n5001\nTwo.\n",
     4,
     "question 5001 comes after 5002; records go in question-number order.",
     {5001, 5002}},
    {"NumberWithoutText",
     "5001\n\n5002\nTwo.\n",
     1,
     "question 5001 has a number but no text.",
     {5002}},
    {"NumberWithoutTextAtTheEnd",
     "5001\nOne.\n\n5002",
     4,
     "question 5002 has a number but no text.",
     {5001}},
};

class ExplanationFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(ExplanationFaults, AreReportedAtTheirLineAndSpoilOnlyTheirRecord) {
    const FaultCase& c = GetParam();
    const Explanations e = Explanations::parse(QString::fromUtf8(c.text));
    ASSERT_EQ(e.faults().size(), 1u);
    EXPECT_EQ(e.faults()[0].line, c.line);
    EXPECT_EQ(e.faults()[0].problem, QString::fromUtf8(c.problem));
    std::vector<int> kept;
    for (const auto& [n, lines] : e.records()) kept.push_back(n);
    EXPECT_EQ(kept, c.kept);
}

INSTANTIATE_TEST_SUITE_P(Explanations, ExplanationFaults, testing::ValuesIn(kFaultCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Explanations, LoadReadsUtf8AndFailsOnAMissingFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath(ExplanationsFileName(4));
    EXPECT_TRUE(path.endsWith(QStringLiteral("Explanations4.txt")));
    EXPECT_FALSE(Explanations::load(path));
    test::WriteFile(path, QStringLiteral("4001\nλ = 300 / f in MHz gives 2 m.\n").toUtf8());
    const Result<Explanations> e = Explanations::load(path);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->of(4001)->front(), QStringLiteral("λ = 300 / f in MHz gives 2 m."));
}

}  // namespace

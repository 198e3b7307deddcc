#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "TestBank.h"
#include "data/FigureText.h"

using namespace pelbry;
using namespace pelbry::test;

namespace {

Result<FigureTexts> ReadText(const QByteArray& bytes) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("FigureText.txt"));
    WriteFile(path, bytes);
    return ReadFigureText(path);
}

TEST(FigureText, ReadsDescriptionsSkippingCommentsAndBlankLines) {
    const Result<FigureTexts> read = ReadText(
        "# comment\r\n\r\n5006\tRC charging curve, 10 V after 5\xcf\x84\r\n"
        "1001\tCall sign G4XYZ/P  \n");
    ASSERT_TRUE(read) << read.error().message().toStdString();
    EXPECT_EQ(read->size(), 2u);
    EXPECT_EQ(read->at(5006), QStringLiteral("RC charging curve, 10 V after 5") + QChar(0x3C4));
    EXPECT_EQ(read->at(1001), QStringLiteral("Call sign G4XYZ/P"));
    EXPECT_EQ(FigureAlternative(5006, read.value()),
              QStringLiteral("Figure 5006: RC charging curve, 10 V after 5") + QChar(0x3C4));
    EXPECT_EQ(FigureAlternative(7001, read.value()), QStringLiteral("Figure 7001"));
}

struct BadFile {
    const char* name;
    const char* text;
    const char* message;
};

const BadFile kBadFiles[] = {
    {"SpacesForTheTab", "# ok\n5006 RC curve\n",
     "FigureText.txt, line 2: a line must be a four-digit figure number, a tab and the "
     "description."},
    {"EmptyDescription", "5006\t  \n",
     "FigureText.txt, line 1: figure 5006 has an empty description."},
    {"DescribedTwice", "5006\tOne\n1001\tTwo\n5006\tThree\n",
     "FigureText.txt, line 3: figure 5006 is described twice."},
};

class FigureTextFaults : public testing::TestWithParam<BadFile> {};

TEST_P(FigureTextFaults, SayWhereTheFileGoesWrong) {
    const Result<FigureTexts> read = ReadText(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().message().toStdString(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Bad, FigureTextFaults, testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

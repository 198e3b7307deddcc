// Searching the bank: which questions a query finds and in what order, on a
// small bank written out below.
#include <gtest/gtest.h>

#include <QString>
#include <vector>

#include "search/BankSearch.h"
#include "search/SearchResultsModel.h"

using namespace pelbry;

namespace {

QuestionRecord Question(int n, int group, const QString& stem, const QStringList& options,
                        const QString& comment = {}) {
    QuestionRecord q;
    q.ItemN = static_cast<int16>(n);
    q.RightOption = 1;
    q.GroupKey = static_cast<int16>(group);
    q.Stem = stem;
    for (int o = 1; o <= 4; ++o) q.Options(o) = o <= options.size() ? options.at(o - 1) : QString();
    q.Comment = comment;
    return q;
}

GroupRecord Group(int key, const QString& study) {
    GroupRecord g;
    g.LGp(1) = static_cast<int16>(key);
    g.Classification = QStringLiteral("1a.1");
    g.StudyText = study;
    return g;
}

BankSearch FixtureSearch() {
    const std::vector<QuestionRecord> questions = {
        Question(1001, 1001, QStringLiteral("What is the unit of r\u00E9sistance?"),
                 {QStringLiteral("Ohm"), QStringLiteral("Volt"), QStringLiteral("Ampere"),
                  QStringLiteral("Watt")}),
        Question(1002, 1002, QStringLiteral("@@M1 measures the CURRENT in a circuit."),
                 {QStringLiteral("Ammeter"), QStringLiteral("Voltmeter"),
                  QStringLiteral("Wavemeter"), QStringLiteral("Ohmmeter")}),
        Question(1003, 1001, QStringLiteral("Which band is used?"),
                 {QStringLiteral("2 m"), QStringLiteral("50 `181`A"), QStringLiteral("10 m")},
                 QStringLiteral("A three-option question.")),
        Question(2001, 2001, QStringLiteral("A diode.\r\noitf Choose|one."),
                 {QStringLiteral("Silicon"), QStringLiteral("Germanium")}),
        Question(2002, 2001, QStringLiteral("The ohm is named after Georg Ohm."),
                 {QStringLiteral("True"), QStringLiteral("False")}),
        Question(9001, 9001, QStringLiteral("Test question on resistance."),
                 {QStringLiteral("One"), QStringLiteral("Two")}),
    };
    const std::vector<GroupRecord> groups = {
        Group(1001, QStringLiteral("Units:|see chapter 2.\r\n@@LineAcross\r\nResistors.")),
        Group(1002, QStringLiteral("Meters and measurement.")),
        Group(2001, QStringLiteral("Zener diodes regulate voltage.")),
        Group(9001, QStringLiteral("Nothing.")),
    };
    TrainerState names;
    names.NamesM = QStringList{QStringLiteral("Alan"), QStringLiteral("Brian")};
    const std::map<int, QStringList> explanations = {
        {1003,
         {QStringLiteral("A band is a range of frequencies;"),
          QStringLiteral("the capacitor stores charge.")}}};
    return BankSearch(
        SearchDocuments(QuestionBank::fromRecords(questions, groups), names, explanations));
}

std::vector<int> Numbers(const std::vector<SearchHit>& hits) {
    std::vector<int> n;
    for (const SearchHit& h : hits) n.push_back(h.itemN);
    return n;
}

struct FindCase {
    const char* name;
    QString query;
    std::vector<int> found;  // in order
};

class FindTest : public testing::TestWithParam<FindCase> {};

TEST_P(FindTest, FindsTheseQuestionsInThisOrder) {
    static const BankSearch search = FixtureSearch();
    EXPECT_EQ(Numbers(search.find(GetParam().query)), GetParam().found);
}

INSTANTIATE_TEST_SUITE_P(
    Queries, FindTest,
    testing::Values(FindCase{"AccentInTextNotInQuery", QStringLiteral("resistance"), {1001}},
                    FindCase{"AccentInQueryNotInText", QStringLiteral("r\u00C9SISTANCE"), {1001}},
                    FindCase{"LetterCase", QStringLiteral("current"), {1002}},
                    FindCase{"NameCodeAsShown", QStringLiteral("alan"), {1002}},
                    FindCase{"NameCodeItselfIsNotText", QStringLiteral("@@M1"), {}},
                    FindCase{"AllWordsMustMatch", QStringLiteral("alan ammeter"), {1002}},
                    FindCase{"WordsInDifferentQuestions", QStringLiteral("alan band"), {}},
                    FindCase{"NoMatch", QStringLiteral("xylophone"), {}},
                    FindCase{"EmptyQuery", QStringLiteral("  ., "), {}},
                    FindCase{"PrefixOfAWord", QStringLiteral("amm"), {1002}},
                    FindCase{"ExplanationOnly", QStringLiteral("capacitor"), {1003}},
                    FindCase{"CommentIsExplanation", QStringLiteral("three option"), {1003}},
                    FindCase{"StudyTextOnly", QStringLiteral("zener"), {2001, 2002}},
                    FindCase{"CharacterCodeExpanded", QStringLiteral("50 \u00B5a"), {1003}},
                    FindCase{"MarkupIsNotText", QStringLiteral("oitf lineacross"), {}},
                    FindCase{"NonBreakingBarSeparatesWords", QStringLiteral("choose one"), {2001}},
                    // Stem over options, whole word over prefix: 2002 has "ohm" in its
                    // stem, 1001 as a whole option, 1002 only inside "Ohmmeter".
                    FindCase{
                        "StemThenWholeOptionThenPrefix", QStringLiteral("ohm"), {2002, 1001, 1002}},
                    // The stem beats the study text of the same group ("Resistors.").
                    FindCase{"StemOverStudyText", QStringLiteral("resist"), {1001, 1003}},
                    // Equal scores: by number.
                    FindCase{"TiesByNumber", QStringLiteral("is"), {1001, 1003, 2002}}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

TEST(BankSearch, TestSectionIsLeftOut) {
    EXPECT_TRUE(FixtureSearch().find(QStringLiteral("test question")).empty());
}

TEST(BankSearch, HitShowsFirstStemLineAsTheUserReadsIt) {
    const std::vector<SearchHit> hits = FixtureSearch().find(QStringLiteral("alan"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].firstLine, QStringLiteral("Alan measures the CURRENT in a circuit."));
}

TEST(BankSearch, ScoreFollowsThePlaceOfEachWord) {
    // "ohm" whole in 2002's stem: 9; "named" whole in the stem: 9.
    const std::vector<SearchHit> hits = FixtureSearch().find(QStringLiteral("ohm named"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].score, 18);
}

TEST(SearchResultsModel, RowsShowNumberSectionAndFirstLine) {
    SearchResultsModel model({QStringLiteral("Licensing"), QStringLiteral("Technical")});
    model.setHits(FixtureSearch().find(QStringLiteral("ohm")));
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.index(0, SearchResultsModel::Number).data().toString(), QStringLiteral("2002"));
    EXPECT_EQ(model.index(0, SearchResultsModel::Section).data().toString(),
              QStringLiteral("Technical"));
    EXPECT_EQ(model.index(1, SearchResultsModel::FirstLine).data().toString(),
              QStringLiteral("What is the unit of r\u00E9sistance?"));
    EXPECT_EQ(model.itemNAt(2), 1002);
    EXPECT_EQ(model.itemNAt(3), 0);
}

}  // namespace

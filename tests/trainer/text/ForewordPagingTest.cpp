#include <gtest/gtest.h>

#include "text/ForewordPaging.h"

using namespace pelbry;

namespace {

struct PagingCase {
    const char* name;
    const char* bodies[6];
    int lastPage;  // the first page that ends the foreword
};

void PrintTo(const PagingCase& c, std::ostream* os) {
    *os << c.name;
}

const PagingCase kPaging[] = {
    {"SixPages", {"a", "b", "c", "d", "e", "f"}, 6},
    {"SecondBodyZero", {"a", "0", "c", "d", "e", "f"}, 1},
    {"ThirdBodyEmpty", {"a", "b", "", "d", "e", "f"}, 2},
    {"ZeroWithSpaceIsAPage", {"a", "b", "c", "0 ", "e", "f"}, 6},
    {"OnlyTheSixthMissing", {"a", "b", "c", "d", "e", "0"}, 5},
};

class ForewordPaging : public testing::TestWithParam<PagingCase> {};

TEST_P(ForewordPaging, EndsAtTheLastPageWithABody) {
    TrainerState s;
    for (int p = 1; p <= 6; ++p)
        s.Foreword(p).BodyText = QString::fromUtf8(GetParam().bodies[p - 1]);
    // Pages after the last can never be reached, so they are not asked about.
    for (int p = 1; p <= GetParam().lastPage; ++p)
        EXPECT_EQ(IsLastForewordPage(s, p), p == GetParam().lastPage) << p;
}

INSTANTIATE_TEST_SUITE_P(Foreword, ForewordPaging, testing::ValuesIn(kPaging),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#include <gtest/gtest.h>

#include <cstdlib>

#include "pages/formulas/KeyFilters.h"
#include "pages/formulas/Locator.h"

using namespace dovetone;

namespace {

struct LocatorCase {
    const char* name;
    double lon;  // East-positive
    double lat;
    const char* locator;
};

void PrintTo(const LocatorCase& c, std::ostream* os) {
    *os << c.name;
}

// Positions and their locators. Besides the page's own example, vectors
// published with well-known locator libraries and the reference stations of
// the locator system, all inside the subsquare the position names.
const LocatorCase kToLocator[] = {
    {"London", -0.125, 51.52, "IO91WM"},
    {"CentreOfJN48QM", 9.375, 48.5208333, "JN48QM"},
    {"W1awNewington", -72.727260, 41.714775, "FN31PR"},
    {"EastOfGreenwichIsJ", 2.1, 48.1, "JN18BC"},
    {"WestOfGreenwichIsI", -2.1, 48.1, "IN88WC"},
    {"SouthWestCorner", -180.0, -90.0, "AA00AA"},
    {"EastEdgeGivesS", 180.0, 0.0, "SJ00AA"},
    {"NorthPoleGivesS", 0.0, 90.0, "JS00AA"},
    {"Sydney", 151.2093, -33.8688, "QF56OD"},
};

class LocatorFromLatLongTable : public testing::TestWithParam<LocatorCase> {};

TEST_P(LocatorFromLatLongTable, GivesTheSquare) {
    const LocatorCase& c = GetParam();
    EXPECT_EQ(LocatorFromLatLong(c.lon, c.lat), QString::fromLatin1(c.locator));
}

INSTANTIATE_TEST_SUITE_P(Locator, LocatorFromLatLongTable, testing::ValuesIn(kToLocator),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LocatorFromLatLong, NoLocatorBeyondTheGlobe) {
    EXPECT_EQ(LocatorFromLatLong(180.5, 0), std::nullopt);
    EXPECT_EQ(LocatorFromLatLong(0, -90.5), std::nullopt);
    EXPECT_EQ(LocatorFromLatLong(std::nan(""), 0), std::nullopt);
}

struct CentreCase {
    const char* name;
    const char* locator;
    double lon;
    double lat;
};

void PrintTo(const CentreCase& c, std::ostream* os) {
    *os << c.name;
}

// Centres of subsquares: the page's example and the published vector
// JN48QM <-> 48.52083 N, 9.375 E of the same centre-of-square convention.
const CentreCase kCentres[] = {
    {"London", "IO91WM", -0.125, 51.5208333},
    {"Jn48qm", "JN48QM", 9.375, 48.5208333},
    {"LowerCaseIsRaised", "jn48qm", 9.375, 48.5208333},
    {"W1aw", "FN31PR", -72.7083333, 41.7291667},
    {"FirstSubsquare", "AA00AA", -179.9583333, -89.9791667},
    {"LastSubsquare", "RR99XX", 179.9583333, 89.9791667},
    {"OnlySixCharactersCount", "JN48QM12", 9.375, 48.5208333},
};

class LatLongFromLocatorTable : public testing::TestWithParam<CentreCase> {};

TEST_P(LatLongFromLocatorTable, GivesTheCentre) {
    const CentreCase& c = GetParam();
    const auto p = LatLongFromLocator(QString::fromLatin1(c.locator));
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->lon, c.lon, 1e-5);
    EXPECT_NEAR(p->lat, c.lat, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Locator, LatLongFromLocatorTable, testing::ValuesIn(kCentres),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LatLongFromLocator, RoundTripsEverySubsquareOfAField) {
    for (int s1 = 0; s1 < 24; ++s1)
        for (int s2 = 0; s2 < 24; ++s2) {
            QString loc = QStringLiteral("JO01");
            loc += QChar(u'A' + s1);
            loc += QChar(u'A' + s2);
            const auto p = LatLongFromLocator(loc);
            ASSERT_TRUE(p.has_value());
            EXPECT_EQ(LocatorFromLatLong(p->lon, p->lat), loc);
        }
}

// Whole-minute positions on a subsquare's edge belong to the subsquare above
// and to the right; each expected locator is worked in whole minutes (a
// subsquare is 5' by 2.5').
const LocatorCase kEdges[] = {
    // 51 30' N: (90 x 60 + 3090) / 2.5 = 3396, subsquare 3396 mod 24 = 12, "M".
    {"LondonBottomEdgeIsM", -(7.0 / 60), 51 + 30.0 / 60, "IO91WM"},
    {"OriginIsJJ00AA", 0, 0, "JJ00AA"},
    {"SquareCornerEastOfGreenwich", 2, 48, "JN18AA"},
    // 0 05' E: (180 x 60 + 5) / 5 = 2161, 2161 mod 24 = 1, "B".
    {"SubsquareEdgeEast", 5.0 / 60, 51 + 30.0 / 60, "JO01BM"},
    // 151 15' E, 33 50' S: 3975 -> Q 5 P, 1348 -> F 6 E.
    {"SouthernEdges", 151 + 15.0 / 60, -(33 + 50.0 / 60), "QF56PE"},
    // 72 40' W, 41 45' N: 1288 -> F 3 Q, 3162 -> N 1 S.
    {"WesternEdges", -(72 + 40.0 / 60), 41 + 45.0 / 60, "FN31QS"},
};

INSTANTIATE_TEST_SUITE_P(Edges, LocatorFromLatLongTable, testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

// The locator of a whole-minute position by integer arithmetic alone.
QString ExactLocator(int lonMinutesEast, int latMinutesNorth) {
    const int e = (lonMinutesEast + 180 * 60) / 5;
    const int n = (latMinutesNorth + 90 * 60) * 2 / 5;
    QString s;
    s += QChar(u'A' + e / 240);
    s += QChar(u'A' + n / 240);
    s += QChar(u'0' + e / 24 % 10);
    s += QChar(u'0' + n / 24 % 10);
    s += QChar(u'A' + e % 24);
    s += QChar(u'A' + n % 24);
    return s;
}

// Every whole minute of latitude along two meridians and every whole minute of
// longitude along two parallels, typed as degrees plus minutes / 60 as the
// page reads them: a fifth of them lie on an edge.
TEST(LocatorFromLatLong, EveryWholeMinuteGivesTheExactSquare) {
    const auto typed = [](int minutes) {
        const int whole = std::abs(minutes);
        const double v = whole / 60 + (whole % 60) / 60.0;
        return minutes < 0 ? -v : v;
    };
    int mismatches = 0;
    for (int lat = -90 * 60; lat < 90 * 60; ++lat)
        for (int lon : {-7, 151 * 60 + 15})
            if (LocatorFromLatLong(typed(lon), typed(lat)) != ExactLocator(lon, lat)) ++mismatches;
    for (int lon = -180 * 60; lon < 180 * 60; ++lon)
        for (int lat : {51 * 60 + 30, -(33 * 60 + 50)})
            if (LocatorFromLatLong(typed(lon), typed(lat)) != ExactLocator(lon, lat)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
}

// A four-character locator names a square of 2 by 1 degrees: its centre.
TEST(LatLongFromLocator, FourCharactersGiveTheSquareCentre) {
    const auto io91 = LatLongFromLocator(QStringLiteral("io91"));
    ASSERT_TRUE(io91);
    EXPECT_DOUBLE_EQ(io91->lon, -1.0);
    EXPECT_DOUBLE_EQ(io91->lat, 51.5);
    const auto qf56 = LatLongFromLocator(QStringLiteral("QF56"));
    ASSERT_TRUE(qf56);
    EXPECT_DOUBLE_EQ(qf56->lon, 151.0);
    EXPECT_DOUBLE_EQ(qf56->lat, -33.5);
    EXPECT_EQ(LocatorFromLatLong(qf56->lon, qf56->lat)->left(4), QStringLiteral("QF56"));
}

TEST(LatLongFromLocator, RefusesShortTextAndNonDigits) {
    EXPECT_EQ(LatLongFromLocator(QStringLiteral("IO91W")), std::nullopt);
    EXPECT_EQ(LatLongFromLocator(QStringLiteral("IO9")), std::nullopt);
    EXPECT_EQ(LatLongFromLocator(QStringLiteral("IOX1")), std::nullopt);
    EXPECT_EQ(LatLongFromLocator(QStringLiteral("IOX1WM")), std::nullopt);
    EXPECT_EQ(LatLongFromLocator(QStringLiteral("IO9 WM")), std::nullopt);
}

TEST(LatLongFromLocator, NonLetterCountsAsMinusOne) {
    const auto p = LatLongFromLocator(QStringLiteral("#A00AA"));
    ASSERT_TRUE(p.has_value());
    EXPECT_NEAR(p->lon, -20 + 0.5 / 12 - 180, 1e-4);
}

struct KeyCase {
    const char* name;
    char16_t key;
    int length;
    std::optional<char16_t> inserted;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

const KeyCase kKeys[] = {
    {"LowerCaseRaised", u'i', 0, u'I'},
    {"UpperCasePasses", u'O', 1, u'O'},
    {"DigitRefusedAtLetterPlace", u'9', 0, std::nullopt},
    {"DigitAtThirdPlace", u'9', 2, u'9'},
    {"LetterRefusedAtDigitPlace", u'w', 3, std::nullopt},
    {"SubsquareLetterRaised", u'm', 5, u'M'},
    {"NoSeventhCharacter", u'A', 6, std::nullopt},
    {"BackspaceAlwaysPasses", kBackspace, 6, kBackspace},
    {"BackspaceAtDigitPlace", kBackspace, 2, kBackspace},
    {"PunctuationRefused", u'-', 0, std::nullopt},
    {"BraceRefused", u'{', 4, std::nullopt},
};

class LocatorKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(LocatorKeys, FilterByLength) {
    const KeyCase& c = GetParam();
    const auto got = LocatorKeyFilter(QChar(c.key), c.length);
    ASSERT_EQ(got.has_value(), c.inserted.has_value());
    if (got) {
        EXPECT_EQ(got->unicode(), *c.inserted);
    }
}

INSTANTIATE_TEST_SUITE_P(Locator, LocatorKeys, testing::ValuesIn(kKeys),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

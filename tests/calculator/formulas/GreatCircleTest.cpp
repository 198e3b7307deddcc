/*
 * Tests distances, beam headings, locators and the map page against published figures and against
 * each other. Two sign conventions meet here: heading arguments and locator positions count East
 * as positive, while map points and references count West as positive, so the same place changes
 * sign between tests. Typed locations go in as degree and minute texts with a side flag, and
 * calculated locations come back in that same form, which lets several tests feed a result
 * straight into the reverse conversion. Refusals are checked for their wording, and places where a
 * heading or distance degenerates have their own cases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "pages/formulas/GreatCircle.h"
#include "pages/formulas/GreatCirclesPages.h"
#include "pages/formulas/QraPage.h"

using namespace dovetone;

namespace {

const QLocale kC = QLocale::c();

// The page's two angle constants each differ from the exact ones by about
// 1.35e-4 of their value; the arc it shows in degrees carries at most their
// sum, and kilometres add the difference of 111.2 km per degree from the
// published figure's own earth radius.
constexpr double kConstantsError = 2.7e-4;

// One published route. The kilometre check is skipped when km is 0, and radiusKm is then not used
// either.
struct PublishedArc {
    const char* name;
    double lat1, lon1, lat2, lon2;  // degrees, East-positive
    double arcDegrees;              // published great-circle arc
    double km;                      // published distance, 0 when given as an angle only
    double radiusKm;                // the sphere the published distance is on
};

void PrintTo(const PublishedArc& c, std::ostream* os) {
    *os << c.name;
}

const PublishedArc kPublished[] = {
    // The haversine example of Rosetta Code: Nashville BNA to Los Angeles LAX,
    // 2887.2599506071106 km on a sphere of 6372.8 km.
    {"NashvilleToLosAngeles", 36.12, -86.67, 33.94, -118.40,
     2887.2599506071106 / 6372.8 * 180 / std::numbers::pi, 2887.2599506071106, 6372.8},
    // Ed Williams' Aviation Formulary: LAX to JFK, 0.623585 radians (2144 nm).
    {"LosAngelesToNewYork", 33 + 57 / 60.0, -(118 + 24 / 60.0), 40 + 38 / 60.0, -(73 + 47 / 60.0),
     0.623585 * 180 / std::numbers::pi, 0, 0},
};

class PublishedDistances : public testing::TestWithParam<PublishedArc> {};

TEST_P(PublishedDistances, AgreeWithinTheErrorOfThePageConstants) {
    const PublishedArc& c = GetParam();
    // The argument order is both latitudes and then the longitude difference, not the order of the
    // struct fields. The difference can be passed without its sign, since the arc is the same
    // eastward and westward.
    const float arc = GreatCircleArc(static_cast<float>(c.lat1), static_cast<float>(c.lat2),
                                     static_cast<float>(std::fabs(c.lon1 - c.lon2)));
    const double degrees = arc * static_cast<double>(kRadiansToDegrees);
    // Comparing the quotient with 1 makes the tolerance a relative one, so it fits short and long
    // routes alike.
    EXPECT_NEAR(degrees / c.arcDegrees, 1.0, kConstantsError);
    if (c.km > 0) {
        // On a sphere of 6372.8 km one degree is 111.226 km. Against the page's 111.2 that is a
        // relative difference of about 2.4e-4, which is added to the tolerance so that a different
        // earth radius does not count as an error.
        const double radiusError =
            std::fabs(kKmPerDegree / (c.radiusKm * std::numbers::pi / 180) - 1);
        EXPECT_NEAR(degrees * kKmPerDegree / c.km, 1.0, kConstantsError + radiusError);
    }
}

INSTANTIATE_TEST_SUITE_P(GreatCircle, PublishedDistances, testing::ValuesIn(kPublished),
                         [](const auto& info) { return std::string(info.param.name); });

// Identical points are the delicate case for float: an arc cosine of a value rounded just above 1
// would be NaN. Several latitudes are tried because the rounding differs from one to the next.
TEST(GreatCircleArc, PointerOnTheReferenceGivesZeroNotNothing) {
    for (float lat : {0.0f, 10.5f, 51.5208f, 69.9f, -33.3f, -70.0f}) {
        const float arc = GreatCircleArc(lat, lat, 0.0f);
        // Finiteness is asserted first so that a NaN is reported as such, with the latitude that
        // caused it.
        ASSERT_TRUE(std::isfinite(arc)) << lat;
        EXPECT_NEAR(arc, 0.0f, 1e-3f) << lat;
    }
}

// The opposite end of the same problem, where the cosine is -1. The longitude difference is given
// in degrees and the arc comes back in radians.
TEST(GreatCircleArc, AntipodesGivePi) {
    const float arc = GreatCircleArc(0.0f, 0.0f, 180.0f);
    ASSERT_TRUE(std::isfinite(arc));
    EXPECT_NEAR(arc, std::numbers::pi, 1e-3);
}

// Groups each side flag with its own degrees and minutes, which reads better in the tests, and
// reorders them for LocationBoxes, which takes the four texts first and then the two flags. False
// means West and North.
LocationBoxes Boxes(const char* lonD, const char* lonM, bool east, const char* latD,
                    const char* latM, bool south) {
    return {QString::fromLatin1(lonD),
            QString::fromLatin1(lonM),
            QString::fromLatin1(latD),
            QString::fromLatin1(latM),
            east,
            south};
}

TEST(GreatCircles2, LondonToNewYork) {
    const auto r = CalculateGreatCircles2(Boxes("0", "7", false, "51", "30", false),
                                          Boxes("74", "0", false, "40", "43", false), kC);
    ASSERT_TRUE(r.has_value());
    // About 5570 km, the published great-circle distance of the two cities.
    EXPECT_EQ(r->Label90,
              QStringLiteral("Distance between locations = 3459.3 miles.  (5570.1 km)"));
    // The first location becomes the map reference, with West positive: 0 degrees 7 minutes West
    // is +0.1167.
    EXPECT_NEAR(r->reference.west, 7 / 60.0, 1e-6);
    EXPECT_NEAR(r->reference.lat, 51.5, 1e-6);
}

// Beam headings against the worked example of Ed Williams' Aviation
// Formulary (LAX 33 57' N 118 24' W to JFK 40 38' N 73 47' W: initial true
// course 1.150035 rad = 65.892 degrees) and the cardinal directions.
TEST(BeamHeading, PublishedCourseAndCardinalDirections) {
    const auto lax = BeamHeading(33 + 57 / 60.0, -(118 + 24 / 60.0), 40 + 38 / 60.0,
                                 -(73 + 47 / 60.0));
    ASSERT_TRUE(lax);
    EXPECT_NEAR(lax->shortPath, 65.892, 0.001);
    EXPECT_NEAR(lax->longPath, 245.892, 0.001);
    struct Case {
        const char* name;
        double lat1, lon1, lat2, lon2, heading;
    };
    // Each case has an exact answer, hence the tolerance of 1e-9. A northward course has to come
    // out as 0; a value just below 360 would fail although it points the same way. The pole case
    // uses an unrelated longitude, because every meridian ends there.
    const Case cases[] = {
        {"EastAlongTheEquator", 0, 0, 0, 90, 90},
        {"WestAlongTheEquator", 0, 10, 0, -80, 270},
        {"NorthAlongAMeridian", 10, 20, 60, 20, 0},
        {"SouthAlongAMeridian", 60, 20, 10, 20, 180},
        {"ToTheNorthPole", -40, 100, 90, 0, 0},
    };
    for (const Case& c : cases) {
        const auto h = BeamHeading(c.lat1, c.lon1, c.lat2, c.lon2);
        ASSERT_TRUE(h) << c.name;
        EXPECT_NEAR(h->shortPath, c.heading, 1e-9) << c.name;
        // The long path is the opposite direction wrapped into 0 to 360: 270 + 180 = 450 becomes
        // 90, and 180 + 180 = 360 becomes 0.
        EXPECT_NEAR(h->longPath, std::fmod(c.heading + 180, 360), 1e-9) << c.name;
    }
}

TEST(BeamHeading, NoneWhereEveryDirectionLeadsThere) {
    EXPECT_FALSE(BeamHeading(51.5, -0.1, 51.5, -0.1));  // the same place
    EXPECT_FALSE(BeamHeading(30, 10, -30, -170));        // antipodes
    EXPECT_FALSE(BeamHeading(90, 0, 10, 10));            // from the pole
    // Rounding comes before wrapping: 359.6 rounds to 360 and is shown as 0.
    EXPECT_EQ(BeamHeadingText({359.6, 179.6}), QStringLiteral("0\u00b0 short path, 180\u00b0 long path"));
}

// London to New York: 288.3 degrees true by the same spherical formula.
TEST(GreatCircles2, GivesTheBeamHeadingFromTheFirstLocation) {
    const auto r = CalculateGreatCircles2(Boxes("0", "7", false, "51", "30", false),
                                          Boxes("74", "0", false, "40", "43", false), kC);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->heading, QStringLiteral("288\u00b0 short path, 108\u00b0 long path"));
    // The same place twice is still a valid calculation with a distance, so the result exists and
    // only the heading shows the no-result text.
    const auto same = CalculateGreatCircles2(Boxes("1", "30", true, "10", "0", true),
                                             Boxes("1", "30", true, "10", "0", true), kC);
    ASSERT_TRUE(same);
    EXPECT_EQ(same->heading, kNoResult);
}

TEST(GreatCircles2, NonsenseIsRefusedWithItsReason) {
    // A valid location to pair with the faulty one, so that the refusal can only come from the box
    // under test. The fault is placed in the first location in some lines and in the second in
    // others, which covers both.
    const LocationBoxes zero = Boxes("0", "0", false, "0", "0", false);
    EXPECT_EQ(CalculateGreatCircles2(Boxes("0", "60", false, "0", "0", false), zero, kC).reason(),
              QStringLiteral("Minutes must be from 0 to under 60"));
    EXPECT_EQ(CalculateGreatCircles2(zero, Boxes("0", "0", false, "0", "-1", false), kC).reason(),
              QStringLiteral("Minutes must be from 0 to under 60"));
    EXPECT_EQ(CalculateGreatCircles2(Boxes("190", "0", false, "0", "0", false), zero, kC).reason(),
              QStringLiteral("Longitude must be at most 180\u00b0"));
    EXPECT_EQ(CalculateGreatCircles2(zero, Boxes("0", "0", false, "91", "0", false), kC).reason(),
              QStringLiteral("Latitude must be at most 90\u00b0"));
    // Just under the limit is accepted, which shows that 60 itself is where the minutes stop.
    EXPECT_TRUE(CalculateGreatCircles2(Boxes("0", "59.9", false, "0", "0", false), zero, kC));
}

TEST(QraPage, FourCharacterLocatorGivesTheSquareCentre) {
    const auto r = LocationOfLocator(QStringLiteral("IO91"), kC);
    ASSERT_TRUE(r);
    EXPECT_DOUBLE_EQ(r->position.lon, -1.0);
    EXPECT_DOUBLE_EQ(r->position.lat, 51.5);
    EXPECT_EQ(r->Label98, QStringLiteral("1.0 degrees, 0.0 minutes  West"));
    EXPECT_EQ(r->Label99, QStringLiteral("51.0 degrees, 30.0 minutes  North"));
    // Five characters are neither of the two valid lengths, so the text is refused and not
    // shortened to the four that would convert.
    EXPECT_EQ(LocationOfLocator(QStringLiteral("IO91W"), kC).reason(),
              QStringLiteral("A locator has 4 or 6 characters: letters, digits, letters"));
}

// A subsquare is 2.5 minutes high, and M, counted from A = 0, starts at 12 x 2.5 = 30 minutes. A
// value exactly on that edge belongs to M, so a tiny rounding error downward would already give L.
TEST(QraPage, TypedEdgeGivesTheSquareAboveIt) {
    // 51 30' N 0 07' W lies on the bottom edge of IO91WM, not in IO91WL.
    EXPECT_EQ(LocatorOfLocation(Boxes("0", "7", false, "51", "30", false), kC),
              QStringLiteral("IO91WM"));
    EXPECT_EQ(LocatorOfLocation(Boxes("0", "60", false, "51", "30", false), kC).reason(),
              QStringLiteral("Minutes must be from 0 to under 60"));
}

TEST(GreatCircles2, SamePlaceIsZero) {
    const auto r = CalculateGreatCircles2(Boxes("1", "30", true, "10", "0", true),
                                          Boxes("1", "30", true, "10", "0", true), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->Label90, QStringLiteral("Distance between locations = 0.0 miles.  (0.0 km)"));
    EXPECT_NEAR(r->reference.west, -1.5, 1e-6);  // East is negative on the map
    EXPECT_NEAR(r->reference.lat, -10.0, 1e-6);
}

TEST(GreatCircles2, LimitsCompareTheSignedValue) {
    const LocationBoxes second = Boxes("0", "0", false, "0", "0", false);
    EXPECT_FALSE(CalculateGreatCircles2(Boxes("190", "0", false, "0", "0", false), second, kC));
    EXPECT_TRUE(CalculateGreatCircles2(Boxes("-190", "0", false, "0", "0", false), second, kC));
    // 90 degrees and 1 minute is over the limit although the degrees alone are not, so the minutes
    // are added before the comparison.
    EXPECT_FALSE(CalculateGreatCircles2(Boxes("0", "0", false, "90", "1", false), second, kC));
    EXPECT_FALSE(CalculateGreatCircles2(second, Boxes("0", "0", false, "91", "0", false), kC));
}

TEST(GreatCircles2, EmptyBoxAbandons) {
    EXPECT_FALSE(CalculateGreatCircles2(Boxes("0", "", false, "0", "0", false),
                                        Boxes("0", "0", false, "0", "0", false), kC));
}

// The centre of IO91WM is 7.5 minutes West and 51 degrees 31.25 minutes North. Labels and boxes
// both show the truncated 7.0 and 31.0, and those still lie inside the subsquare, which spans 5 to
// 10 and 30 to 32.5 minutes.
TEST(QraPage, LocatorToLocationShowsWholeDegreesAndMinutes) {
    const auto r = LocationOfLocator(QStringLiteral("IO91WM"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(r->position.lon, -0.125f);
    EXPECT_NEAR(r->position.lat, 51.5208, 1e-4);
    // Minutes are truncated: 7.5 shows as 7.0.
    EXPECT_EQ(r->Label98, QStringLiteral("0.0 degrees, 7.0 minutes  West"));
    EXPECT_EQ(r->Label99, QStringLiteral("51.0 degrees, 31.0 minutes  North"));
    EXPECT_EQ(r->entered.lonDegrees, QStringLiteral("0.0"));
    EXPECT_EQ(r->entered.lonMinutes, QStringLiteral("7.0"));
    EXPECT_EQ(r->entered.latDegrees, QStringLiteral("51.0"));
    EXPECT_EQ(r->entered.latMinutes, QStringLiteral("31.0"));
    EXPECT_FALSE(r->entered.east);
    EXPECT_FALSE(r->entered.south);
    // The page then writes the locator of the displayed values: the same square.
    EXPECT_EQ(LocatorOfLocation(r->entered, kC), QStringLiteral("IO91WM"));
}

// Covers lower case together with the eastern and southern sides. The centre lies at 151 degrees
// 12.5 minutes East, shown as 12.0, and the answer comes back in capitals.
TEST(QraPage, LowerCaseLocatorConverts) {
    const auto r = LocationOfLocator(QStringLiteral("qf56od"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_TRUE(r->entered.east);
    EXPECT_TRUE(r->entered.south);
    EXPECT_EQ(r->Label98, QStringLiteral("151.0 degrees, 12.0 minutes  East"));
    EXPECT_EQ(LocatorOfLocation(r->entered, kC), QStringLiteral("QF56OD"));
}

TEST(QraPage, ShortLocatorDoesNothing) {
    EXPECT_FALSE(LocationOfLocator(QStringLiteral("IO91W"), kC));
    EXPECT_FALSE(LocationOfLocator(QString(), kC));
}

// Both inputs lie well inside their subsquare, so no edge rule is involved. For the second, 9
// degrees 22.5 minutes is 82.5 minutes past 8 degrees, and 82.5 / 5 = 16.5 gives the letter Q.
TEST(QraPage, LocationToLocator) {
    EXPECT_EQ(LocatorOfLocation(Boxes("0", "7.5", false, "51", "31.2", false), kC),
              QStringLiteral("IO91WM"));
    EXPECT_EQ(LocatorOfLocation(Boxes("9", "22.5", true, "48", "31.25", false), kC),
              QStringLiteral("JN48QM"));
}

// The locator grid covers exactly 180 degrees to each side and 90 to each pole, so a longitude
// beyond it in either direction has no letters.
TEST(QraPage, OutOfRangeOrEmptyAbandons) {
    EXPECT_FALSE(LocatorOfLocation(Boxes("190", "0", false, "0", "0", false), kC));
    EXPECT_FALSE(LocatorOfLocation(Boxes("-190", "0", false, "0", "0", false), kC));
    EXPECT_FALSE(LocatorOfLocation(Boxes("0", "0", false, "90", "30", false), kC));
    EXPECT_FALSE(LocatorOfLocation(Boxes("", "0", false, "0", "0", false), kC));
}

// The texts written into the boxes are read again by the reverse conversion, so both must use the
// same locale. Here the minutes are written with a comma and have to be understood with one.
TEST(QraPage, CommaLocaleRoundTrips) {
    const QLocale german(QLocale::German, QLocale::Germany);
    const auto r = LocationOfLocator(QStringLiteral("IO91WM"), german);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(r->entered.lonMinutes, QStringLiteral("7,0"));
    EXPECT_EQ(LocatorOfLocation(r->entered, german), QStringLiteral("IO91WM"));
}

// A map point holds the longitude with West positive, then the latitude. The hundredth is
// subtracted from the signed value: 1.5 becomes 1.49 and gives 29.4 minutes, while -2.5 becomes
// -2.51 and gives 30.6. The reference labels are made from the unshifted values.
TEST(MapPage, ClickSplitsDegreesAndMinutes) {
    const MapClick west = ClickOnMap({1.5f, 51.25f}, kC);
    EXPECT_EQ(west.reference.Label72, QStringLiteral("1.5 W"));
    EXPECT_EQ(west.reference.Label74, QStringLiteral("51.3 N"));
    EXPECT_EQ(west.split.lonDegrees, QStringLiteral("1.0"));
    EXPECT_EQ(west.split.lonMinutes, QStringLiteral("29.4"));  // |v - 0.01|, as the page takes it
    EXPECT_EQ(west.split.latDegrees, QStringLiteral("51.0"));
    EXPECT_EQ(west.split.latMinutes, QStringLiteral("14.4"));
    EXPECT_FALSE(west.split.east);
    EXPECT_FALSE(west.split.south);

    const MapClick east = ClickOnMap({-2.5f, -10.5f}, kC);
    EXPECT_EQ(east.reference.Label72, QStringLiteral("2.5 E"));
    EXPECT_EQ(east.reference.Label74, QStringLiteral("10.5 S"));
    EXPECT_EQ(east.split.lonDegrees, QStringLiteral("2.0"));
    EXPECT_EQ(east.split.lonMinutes, QStringLiteral("30.6"));
    EXPECT_TRUE(east.split.east);
    EXPECT_TRUE(east.split.south);
}

// A click takes the locator the pointer readout shows at the same pixel, not
// one of the rounded degrees and minutes the boxes receive.
TEST(MapPage, ClickGivesTheLocatorOfThePointerReadout) {
    // The default view supplies both the map size and the projection. The steps of 7 and 5 pixels
    // sample the whole map without testing every pixel.
    const MapView view;
    for (int x = 0; x < view.width; x += 7)
        for (int y = 0; y < view.height; y += 5) {
            const MapPoint p = PointerPosition(x, y, view);
            // The readout puts spaces in front of the locator for its place on the page, and they
            // are removed before comparing.
            const QString shown = ReadPointer(p, {}, false, kC).Label105.trimmed();
            // Fatal, so that one systematic difference stops at the first pixel and does not print
            // thousands of failures.
            ASSERT_EQ(ClickOnMap(p, kC).locator, shown) << x << "," << y;
        }
}

// The flag, not the point itself, tells whether a reference has been set: the first call passes
// London too and still gets no heading. Once it is set, the text matches the one the typed
// locations give for the same two cities.
TEST(MapPage, HeadingFromTheReferenceOnceSet) {
    const MapPoint london{7 / 60.0f, 51.5f};
    const MapPoint newYork{74.0f, 40 + 43 / 60.0f};
    EXPECT_FALSE(ReadPointer(newYork, london, false, kC).heading);
    EXPECT_EQ(ReadPointer(newYork, london, true, kC).heading,
              QStringLiteral("288\u00b0 short path, 108\u00b0 long path"));
    EXPECT_EQ(ReadPointer(london, london, true, kC).heading, kNoResult);
}

TEST(MapPage, HairFromZeroBecomesZero) {
    const ReferenceLabels r = SetReference({-0.0005f, 0.0005f}, kC);
    // Exact comparison is intended: the stored reference must be zero itself, not merely close to
    // it.
    EXPECT_EQ(r.reference.west, 0.0f);
    EXPECT_EQ(r.reference.lat, 0.0f);
    EXPECT_EQ(r.Label72, QStringLiteral("0.0 E"));  // the side is chosen before zeroing
    EXPECT_EQ(r.Label74, QStringLiteral("0.0 N"));
}

// Longitude is shown with three decimals and latitude with two, padded to a fixed width. The
// distance label has no value until a reference is set, and then reads zero on the reference
// itself instead of vanishing.
TEST(MapPage, PointerReadouts) {
    const PointerReadouts none = ReadPointer({-2.1f, 48.1f}, {}, false, kC);
    EXPECT_EQ(none.debug, QStringLiteral("  2.100 E    48.10 N"));
    EXPECT_EQ(none.Label105, QStringLiteral("   JN18BC"));
    EXPECT_FALSE(none.Label76.has_value());

    const PointerReadouts same = ReadPointer({-2.1f, 48.1f}, {-2.1f, 48.1f}, true, kC);
    EXPECT_EQ(same.Label76, QStringLiteral("0.0 miles.  (0.0 km)"));

    const PointerReadouts west = ReadPointer({2.1f, -48.1f}, {}, false, kC);
    EXPECT_EQ(west.debug, QStringLiteral("  2.100 W    48.10 S"));
    EXPECT_TRUE(west.Label105.startsWith(QStringLiteral("   I")));
}

// Builds one sentence text from the pointer readout and the reference, each of which may be
// absent. The padding spaces of the readouts must not survive in it.
TEST(MapPage, SpokenTextTellsPointerAndReference) {
    const MapPoint london{7 / 60.0f, 51.5f};
    const MapPoint newYork{74.0f, 40 + 43 / 60.0f};
    EXPECT_EQ(MapSpokenText(std::nullopt, std::nullopt),
              QStringLiteral("Pointer not over the map. "
                             "No reference point: a click on the map sets it."));
    EXPECT_EQ(MapSpokenText(ReadPointer({-2.1f, 48.1f}, {}, false, kC), std::nullopt),
              QStringLiteral("Pointer at 2.100 E 48.10 N, locator JN18BC. "
                             "No reference point: a click on the map sets it."));
    // Newark's latitude of 40.7167 is read as 40.71, so the digits are cut and not rounded. Only
    // the start of the locator is checked, because 74 degrees West lies right on a square edge.
    const QString both = MapSpokenText(ReadPointer(newYork, london, true, kC), SetReference(london, kC));
    EXPECT_TRUE(both.startsWith(QStringLiteral("Pointer at 74.00 W 40.71 N, locator FN30")));
    EXPECT_TRUE(both.contains(QStringLiteral("Reference point 0.1 W 51.5 N. Distance ")));
    EXPECT_TRUE(both.endsWith(QStringLiteral(
        "Beam heading 288\u00b0 short path, 108\u00b0 long path.")));
    // The distance label brings its own full stop, so joining the parts must not produce two in a
    // row.
    EXPECT_FALSE(both.contains(QStringLiteral("..")));
}

TEST(QraPage, LocatorCopiedToTheMap) {
    const auto r = LocationOfLocator(QStringLiteral("IO91WM"), kC);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(MarkerLabelText(QStringLiteral("IO91WM")), QStringLiteral(" IO91WM "));
    // The locator position counts East as positive, so -0.125 arrives on the map as a reference of
    // +0.125 and reads 0.1 W. With the flag set, the copy also carries a new scroll position that
    // brings the marker into view.
    const MapCopy copy = CopyToMap(r->position, MapView{}, 60, {250, 0}, true, kC);
    EXPECT_EQ(copy.marker.left, 591);
    EXPECT_EQ(copy.marker.top, 71);
    ASSERT_TRUE(copy.scroll.has_value());
    EXPECT_EQ(copy.scroll->x, 348);
    EXPECT_EQ(copy.scroll->y, 38);
    EXPECT_EQ(copy.label.left, 543);
    EXPECT_EQ(copy.label.top, 59);
    EXPECT_EQ(copy.reference.Label72, QStringLiteral("0.1 W"));
    EXPECT_EQ(copy.reference.Label74, QStringLiteral("51.5 N"));
    EXPECT_FLOAT_EQ(copy.reference.reference.west, 0.125f);
}

// The same place with the flag off: no scroll position is returned, and the label is placed for
// the view that was passed in. It therefore lands elsewhere than in the test above.
TEST(QraPage, MapCopyWithoutScrollKeepsTheLabelInTheCurrentView) {
    const MapCopy copy = CopyToMap({-0.125f, 51.5208f}, MapView{}, 60, {560, 70}, false, kC);
    EXPECT_FALSE(copy.scroll.has_value());
    EXPECT_EQ(copy.label.left, 603);
    EXPECT_EQ(copy.label.top, 83);
}

}  // namespace

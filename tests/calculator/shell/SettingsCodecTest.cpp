/*
 * Checks how settings travel between INI text and the settings struct, in both directions,
 * together with the colour texts they contain. Reading falls back to a default where a value is
 * missing or unusable; writing takes the old text as well as the new settings, so that foreign
 * lines and unsaved locations survive. Tables run the same check over many spellings of flags and
 * colours. The last table works on raw bytes rather than decoded text, because encoding and line
 * ends must also survive a save.
 */
#include <gtest/gtest.h>

#include "shell/ColourText.h"
#include "shell/IniText.h"
#include "shell/SettingsCodec.h"

using namespace dovetone;

namespace {

TEST(ReadSettings, NoFileGivesTheDefaults) {
    // A null string stands for a settings file that does not exist.
    const SettingsRead r = ReadSettings(QString());
    EXPECT_FALSE(r.settings.Save);
    EXPECT_FALSE(r.settings.Tabs);
    EXPECT_EQ(r.settings.Memo, kClGreen);
    EXPECT_EQ(r.settings.LongAD, QString());
    EXPECT_EQ(r.settings.Loc, QString());
    EXPECT_EQ(r.settings.LogA, 0);
    // A missing Memo key is not an unreadable one, so there is nothing to report and green is
    // simply the default.
    EXPECT_FALSE(r.memoUnreadable.has_value());
}

TEST(ReadSettings, EveryKey) {
    const SettingsRead r = ReadSettings(QStringLiteral(
        "[Data]\r\nSave=1\r\nTabs=0x10\r\nMemo=clNavy\r\nLoc=IO91WM\r\nLongAD=0.0\r\nLongAM=7.0\r\n"
        "LatAD=51.0\r\nLatAM=31.0\r\nLogA=1\r\nLagA=0\r\n"));
    EXPECT_TRUE(r.settings.Save);
    EXPECT_TRUE(r.settings.Tabs);  // any non-zero number, hexadecimal here
    // Colours keep blue in the high byte and red in the low one: navy is half-strength blue, hence
    // 0x800000 and not 0x000080.
    EXPECT_EQ(r.settings.Memo, 0x800000u);
    EXPECT_EQ(r.settings.Loc, QStringLiteral("IO91WM"));
    EXPECT_EQ(r.settings.LongAD, QStringLiteral("0.0"));
    EXPECT_EQ(r.settings.LongAM, QStringLiteral("7.0"));
    EXPECT_EQ(r.settings.LatAD, QStringLiteral("51.0"));
    EXPECT_EQ(r.settings.LatAM, QStringLiteral("31.0"));
    EXPECT_EQ(r.settings.LogA, 1);
    EXPECT_EQ(r.settings.LagA, 0);
}

struct IntegerCase {
    const char* name;
    const char* text;
    bool expected;  // the "Save" flag read from it
};

// GoogleTest finds PrintTo by argument lookup and uses it in its output; without it the struct
// would be dumped as raw bytes.
void PrintTo(const IntegerCase& c, std::ostream* os) {
    *os << c.name;
}

// A text that is no number gives the default, which for Save is false, the same result as a zero.
// "0X1f" is 31 and so true, "0x" has no digits after its prefix, and 99999999999 does not fit in
// 32 bits, so both of these end as false.
const IntegerCase kFlags[] = {
    {"One", "1", true},        {"Zero", "0", false},          {"AnyNonZero", "-1", true},
    {"HexZero", "0x0", false}, {"HexNonZero", "0X1f", true},  {"Unreadable", "yes", false},
    {"Empty", "", false},      {"BlanksAround", " 1 ", true}, {"TooLarge", "99999999999", false},
    {"HalfHex", "0x", false},
};

class FlagTable : public testing::TestWithParam<IntegerCase> {};

TEST_P(FlagTable, NumberOrDefault) {
    const IntegerCase& c = GetParam();
    // The line ends here are bare line feeds, while EveryKey uses carriage return and line feed:
    // reading accepts both.
    const SettingsRead r =
        ReadSettings(QStringLiteral("[Data]\nSave=") + QString::fromLatin1(c.text) + u'\n');
    EXPECT_EQ(r.settings.Save, c.expected);
}

// The name becomes part of the test's name, so it must be unique in the table and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Settings, FlagTable, testing::ValuesIn(kFlags),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadSettings, SectionAndKeysIgnoreCase) {
    // The first section carries the opposite Save value, so a reader that took the first Save it
    // met would fail. Case is ignored in section and key names, while the locator is expected
    // exactly as written.
    const SettingsRead r =
        ReadSettings(QStringLiteral("[other]\nSave=0\n[data]\nsAvE=1\nloc=JN48QM\n"));
    EXPECT_TRUE(r.settings.Save);
    EXPECT_EQ(r.settings.Loc, QStringLiteral("JN48QM"));
}

TEST(ReadSettings, KeysOfOtherSectionsDoNotCount) {
    const SettingsRead r = ReadSettings(QStringLiteral("[Other]\nSave=1\n[Data]\nTabs=1\n"));
    EXPECT_FALSE(r.settings.Save);
    EXPECT_TRUE(r.settings.Tabs);
}

TEST(ReadSettings, QuotesAndBlanksAroundTextValuesAreDropped) {
    // There are blanks on both sides of the equals sign and one after the closing quote; none of
    // them may reach the value.
    const SettingsRead r = ReadSettings(QStringLiteral("[Data]\nLoc = \"IO91WM\" \n"));
    EXPECT_EQ(r.settings.Loc, QStringLiteral("IO91WM"));
}

TEST(ReadSettings, UnreadableMemoIsReported) {
    const SettingsRead r = ReadSettings(QStringLiteral("[Data]\nMemo=clPlaid\nTabs=1\n"));
    // ASSERT ends the test here if nothing was reported, since the next line dereferences the
    // optional.
    ASSERT_TRUE(r.memoUnreadable.has_value());
    EXPECT_EQ(*r.memoUnreadable, QStringLiteral("clPlaid"));
    // The refused text is handed back for a message, while the setting itself stays usable with
    // its default colour.
    EXPECT_EQ(r.settings.Memo, kClGreen);
}

// One row checks both directions: "text" must read as "colour", and "colour" must be written as
// "written". The two texts differ where several spellings mean the same colour.
struct ColourCase {
    const char* name;
    const char* text;
    Colour colour;
    const char* written;
};

void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

// Writing prefers a name to a number. "$00008000" reads as 0x008000, which has a name and comes
// back as clGreen; decimal 65280 is 0x00FF00 and comes back as clLime. A colour without a name,
// such as 0x123456, is written as a dollar sign and eight hexadecimal digits. The system colours
// have the top bit set, so the value needs all 32 bits, unsigned.
const ColourCase kColours[] = {
    {"Green", "clGreen", 0x008000, "clGreen"},
    {"Black", "clBlack", 0x000000, "clBlack"},
    {"Red", "clRed", 0x0000FF, "clRed"},
    {"Aqua", "clAqua", 0xFFFF00, "clAqua"},
    {"White", "clWhite", 0xFFFFFF, "clWhite"},
    {"NameInAnyCase", "CLFUCHSIA", 0xFF00FF, "clFuchsia"},
    {"SystemWindowText", "clWindowText", 0x80000008, "clWindowText"},
    {"SystemButtonFace", "clBtnFace", 0x8000000F, "clBtnFace"},
    {"DollarHex", "$00123456", 0x123456, "$00123456"},
    {"DollarHexOfNamedColour", "$00008000", 0x008000, "clGreen"},
    {"ZeroXHex", "0x00FF8000", 0xFF8000, "$00FF8000"},
    {"Decimal", "65280", 0x00FF00, "clLime"},
};

class ColourTable : public testing::TestWithParam<ColourCase> {};

TEST_P(ColourTable, ReadAndWritten) {
    const ColourCase& c = GetParam();
    EXPECT_EQ(ColourFromText(QString::fromLatin1(c.text)), c.colour);
    EXPECT_EQ(ColourToText(c.colour), QString::fromLatin1(c.written));
}

INSTANTIATE_TEST_SUITE_P(Colours, ColourTable, testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ColourFromText, RefusesOtherTexts) {
    // Refused are a name without its "cl", a bare prefix, a letter that is no hexadecimal digit,
    // and nine digits, which exceed 32 bits. The text is streamed into the failure message because
    // the loop shares one expectation.
    for (const char* text : {"", "green", "$", "$0012345G", "$123456789", "0x", "cl"})
        EXPECT_FALSE(ColourFromText(QString::fromLatin1(text)).has_value()) << text;
}

TEST(WriteSettings, WithoutSaveOnlyThreeKeysAndOldLocationsStay) {
    const QString old = QStringLiteral("[Data]\r\nSave=1\r\nLoc=IO91WM\r\nLongAD=12\r\nLogA=1\r\n");
    CalculatorSettings s;
    s.Loc = QStringLiteral("JN48QM");  // not written while Save is off
    // Save is off in the new settings, so its line changes from 1 to 0 in place and the old Loc,
    // LongAD and LogA lines are left alone. Tabs and Memo were absent from the old text and are
    // added at the end of the section.
    const QString text = WriteSettings(old, s);
    EXPECT_EQ(text, QStringLiteral("[Data]\r\nSave=0\r\nLoc=IO91WM\r\nLongAD=12\r\nLogA=1\r\n"
                                   "Tabs=0\r\nMemo=clGreen\r\n"));
}

TEST(WriteSettings, NewFileWithSaveHasEveryKeyInOrder) {
    CalculatorSettings s;
    s.Save = true;
    s.Tabs = true;
    s.Memo = 0x123456;
    s.Loc = QStringLiteral("IO91WM");
    s.LongAD = QStringLiteral("0.0");
    s.LongAM = QStringLiteral("7.0");
    s.LatAD = QStringLiteral("51.0");
    s.LatAM = QStringLiteral("31.0");
    s.LogA = 0;
    s.LagA = 1;
    // With no old text to follow, the section heading and the order of the keys come from the
    // writer. Flags and hemisphere values are written as 0 or 1, and the location texts go out
    // unchanged, so "0.0" does not become "0".
    EXPECT_EQ(WriteSettings(QString(), s),
              QStringLiteral("[Data]\r\nSave=1\r\nTabs=1\r\nMemo=$00123456\r\nLoc=IO91WM\r\n"
                             "LongAD=0.0\r\nLongAM=7.0\r\nLatAD=51.0\r\nLatAM=31.0\r\nLogA=0\r\n"
                             "LagA=1\r\n"));
}

TEST(WriteSettings, RoundTrips) {
    CalculatorSettings s;
    s.Save = true;
    // A system colour is used because its top bit would be lost or turned negative by a signed
    // conversion on the way.
    s.Memo = 0x80000008;
    s.Loc = QStringLiteral("QF56OD");
    s.LatAM = QStringLiteral("-3.5");
    s.LogA = 1;
    const SettingsRead back = ReadSettings(WriteSettings(QString(), s));
    EXPECT_TRUE(back.settings.Save);
    EXPECT_EQ(back.settings.Memo, 0x80000008u);
    EXPECT_EQ(back.settings.Loc, QStringLiteral("QF56OD"));
    EXPECT_EQ(back.settings.LatAM, QStringLiteral("-3.5"));
    EXPECT_EQ(back.settings.LogA, 1);
    EXPECT_FALSE(back.memoUnreadable.has_value());
}

TEST(WriteSettings, OtherSectionsAndCommentsStay) {
    const QString old =
        QStringLiteral("; kept\n[Window]\nLeft=3\n\n[Data]\nTabs=1\n\n[Tail]\nX=y\n");
    const QString text = WriteSettings(old, CalculatorSettings{});
    // Two rules meet here. Missing keys go after the last key of [Data] but before the blank line
    // that separates it from [Tail], and the text form ends its lines with carriage return and
    // line feed even though the old text had bare line feeds. The byte form, tested further down,
    // keeps the old line ends instead.
    EXPECT_EQ(text,
              QStringLiteral("; kept\r\n[Window]\r\nLeft=3\r\n\r\n[Data]\r\nTabs=0\r\nSave=0\r\n"
                             "Memo=clGreen\r\n\r\n[Tail]\r\nX=y\r\n"));
}

TEST(WriteSettings, ValueCannotAddLines) {
    CalculatorSettings s;
    s.Save = true;
    // If these line breaks were written as they are, reading back would find a second Tabs line
    // set to 1.
    s.Loc = QStringLiteral("IO\r\n[Data]\r\nTabs=1");
    const SettingsRead back = ReadSettings(WriteSettings(QString(), s));
    EXPECT_FALSE(back.settings.Tabs);
    // Carriage return and line feed each become one blank, so every break leaves two blanks in the
    // locator and the rest of the text stays on the same line.
    EXPECT_EQ(back.settings.Loc, QStringLiteral("IO  [Data]  Tabs=1"));
}

TEST(IniText, MissingKeyAndSection) {
    const IniText ini(QStringLiteral("[Data]\nA=1\n"));
    EXPECT_EQ(ini.value(QStringLiteral("Data"), QStringLiteral("A")), QStringLiteral("1"));
    // An absent key gives an empty optional and not an empty string, which lets a caller tell "not
    // there" from "there but blank".
    EXPECT_FALSE(ini.value(QStringLiteral("Data"), QStringLiteral("B")).has_value());
    EXPECT_FALSE(ini.value(QStringLiteral("Other"), QStringLiteral("A")).has_value());
}

}  // namespace

// The file's own bytes survive a save: only the lines that change are written
// anew, in the file's encoding and with its line ends.
struct BytesCase {
    const char* name;
    // Held as QByteArray so that no decoding takes place before the function under test sees the
    // bytes.
    QByteArray old;
    QByteArray expected;
};

void PrintTo(const BytesCase& c, std::ostream* os) { *os << c.name; }

// In the first row \xE9, \xFB and \x80 are not valid UTF-8 here, so re-encoding the comment as
// UTF-8 would change it. Added keys follow the last line of the section, even if that is a
// comment, and an unfinished last line gets its end before anything is appended. A line whose
// value already matches keeps its blanks and quotes. When adding rows, note that a \x escape
// swallows all hexadecimal digits that follow it.
const BytesCase kBytesCases[] = {
    {"Windows1252CommentStays", "; caf\xE9 co\xFBte 5\x80\r\n[Data]\r\nSave=1\r\n",
     "; caf\xE9 co\xFBte 5\x80\r\n[Data]\r\nSave=0\r\nTabs=0\r\nMemo=clGreen\r\n"},
    {"ByteOrderMarkStays", "\xEF\xBB\xBF; \xE2\x82\xAC\r\n[Data]\r\nSave=0\r\n",
     "\xEF\xBB\xBF; \xE2\x82\xAC\r\n[Data]\r\nSave=0\r\nTabs=0\r\nMemo=clGreen\r\n"},
    {"LineFeedFileStaysSo", "[Data]\nSave=1\n; note\n",
     "[Data]\nSave=0\n; note\nTabs=0\nMemo=clGreen\n"},
    {"SameValuesKeepTheirSpelling", "[Data]\r\nSave = 0\r\nTabs=\"0\"\r\nMemo= clGreen\r\n",
     "[Data]\r\nSave = 0\r\nTabs=\"0\"\r\nMemo= clGreen\r\n"},
    {"LastLineWithoutEnd", "[Data]\r\nSave=0", "[Data]\r\nSave=0\r\nTabs=0\r\nMemo=clGreen\r\n"},
    {"NewFile", "", "[Data]\r\nSave=0\r\nTabs=0\r\nMemo=clGreen\r\n"},
};

class SettingsBytes : public testing::TestWithParam<BytesCase> {};

TEST_P(SettingsBytes, UnchangedLinesStayByteForByte) {
    const BytesCase& c = GetParam();
    // Default settings have Save off, so the rows expect just Save, Tabs and Memo to be written or
    // updated.
    const QByteArray written = WriteSettingsBytes(c.old, CalculatorSettings{});
    EXPECT_EQ(written.toStdString(), c.expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Settings, SettingsBytes, testing::ValuesIn(kBytesCases),
                         [](const auto& info) { return std::string(info.param.name); });

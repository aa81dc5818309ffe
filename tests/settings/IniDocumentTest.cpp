/*
 * Parses settings text into an IniDocument, changes values in it and compares the whole resulting
 * text, so that any line disturbed by an edit shows up. Lookups have to ignore case, and respect
 * sections and comments. Edits have to leave other lines byte for byte as they were, including
 * lines that make no sense. Values also go through a full cycle of SetValue, Text, Parse and Value
 * to show that quoting loses nothing.
 */
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

namespace glimmer {
namespace {

// Uneven spaces, both comment signs, an unfamiliar key and a blank line between sections are here
// on purpose: a writer that rebuilt the text from its parsed values would lose or change them.
constexpr const char* kHandEdited =
    "; my screen saver settings\n"
    "\n"
    "[Settings]\n"
    "  Sound   =   1   \n"
    "# keep the fish slow\n"
    "TunePC=6\n"
    "MyOwnKey = kept\n"
    "\n"
    "[Fish]\n"
    "Fishfrq5=34\n";

TEST(IniDocument, AChangeTouchesOneLineAndKeepsWhatAPersonWrote) {
    IniDocument document = IniDocument::Parse(kHandEdited);
    document.SetValue("Settings", "TunePC", "12");
    EXPECT_EQ(document.Text(),
              "; my screen saver settings\n"
              "\n"
              "[Settings]\n"
              "  Sound   =   1   \n"
              "# keep the fish slow\n"
              "TunePC=12\n"
              "MyOwnKey = kept\n"
              "\n"
              "[Fish]\n"
              "Fishfrq5=34\n");
}

TEST(IniDocument, NamesAreComparedWithoutCaseAndKeepTheirFirstSpelling) {
    IniDocument document = IniDocument::Parse(kHandEdited);
    EXPECT_EQ(document.Value("settings", "SOUND"), "1");
    EXPECT_EQ(document.Value("Fish", "FishFrq5"), "34");
    document.SetValue("FISH", "FISHFRQ5", "40");
    // The new value goes on the existing line under its first spelling; the spelling used by the
    // caller must not appear in the text.
    EXPECT_NE(document.Text().find("Fishfrq5=40\n"), std::string::npos);
    EXPECT_EQ(document.Text().find("FISHFRQ5"), std::string::npos);
}

TEST(IniDocument, NewKeysJoinTheEndOfTheirSectionAndNewSectionsTheEndOfTheFile) {
    IniDocument document = IniDocument::Parse(kHandEdited);
    // Volume has to land after MyOwnKey but before the blank line, so the gap in front of [Fish]
    // survives. The new section gets a blank line of its own before it.
    document.SetValue("Settings", "Volume", "-769");
    document.SetValue("Artifact", "TuneSS", "True");
    EXPECT_EQ(document.Text(),
              "; my screen saver settings\n"
              "\n"
              "[Settings]\n"
              "  Sound   =   1   \n"
              "# keep the fish slow\n"
              "TunePC=6\n"
              "MyOwnKey = kept\n"
              "Volume=-769\n"
              "\n"
              "[Fish]\n"
              "Fishfrq5=34\n"
              "\n"
              "[Artifact]\n"
              "TuneSS=True\n");
}

TEST(IniDocument, KeysOutsideTheirSectionOrInCommentsAreNotTheKey) {
    // Three decoys surround an empty [Settings]: a key before any section, one in a comment, and
    // one that belongs to [Fish].
    const IniDocument document = IniDocument::Parse("Sound=0\n[Settings]\n;Sound=0\n[Fish]\nSound=0\n");
    EXPECT_EQ(document.Value("Settings", "Sound"), std::nullopt);
}

TEST(IniDocument, AnyTextSurvivesAWriteAndARead) {
    // Written bare, some of these would change on reading: outer spaces would be trimmed and a
    // line break would end the value early.
    const char* values[] = {"Message Goes Here", "",           "  leading and trailing  ",
                            "\"quoted\"",        "two\nlines", "back\\slash \"and\" quotes",
                            "a = b ; c",         "Grüße 🐟"};
    for (const char* value : values) {
        IniDocument document;
        document.SetValue("Settings", "Message", value);
        EXPECT_EQ(IniDocument::Parse(document.Text()).Value("Settings", "Message"), value) << value;
    }
}

TEST(IniDocument, GarbageLinesAreIgnoredByReadersAndKeptByWriters) {
    const std::string garbage = "\x01\x02[[[\n=novalue\n\xff\xfe\n[Settings]\nSound=1\n";
    IniDocument document = IniDocument::Parse(garbage);
    EXPECT_EQ(document.Value("Settings", "Sound"), "1");
    document.SetValue("Settings", "Sound", "0");
    // The text ends in "1\n", so cutting two characters and adding "0\n" gives the same bytes with
    // just the value changed.
    EXPECT_EQ(document.Text(), garbage.substr(0, garbage.size() - 2) + "0\n");
}

TEST(IniDocument, AByteOrderMarkIsSkippedOnReadingAndKeptOnWriting) {
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"before the first section", "\xEF\xBB\xBF[Settings]\nSetReg=2\n"},
        {"before a comment", "\xEF\xBB\xBF; mine\n[Settings]\nSetReg=2\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        IniDocument document = IniDocument::Parse(c.text);
        EXPECT_EQ(document.Value("Settings", "SetReg"), "2");
        document.SetValue("Settings", "Sound", "0");
        // If the mark hid the header in the first case, SetValue would add a second [Settings]. As
        // it is the last section, the new key simply follows the original text.
        EXPECT_EQ(document.Text(), std::string(c.text) + "Sound=0\n") << "one [Settings], the mark still first";
    }
    // A mark anywhere else is text like any other.
    EXPECT_EQ(IniDocument::Parse("[Settings]\n\xEF\xBB\xBFSetReg=2\n").Value("Settings", "SetReg"), std::nullopt);
}

}  // namespace
}  // namespace glimmer

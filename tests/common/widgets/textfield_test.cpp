#include "common/widgets/textfield.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/cp850.h"
#include "host/env.h"
#include "host/text_limits.h"

namespace kuvo {
namespace {

// Every character 7 pixels wide (the fonts of the host have fixed metrics).
int Seven(const char* text, int length) {
  int n = 0;
  for (int i = 0; i < length; ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++n;
  return 7 * n;
}

// An editor over a buffer of the given capacity.
struct Field {
  std::unique_ptr<char[]> buffer;
  MultiLine_Editor ed;
  int wrap = 70;  // ten characters a line

  Field(const char* text, int capacity) {
    buffer.reset(Create_Text_Buffer(text, capacity));
    ed.text = buffer.get();
    ed.capacity = capacity;
    ed.length = static_cast<int>(std::strlen(buffer.get()));
    ed.visible_lines = 3;
    MultiLine_Lines(ed, wrap, Seven);
  }
  std::string Text() const { return buffer.get(); }
  bool Key(int k) { return MultiLine_Key(ed, k, wrap, Seven); }
};

TEST(TextBuffer, HoldsTheTextOrALineFeed) {
  std::unique_ptr<char[]> empty(Create_Text_Buffer(nullptr, 20));
  EXPECT_STREQ(empty.get(), "\n");
  std::unique_ptr<char[]> cut(Create_Text_Buffer("abcdef\n", 4));
  EXPECT_STREQ(cut.get(), "abcd");
  // The capacity counts characters: "aä" are two, whatever their bytes.
  std::unique_ptr<char[]> utf(Create_Text_Buffer("a\xC3\xA4\n", 2));
  EXPECT_STREQ(utf.get(), "a\xC3\xA4");
}

TEST(LineBreaker, WrapsAtBlanksOrCutsLongWords) {
  struct Case {
    const char* text;
    int start;
    int length;
  } cases[] = {
      {"", 0, 0},                             // end of the text
      {"\nabc\n", 0, 1},                      // an empty line
      {"abc\ndef\n", 0, 4},                   // the line feed belongs to the line
      {"abcdefghijklmnop\n", 0, 10},          // 16 letters, 10 fit: cut at the width
      {"abc defgh ijklm\n", 0, 10},           // "abc defgh " fits with its blank
      {"abc defghijk lm\n", 0, 4},            // breaks after the last blank that fits
      {"abcdefghij klm\n", 0, 11},            // a blank at the break point closes the line
  };
  for (const Case& c : cases)
    EXPECT_EQ(MultiLine_Break(c.text, c.start, 70, Seven), c.length) << '"' << c.text << '"';
}

TEST(LineBreaker, LineTableEndsWithTheEndOfTheText) {
  Field f("abc defghijk lm\nx\n", 100);
  // Lines "abc ", "defghijk ", "lm\n", "x\n", then the end entry.
  ASSERT_EQ(f.ed.line_count, 5);
  EXPECT_EQ(f.ed.line_table[0], 0);
  EXPECT_EQ(f.ed.line_table[1], 4);
  EXPECT_EQ(f.ed.line_table[2], 13);
  EXPECT_EQ(f.ed.line_table[3], 16);
  EXPECT_EQ(f.ed.line_table[4], 18);
}

TEST(MultiLineEdit, CapacityCountsCharactersAndIsNeverExceeded) {
  Field f("123456789\n", 10);
  f.ed.cursor = 9;
  f.Key('x');
  EXPECT_EQ(f.Text(), "123456789\n");
  EXPECT_NE(f.ed.refusal.find("höchstens 10 Zeichen"), std::string::npos) << f.ed.refusal;
  f.ed.refusal.clear();
  f.Key(8);  // Backspace frees one character
  f.Key('x');
  EXPECT_EQ(f.Text(), "12345678x\n");
  EXPECT_EQ(f.ed.refusal, "");
  // An umlaut is one character like any other: the last one left takes it.
  Field g("12345678\n", 10);
  g.ed.cursor = 8;
  g.Key(0xE4);  // ä
  EXPECT_EQ(g.Text(), "12345678\xC3\xA4\n");
  g.Key('z');
  EXPECT_EQ(g.Text(), "12345678\xC3\xA4\n");
  // Ten umlauts in a field of ten: all of them (20 bytes and the line feed
  // fit the buffer of Text_Field_Bytes(11)).
  Field h("\n", 11);
  h.ed.cursor = 0;
  for (int i = 0; i < 10; ++i) h.Key(0xDF);  // ß
  EXPECT_EQ(Text_Characters(h.Text()), 11);
  EXPECT_EQ(h.ed.refusal, "");
}

TEST(MultiLineEdit, ACharacterTheFilesCannotKeepIsRefused) {
  Field f("ab\n", 20);
  f.ed.cursor = 2;
  EXPECT_FALSE(Text_Edit_Insert_Key(f.ed, 0x20AC));  // €: not in code page 850
  EXPECT_EQ(f.Text(), "ab\n");
  EXPECT_NE(f.ed.refusal.find("»€«"), std::string::npos) << f.ed.refusal;
  EXPECT_TRUE(Text_Edit_Insert_Key(f.ed, 0xB5));  // µ: in the code page
  EXPECT_EQ(f.Text(), "ab\xC2\xB5\n");
  // σ is no character of the code page, but the fonts draw it for the byte
  // 0xCC ("╠"): the text keeps that byte's character.
  EXPECT_TRUE(Text_Edit_Insert_Key(f.ed, 0x03C3));
  EXPECT_EQ(f.Text(), "ab\xC2\xB5\xE2\x95\xA0\n");
}

// A comment of an older file may hold the markup sign "╬", which is no
// longer taken when typed: the characters typed are checked, not the
// whole text, so the comment can still be edited (and the sign deleted).
TEST(MultiLineEdit, AnOlderCommentWithTheMarkupSignCanStillBeEdited) {
  Field f("a\xE2\x95\xAC" "b\n", 20);  // "a╬b"
  f.ed.cursor = 0;
  EXPECT_TRUE(Text_Edit_Insert_Key(f.ed, 'x'));
  EXPECT_EQ(f.Text(), "xa\xE2\x95\xAC" "b\n");
  EXPECT_EQ(f.ed.refusal, "");
  EXPECT_FALSE(Text_Edit_Insert_Key(f.ed, 0x256C));
  EXPECT_EQ(f.Text(), "xa\xE2\x95\xAC" "b\n");
  EXPECT_NE(f.ed.refusal.find("»╬«"), std::string::npos) << f.ed.refusal;
}

// Typed keys, as the keyboard hands them over (Unicode code points; 256 to
// 511 are the cursor and function keys): a character the files cannot keep
// is refused with the message of the one-line fields, never dropped
// without a word; one they keep is inserted.
TEST(MultiLineEdit, EveryTypedCharacterIsInsertedOrRefusedWithTheMessage) {
  struct Case {
    int key;
    const char* inserted;  // the character the text takes, null when refused
  };
  const Case cases[] = {
      {0x20AC, nullptr},         // €
      {0x201E, nullptr},         // „
      {0x201C, nullptr},         // “
      {0x2013, nullptr},         // –
      {0x2014, nullptr},         // —
      {0xE4, "\xC3\xA4"},        // ä
      {0xBB, "\xC2\xBB"},        // », the quote of the files, kept as typed
      {0x03C3, "\xE2\x95\xA0"},  // σ, drawn for the byte 0xCC
      {0x256C, nullptr},         // ╬, the document's markup sign
  };
  for (const Case& c : cases) {
    Field f("ab\n", 20);
    f.ed.cursor = 2;
    f.Key(c.key);
    if (c.inserted != nullptr) {
      EXPECT_EQ(f.Text(), std::string("ab") + c.inserted + "\n") << c.key;
      EXPECT_EQ(f.ed.refusal, "") << c.key;
    } else {
      EXPECT_EQ(f.Text(), "ab\n") << c.key;
      std::string shown;
      kuvo::Utf8_Append(shown, static_cast<char32_t>(c.key));
      EXPECT_NE(f.ed.refusal.find("Das Zeichen »" + shown + "« kann nicht "), std::string::npos)
          << c.key << ": " << f.ed.refusal;
    }
  }
  // The cursor keys stay keys.
  Field g("ab\n", 20);
  g.ed.cursor = 2;
  g.Key(331);  // left
  EXPECT_EQ(g.Text(), "ab\n");
  EXPECT_EQ(g.ed.cursor, 1);
}

TEST(MultiLineEdit, DeletingNeverTakesTheStartOrTheClosingLineFeed) {
  Field f("ab\n", 20);
  f.ed.cursor = 0;
  f.Key(8);
  EXPECT_EQ(f.Text(), "ab\n");
  f.ed.cursor = 2;
  f.Key(339);
  EXPECT_EQ(f.Text(), "ab\n");
  f.Key(8);
  EXPECT_EQ(f.Text(), "a\n");
  EXPECT_EQ(f.ed.cursor, 1);
}

TEST(MultiLineEdit, CharactersAreWholeUtf8Sequences) {
  Field f("a\xC3\xA4" "b\n", 20);  // "aäb"
  f.ed.cursor = 3;                  // behind "ä"
  f.Key(8);
  EXPECT_EQ(f.Text(), "ab\n");
  f.Key(0xFC);                      // ü typed
  EXPECT_EQ(f.Text(), "a\xC3\xBC" "b\n");
  f.Key(331);                       // Left steps over both bytes
  EXPECT_EQ(f.ed.cursor, 1);
  f.Key(339);
  EXPECT_EQ(f.Text(), "ab\n");
}

TEST(MultiLineEdit, EnterInsertsALineFeedAndOtherKeysAreIgnored) {
  Field f("ab\n", 20);
  f.ed.cursor = 1;
  EXPECT_TRUE(f.Key(13));
  EXPECT_EQ(f.Text(), "a\nb\n");
  for (int k : {27, 9, 315, 324})  // Esc, Tab, F1, F10
    EXPECT_FALSE(f.Key(k)) << k;
  EXPECT_EQ(f.Text(), "a\nb\n");
}

TEST(MultiLineEdit, SelectAllThenDeleteLeavesTheClosingLineFeed) {
  Field f("erste Zeile\nzweite\n", 100);
  f.Key(1);
  EXPECT_EQ(f.ed.selection_start, 0);
  EXPECT_EQ(f.ed.selection_end, 18);
  f.Key(339);
  EXPECT_EQ(f.Text(), "\n");
  EXPECT_EQ(f.ed.length, 1);
  // The freed end is zero.
  for (int i = 1; i < 19; ++i) EXPECT_EQ(f.buffer[i], '\0') << i;
}

TEST(MultiLineEdit, CopyCutAndPasteGoThroughTheClipboard) {
  Field f("Wand W1\n", 100);
  f.ed.selection_start = 5;
  f.ed.selection_end = 7;
  f.ed.cursor = 7;
  f.Key(3);
  char clip[16] = {0};
  JZTGetClipboardText_(clip, sizeof clip);
  EXPECT_STREQ(clip, "W1");
  f.Key(24);  // cut
  EXPECT_EQ(f.Text(), "Wand \n");
  JZTSetClipboardText_("a\r\nb");
  f.Key(22);  // paste: the CR becomes a line feed of its own
  EXPECT_EQ(f.Text(), "Wand a\n\nb\n");
  EXPECT_EQ(f.ed.cursor, 9);
}

TEST(MultiLineEdit, APasteThatDoesNotFitIsRefusedWhole) {
  Field f("xy\n", 5);
  f.ed.selection_start = 0;
  f.ed.selection_end = 2;
  f.ed.cursor = 2;
  JZTSetClipboardText_("abcdefgh");
  f.Key(22);
  // Nothing cut in, and the selection it would have replaced stays.
  EXPECT_EQ(f.Text(), "xy\n");
  EXPECT_NE(f.ed.refusal.find("höchstens 5 Zeichen (eingegeben 9)"), std::string::npos) << f.ed.refusal;
  JZTSetClipboardText_("äöüß");
  f.Key(22);
  EXPECT_EQ(f.Text(), "äöüß\n");
}

TEST(MultiLineEdit, CursorMovesByLinesKeepingItsColumn) {
  // Lines: "abcdefghi\n", "xy\n", "klmnopq\n".
  Field f("abcdefghi\nxy\nklmnopq\n", 100);
  f.ed.cursor = 5;  // behind "abcde": 35 px
  f.Key(336);       // Down: "xy" is shorter, the cursor stops on its line feed
  EXPECT_EQ(f.ed.cursor, 12);
  f.Key(336);       // Down from 14 px: first character with width + 3 > 14 is "m"
  EXPECT_EQ(f.ed.cursor, 15);
  f.Key(336);       // Down on the last line does nothing
  EXPECT_EQ(f.ed.cursor, 15);
  f.Key(328);       // Up
  EXPECT_EQ(f.ed.cursor, 12);
  f.Key(375);       // Ctrl+Home
  EXPECT_EQ(f.ed.cursor, 0);
  f.Key(328);       // Up on the first line does nothing
  EXPECT_EQ(f.ed.cursor, 0);
  f.Key(373);       // Ctrl+End: the closing line feed
  EXPECT_EQ(f.ed.cursor, 20);
  f.Key(333);       // Right never passes it
  EXPECT_EQ(f.ed.cursor, 20);
  f.Key(327);       // Home of the last line
  EXPECT_EQ(f.ed.cursor, 13);
  f.Key(335);       // End of the line: its line feed
  EXPECT_EQ(f.ed.cursor, 20);
}

// End, and a Down onto the last line beyond its end, stand behind the last
// character of a text without a closing line feed (an edited comment read
// back from the project file): a typed character is appended, not put before
// the last one. Ten characters a line (70 px, 7 px each).
TEST(MultiLineEdit, TheLastLineEndsBehindItsLastCharacter) {
  struct Case {
    const char* text;
    int cursor;               // where the keys start
    std::vector<int> keys;    // then '+' is typed
    const char* want;
  };
  const Case cases[] = {
      {"Hallo Welt", 0, {327, 335}, "Hallo Welt+"},
      {"Hallo Welt\n", 0, {327, 335}, "Hallo Welt+\n"},
      {"Hallo", 2, {335}, "Hallo+"},
      {"ä", 0, {335}, "ä+"},
      {"abc\nxy", 0, {336, 335}, "abc\nxy+"},
      {"abcd\nxy", 4, {336}, "abcd\nxy+"},      // Down from behind "abcd" (28 px)
      {"abc\nxy", 5, {328, 335}, "abc+\nxy"},   // End of a line before its line feed
      {"aaaa bbbb cccc", 0, {336, 335}, "aaaa bbbb cccc+"},  // wrapped, last line
      {"aaaa bbbb cccc", 0, {335}, "aaaa bbbb+ cccc"},       // wrapped line: before the blank
      {"Hallo Welt", 3, {373}, "Hallo Welt+"},               // Ctrl+End as before
  };
  for (const Case& c : cases) {
    Field f(c.text, 100);
    f.ed.cursor = c.cursor;
    for (const int k : c.keys) f.Key(k);
    f.Key('+');
    EXPECT_EQ(f.Text(), c.want) << c.text;
  }
}

TEST(MultiLineEdit, TheCursorIsKeptVisible) {
  // Eight lines, three visible below the first (lines first .. first + 3).
  Field f("1\n2\n3\n4\n5\n6\n7\n8\n", 100);
  f.ed.visible_lines = 3;
  f.Key(373);  // to the last line (index 7)
  EXPECT_EQ(f.ed.first_line, 4);
  f.Key(375);
  EXPECT_EQ(f.ed.first_line, 0);
}

}  // namespace
}  // namespace kuvo

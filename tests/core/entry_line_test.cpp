/*
 * Checks how one text line with fixed columns and "="-separated fields is read into a slot of the
 * word base, written back, and scrambled and descrambled. Entry is a plain copy of one slot; Slot
 * and Put move it out of and into the base arrays, and Expect compares two copies. The slot tests
 * share one base whose contents outlive a test, so they keep to slots of their own and set any
 * value they later expect to survive or vanish. The remaining tests cover the scrambled form of a
 * line and the cursor that cuts a text into lines.
 */
#include "core/logic/entry_line.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/logic/text_helpers.h"
#include "core/logic/word_base.h"

namespace zv {
namespace {

// One base for the whole suite: the 20000-slot arrays are not small.
TWordBase& Base() {
  // Built at the first call and kept until the process ends, so what one test leaves in a slot is
  // still there for the next.
  static auto* base = new TWordBase();
  return *base;
}

// The tables and Slot fill this struct by position, so the order of the members matters: swapping
// two strings would still compile and silently compare the wrong columns.
struct Entry {
  int group, origin, id, level, wordClass;
  std::string foreign, meaning, plural, synonyms, comment, sound, qaSound, hint;
  int kind, qs;
  std::string secondTranslation, sentenceTranslation, choiceOptions;
};

// Returns copies, so the result stays as it was when the slot is written again.
Entry Slot(const TWordBase& b, int slot) {
  const size_t s = static_cast<size_t>(slot);
  return {b.WordGroup[s],   b.WordOrigin[s],  b.WordId[s],      b.WordLevel[s],
          b.WordClass[s],   b.WordForeign[s], b.WordMeaning[s], b.WordPlural[s],
          b.WordSynonyms[s], b.WordComment[s], b.WordSound[s],  b.WordQaSound[s],
          b.WordHint[s],    b.WordKind[s],    b.WordQsFlag[s],  b.WordSecondTranslation[s],
          b.WordSentenceTranslation[s], b.WordChoiceOptions[s]};
}

// One check per field makes a failure name the field, while the added text names the case.
void Expect(const Entry& got, const Entry& want, const std::string& what) {
  EXPECT_EQ(got.group, want.group) << what;
  EXPECT_EQ(got.origin, want.origin) << what;
  EXPECT_EQ(got.id, want.id) << what;
  EXPECT_EQ(got.level, want.level) << what;
  EXPECT_EQ(got.wordClass, want.wordClass) << what;
  EXPECT_EQ(got.foreign, want.foreign) << what;
  EXPECT_EQ(got.meaning, want.meaning) << what;
  EXPECT_EQ(got.plural, want.plural) << what;
  EXPECT_EQ(got.synonyms, want.synonyms) << what;
  EXPECT_EQ(got.comment, want.comment) << what;
  EXPECT_EQ(got.sound, want.sound) << what;
  EXPECT_EQ(got.qaSound, want.qaSound) << what;
  EXPECT_EQ(got.hint, want.hint) << what;
  EXPECT_EQ(got.kind, want.kind) << what;
  EXPECT_EQ(got.qs, want.qs) << what;
  EXPECT_EQ(got.secondTranslation, want.secondTranslation) << what;
  EXPECT_EQ(got.sentenceTranslation, want.sentenceTranslation) << what;
  EXPECT_EQ(got.choiceOptions, want.choiceOptions) << what;
}

// The reverse of Slot. Search text, user comment and kind override are not part of Entry and keep
// whatever the slot held.
void Put(TWordBase& b, int slot, const Entry& e) {
  const size_t s = static_cast<size_t>(slot);
  b.WordGroup[s] = e.group;
  b.WordOrigin[s] = static_cast<unsigned char>(e.origin);
  b.WordId[s] = e.id;
  b.WordLevel[s] = e.level;
  b.WordClass[s] = e.wordClass;
  b.WordForeign.Set(s, e.foreign);
  b.WordMeaning.Set(s, e.meaning);
  b.WordPlural.Set(s, e.plural);
  b.WordSynonyms.Set(s, e.synonyms);
  b.WordComment.Set(s, e.comment);
  b.WordSound.Set(s, e.sound);
  b.WordQaSound.Set(s, e.qaSound);
  b.WordHint.Set(s, e.hint);
  b.WordKind[s] = e.kind;
  b.WordQsFlag[s] = e.qs;
  b.WordSecondTranslation.Set(s, e.secondTranslation);
  b.WordSentenceTranslation.Set(s, e.sentenceTranslation);
  b.WordChoiceOptions.Set(s, e.choiceOptions);
}

TEST(EntryLineTest, ReadsEveryColumnAndField) {
  // In "07 001234 31" the columns are group 7, origin 0, Id 01234, level 3 and class 1. Up to the
  // first "=" comes the foreign text, then meaning, plural, synonyms, comment, recording, second
  // recording, hint, kind code and second translation, each closed by its own "=". Level 0 or a
  // blank level becomes 2, and class 0 becomes 4. Code z copies the plural field to the sentence
  // translation and the hint to the choice options, q copies the plural field alone, and qs copies
  // nothing but sets the flag.
  struct Case {
    const char* name;
    const char* line;
    Entry want;
  } cases[] = {
      {"word",
       "07 001234 31 the dog = pies =dogs= hound/cur= a pet =01234 = =hint= n = =",
       {7, 0, 1234, 3, 1, "the dog", "pies", "dogs", "hound/cur", "a pet", "01234", "", "hint", 1,
        0, "", "", ""}},
      {"sentence z: translation and choice options copied",
       "12 220001 25 I <was> there. = by\xB3" "em =By\xB3" "em tam.= = =00077 = =is/are= z = second =",
       {12, 2, 20001, 2, 5, "I <was> there.", "by\xB3" "em", "By\xB3" "em tam.", "", "",
        "00077", "", "is/are", 2, 0, "second", "By\xB3" "em tam.", "is/are"}},
      {"item q: translation copied, hint stays the hint",
       "99 160001 45 Why? = pytanie =Because.= = =q.wav =a.wav =hint= q =sec =",
       {99, 1, 60001, 4, 5, "Why?", "pytanie", "Because.", "", "", "q.wav", "a.wav", "hint", 3, 0,
        "sec", "Because.", ""}},
      {"item qs: nothing copied",
       "99 160002 45 Why? = pytanie =Because.= = = = = = qs = =",
       {99, 1, 60002, 4, 5, "Why?", "pytanie", "Because.", "", "", "", "", "", 3, 1, "", "", ""}},
      {"capital Q gives a word", "01 100005 11 x = y =z= = = = = = Q = =",
       {1, 1, 5, 1, 1, "x", "y", "z", "", "", "", "", "", 1, 0, "", "", ""}},
      {"unknown code gives a word", "01 100005 11 x = y = = = = = = = zz = =",
       {1, 1, 5, 1, 1, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"level 0 and class 0", "01 300005 00 x = y =",
       {1, 3, 5, 2, 4, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"blank level", "01 300005  6 x = y =",
       {1, 3, 5, 2, 6, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"blank origin, one-digit group", "5   00005 11 x = y =",
       {5, 0, 5, 1, 1, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"no blank before the first =: last character lost", "01 100005 11 dogs= psy =",
       {1, 1, 5, 1, 1, "dog", "psy", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"no = at all: no foreign text", "01 100005 11 dogs",
       {1, 1, 5, 1, 1, "", "", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"fields without their closing = are empty", "01 100005 11 cat = kot =cats",
       {1, 1, 5, 1, 1, "cat", "kot", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"origin 0 recording 0 cleared", "01 000005 11 x = y = = = =0 = = = n = =",
       {1, 0, 5, 1, 1, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"origin 2 recording 00000 cleared", "01 200005 11 x = y = = = = 00000 = = = n = =",
       {1, 2, 5, 1, 1, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
      {"origin 2 recording kept as written", "01 200005 11 x = y = = = = 00012 = = = n = =",
       {1, 2, 5, 1, 1, "x", "y", "", "", "", "00012", "", "", 1, 0, "", "", ""}},
      {"origin 1 keeps the recording 0", "01 100005 11 x = y = = = =0 = = = n = =",
       {1, 1, 5, 1, 1, "x", "y", "", "", "", "0", "", "", 1, 0, "", "", ""}},
      {"origin 3 keeps any recording", "01 300005 11 x = y = = = =abc = = = n = =",
       {1, 3, 5, 1, 1, "x", "y", "", "", "", "abc", "", "", 1, 0, "", "", ""}},
      {"separators after the tenth are part of nothing",
       "01 100005 11 x = y = = = = = = = q = sec = extra = more",
       {1, 1, 5, 1, 1, "x", "y", "", "", "", "", "", "", 3, 0, "sec", "", ""}},
      {"Id 00000 is read (the loader drops it)", "01 100000 11 x = y =",
       {1, 1, 0, 1, 1, "x", "y", "", "", "", "", "", "", 1, 0, "", "", ""}},
  };
  TWordBase& b = Base();
  for (const Case& c : cases) {
    // Leftovers of an earlier line in the slot must not survive.
    b.WordSearchText.Set(1, "old");
    b.WordUserComment.Set(1, "old");
    // These values have no column in the line, so reading has to reset them itself; otherwise a
    // slot used again would show data of its former entry.
    b.WordKindOverride[1] = 3;
    b.WordChoiceOptions.Set(1, "old");
    b.WordSentenceTranslation.Set(1, "old");
    // A null result means success; otherwise the result is the reason for refusing the line.
    ASSERT_EQ(ReadEntryLine(c.line, EntryLineFormat::Current, b, 1), nullptr) << c.name;
    Expect(Slot(b, 1), c.want, c.name);
    EXPECT_EQ(b.WordSearchText[1], "") << c.name;
    EXPECT_EQ(b.WordUserComment[1], "") << c.name;
    EXPECT_EQ(b.WordKindOverride[1], 0) << c.name;
  }
}

// The separators are found many bytes at a time: every line length around
// the steps of sixteen and sixty-four bytes gives the fields a plain split
// gives, with "=" at a step's first and last byte, and with fewer or more
// separators than fields.
TEST(EntryLineTest, FieldsOfLinesOfEveryLength) {
  for (size_t pad = 0; pad < 150; ++pad) {
    // Three separators leave fields missing, ten close each field exactly, and twelve leave two
    // too many.
    for (int separators : {3, 10, 12}) {
      std::string line = "01 1 00001 12 " + std::string(pad, 'x') + " =";
      std::vector<std::string> expected = {std::string(pad, 'x')};
      for (int n = 2; n <= separators; ++n) {
        // Lengths cycle through 2, 0 and 1, and the letter follows the field number: field 2 is
        // "cc", field 3 is empty, field 4 is "e". Empty fields put two separators side by side,
        // and a field read at the wrong place shows by its letter.
        const std::string field(static_cast<size_t>(n % 3), static_cast<char>('a' + n));
        line += field + "=";
        expected.push_back(field);
      }
      EntryLineParts parts;
      ASSERT_EQ(ParseEntryLine(line, EntryLineFormat::Current, parts), nullptr) << line;
      EXPECT_EQ(parts.foreign, expected[0]) << line;
      // With three separators, fields 4 to 10 must be empty. With twelve, the loop stops at field
      // 10, so the two extra texts are not expected anywhere.
      for (size_t n = 2; n <= 10; ++n)
        EXPECT_EQ(parts.field[n], n <= expected.size() ? expected[n - 1] : "") << line << " field " << n;
    }
  }
}

TEST(EntryLineTest, UnreadableLinesAreRefusedAndLeaveTheSlot) {
  struct Case {
    const char* name;
    const char* line;
  } cases[] = {
      {"8 characters: no class column", "01 10000"},
      {"11 characters: no class column", "01 100005 1"},
      {"group no number", "x1 1 00005 11 x = y ="},
      {"origin no digit", "01 x00005 11 x = y ="},
      {"Id no number", "01 100a05 11 x = y ="},
      {"level no digit", "01 100005 x1 x = y ="},
      {"class blank", "01 100005 1  x = y ="},
      {"class no digit", "01 100005 1- x = y ="},
      {"origin 0 recording no number", "01 000005 11 x = y = = = =rec = = = n = ="},
      {"origin 2 recording no number", "01 200005 11 x = y = = = =1 2 = = = n = ="},
  };
  TWordBase& b = Base();
  for (const Case& c : cases) {
    // The slot is primed again for each case, so a line refused halfway would show. The recording
    // cases matter most: that field is checked late in the line, when group, Id and foreign text
    // are already known, yet nothing of them may have been stored.
    b.WordForeign.Set(2, "kept");
    b.WordId[2] = 77;
    const char* why = ReadEntryLine(c.line, EntryLineFormat::Current, b, 2);
    ASSERT_NE(why, nullptr) << c.name;
    // The reason has to be an actual text, not an empty or token string.
    EXPECT_GT(std::string(why).size(), 5u) << c.name;
    EXPECT_EQ(b.WordForeign[2], "kept") << c.name;
    EXPECT_EQ(b.WordId[2], 77) << c.name;
  }
}

TEST(EntryLineTest, OlderLineDiffers) {
  TWordBase& b = Base();
  // Values are planted in two groups: the search text and the choice options must outlive an older
  // line, while the game flag, both translations, the user comment and the kind override must be
  // cleared.
  b.WordSearchText.Set(3, "search");
  b.WordChoiceOptions.Set(3, "options");
  b.WordUsedInGame[3] = 1;
  b.WordSentenceTranslation.Set(3, "old");
  b.WordSecondTranslation.Set(3, "old");
  b.WordUserComment.Set(3, "old");
  b.WordKindOverride[3] = 1;
  // Level 0 and class 0 stay 0 in this format, where the current one would turn them into 2 and 4.
  // Code s gives an item with the qs flag set, and the text "second" in the last field is not
  // taken over.
  ASSERT_EQ(ReadEntryLine("04 100123 00 Why? = dlaczego =Because= syn= com =r.wav =q.wav =h= s = second =",
                          EntryLineFormat::Old, b, 3),
            nullptr);
  Expect(Slot(b, 3),
         {4, 1, 123, 0, 0, "Why?", "dlaczego", "Because", "syn", "com", "r.wav", "q.wav", "h", 3, 1,
          "", "", "options"},
         "older line");
  EXPECT_EQ(b.WordSearchText[3], "search");
  EXPECT_EQ(b.WordUsedInGame[3], 0);
  EXPECT_EQ(b.WordUserComment[3], "");
  EXPECT_EQ(b.WordKindOverride[3], 0);

  // Codes of the current line mean a word in the older one.
  for (const char* code : {"q", "qs", "z", "n", "S"}) {
    // A capital S is among the codes because case matters: the small s was an item above.
    const std::string line = std::string("04 100123 21 x = y =t= = = = = = ") + code + " = =";
    ASSERT_EQ(ReadEntryLine(line, EntryLineFormat::Old, b, 3), nullptr) << code;
    EXPECT_EQ(b.WordKind[3], 1) << code;
    EXPECT_EQ(b.WordQsFlag[3], 0) << code;
    // The third field holds "t", so an empty translation shows that z and q copy nothing in this
    // format.
    EXPECT_EQ(b.WordSentenceTranslation[3], "") << code;
  }
  // Level and class must be digits; a blank level has no default here.
  EXPECT_NE(ReadEntryLine("04 100123  1 x = y =", EntryLineFormat::Old, b, 3), nullptr);
  EXPECT_NE(ReadEntryLine("04 100123 1  x = y =", EntryLineFormat::Old, b, 3), nullptr);
}

// Group and Id are padded with zeros: group 3, origin 1, Id 42, level 2, class 1 give "03 100042
// 21". The third field depends on the kind: a word writes its plural, a sentence or item its
// sentence translation. An item without a sentence translation falls back to the plural, which
// keeps the answer of a qs item, since reading qs does not copy it. The second translation is
// written for sentences and items but not for words.
TEST(EntryLineTest, WritesUserEntriesOfEachKind) {
  // group, origin, id, level, class, foreign, meaning, plural, synonyms, comment, sound,
  // qaSound, hint, kind, qs, second, sentence translation, choice options
  struct Case {
    const char* name;
    Entry entry;
    const char* line;
  } cases[] = {
      {"word: plural and hint; its second translation is not written",
       {3, 1, 42, 2, 1, "the dog", "pies", "dogs", "hound", "pet", "u42.wav", "", "hint", 1, 0,
        "second", "", ""},
       "03 100042 21 the dog = pies =dogs= hound= pet =u42.wav = =hint= n = ="},
      {"sentence: translation, choice options and second translation",
       {12, 1, 60001, 4, 5, "I <was> there.", "by\xE6", "By\xB3" "em tam.", "", "", "s.wav",
        "", "hint", 2, 0, "second", "By\xB3" "em tam.", "is/are"},
       "12 160001 45 I <was> there. = by\xE6 =By\xB3" "em tam.= =  =s.wav = =is/are= z = second ="},
      {"item: answer from the sentence translation",
       {99, 1, 5, 1, 5, "Why?", "pytanie", "unused plural", "", "", "q.wav", "a.wav", "h", 3, 0,
        "sec", "Because.", ""},
       "99 100005 15 Why? = pytanie =Because.= =  =q.wav =a.wav =h= q =sec ="},
      {"item read with qs: its answer is in the plural and it stays qs",
       {99, 1, 6, 1, 5, "Why?", "pytanie", "Because.", "", "", "", "", "", 3, 1, "", "", ""},
       "99 100006 15 Why? = pytanie =Because.= =  = = == qs = ="},
      {"word marked as an item keeps its plural",
       {1, 1, 7, 3, 1, "cat", "kot", "cats", "", "", "", "", "", 3, 0, "", "", ""},
       "01 100007 31 cat = kot =cats= =  = = == q = ="},
      {"unknown kind is written as a word",
       {1, 1, 8, 3, 1, "cat", "kot", "cats", "", "", "", "", "", 0, 0, "", "", ""},
       "01 100008 31 cat = kot =cats= =  = = == n = ="},
  };
  TWordBase& b = Base();
  for (const Case& c : cases) {
    // Put replaces all written fields of the slot, so no case depends on the one before it.
    Put(b, 4, c.entry);
    EXPECT_EQ(WriteEntryLine(b, 4), c.line) << c.name;
  }
}

TEST(EntryLineTest, WrittenLinesReadBackInThreeCodePages) {
  // Polish in Windows-1250; foreign text in 1250, 1252 and 1251 bytes.
  const char* foreigns[] = {"\xBF\xF3\xB3w i \x9Cliwka", "Stra\xDF" "e f\xFCr M\xE4" "dchen",
                            "\xEF\xF0\xE8\xE2\xE5\xF2 \xEC\xE8\xF0"};
  TWordBase& b = Base();
  for (const char* foreign : foreigns) {
    for (int kind = 1; kind <= 3; ++kind) {
      // The entry holds just what a line can carry for its kind; any other value would be lost on
      // writing and make the comparison fail.
      Entry e{42, 1, 54321, 4, kind == 1 ? 3 : 5, foreign, "\xB3\xF3\x64\x9F", "", "syn/\xEA",
              "kom \xB9", "nagr.wav", kind == 3 ? "odp.wav" : "", "podp", kind, 0, "", "", ""};
      if (kind == 1) e.plural = "pl\xB9";
      if (kind >= 2) {
        e.secondTranslation = "drugie \xF1";
        e.sentenceTranslation = "zdanie \xBF";
        // The line has one place for both values, so they have to be equal to come back equal.
        e.plural = e.sentenceTranslation;  // as reading gives it
      }
      // Hint and choice options of a sentence share one field as well.
      if (kind == 2) e.choiceOptions = e.hint = "a/b";
      // Slot 5 is written out and read into slot 6, so a field that reading misses cannot be
      // hidden by the original value.
      Put(b, 5, e);
      const std::string line = WriteEntryLine(b, 5);
      ASSERT_EQ(ReadEntryLine(line, EntryLineFormat::Current, b, 6), nullptr) << line;
      Expect(Slot(b, 6), e, line);
      // Writing the copy again must give the same line, so repeated saving does not slowly change
      // an entry.
      EXPECT_EQ(WriteEntryLine(b, 6), line);
    }
  }
}

TEST(EntryLineTest, ScrambledLinesComeBack) {
  std::vector<std::string> plains = {
      "", "a", "01 000005 11 x = y = = = = = = = n = =",
      "12 220001 25 I <was> there. = by\xB3" "em =By\xB3" "em tam.= = =00077 = =is/are= z = =",
      "  blanks at both ends  ", "=", "\xEF\xF0\xE8\xE2\xE5\xF2"};
  // This string holds all 256 byte values, including zero, line ends and blanks, which a scrambled
  // line must carry without containing a line end itself.
  std::string every;
  for (int c = 0; c < 256; ++c) every += static_cast<char>(c);
  plains.push_back(every);
  // Byte c stands at index c in the first string and at c - 1 in this one, so it meets both an
  // even and an odd position; byte 0 moves from index 0 to 255.
  plains.push_back(every.substr(1) + every.substr(0, 1));  // the other branch for each byte
  for (const std::string& plain : plains) {
    const std::string scrambled = ScrambleLine(plain);
    // A line end inside would cut the line in two when the text is split into lines again.
    EXPECT_EQ(scrambled.find_first_of("\r\n"), std::string::npos);
    // Fatal, because front and back of an empty string are undefined.
    ASSERT_FALSE(scrambled.empty());
    // Both ends must be above the blank, or trimming would take characters off and shift the
    // pairs.
    EXPECT_GT(static_cast<unsigned char>(scrambled.front()), ' ');
    EXPECT_GT(static_cast<unsigned char>(scrambled.back()), ' ');
    EXPECT_EQ(TrimView(scrambled), scrambled);
    EXPECT_EQ(DescrambleLine(scrambled), plain);
  }
  // Both kinds of pair are used.
  const std::string s = ScrambleLine("abcd");
  using F = ScrambleFormat;
  // The first pair, right after the head, is raised and the second, two characters on, is plain.
  // Four letters make four pairs, hence the eight characters searched for the raised "a".
  EXPECT_NE(s[F::kHead], F::kPlainFlag);
  EXPECT_EQ(s[F::kHead + 2], F::kPlainFlag);
  EXPECT_NE(s.substr(F::kHead, 8).find('a' + F::kOffset), std::string::npos);
}

TEST(EntryLineTest, DescramblesByTheFormatValues) {
  using F = ScrambleFormat;
  // Head, tail, flag and offset come from ScrambleFormat, so the test follows the format and does
  // not repeat its values. The contents of head and tail are free; their lengths alone count.
  const std::string head(F::kHead, 'H'), tail(F::kTail, 'T');
  const char flag = F::kPlainFlag;
  // In a raised pair the second character carries the text plus the offset, and the first may be
  // anything but the plain flag, here "!" and "*".
  const char raised = static_cast<char>('A' + F::kOffset);
  // Pair with the plain flag, raised pair, and a code that wraps below 0.
  std::string line = head + flag + 'x' + '!' + raised + '*' + static_cast<char>(F::kOffset - 1) + tail;
  // The last pair holds the offset less 1; taking the offset off gives -1, which as a byte is
  // 0xFF.
  EXPECT_EQ(DescrambleLine(line), std::string("xA") + '\xFF');
  // A last unpaired character is ignored.
  EXPECT_EQ(DescrambleLine(head + flag + 'x' + 'y' + tail), "x");
  // Blank, or nothing between head and tail.
  EXPECT_EQ(DescrambleLine(""), "");
  EXPECT_EQ(DescrambleLine("   "), "");
  EXPECT_EQ(DescrambleLine(head + tail), "");
  // One character shorter than the head alone, so the length has to be checked before head and
  // tail are cut off.
  EXPECT_EQ(DescrambleLine(head.substr(1)), "");
}

TEST(EntryLineTest, LineCursorSplitsAsSplitLines) {
  // The inputs mix line ends of one and two characters, lone carriage returns, empty lines, and
  // texts with and without a final line end.
  const char* inputs[] = {"", "a", "a\r\nb", "a\r\nb\r\n", "a\nb\n\n", "a\rb\r\r\nc", "\r\n",
                          "\n\n", "\r", "x\r\n\r\ny", "tail\r"};
  for (const char* in : inputs) {
    std::vector<std::string> got;
    LineCursor cursor(in);
    // Each piece is copied into a string, since the cursor reuses the same view variable.
    for (std::string_view line; cursor.Next(line);) got.emplace_back(line);
    // The expected value comes from SplitLines, so the two ways of cutting a text must agree on
    // these inputs. PrintToString makes the control characters readable in a failure.
    EXPECT_EQ(got, SplitLines(in)) << testing::PrintToString(std::string(in));
    EXPECT_TRUE(cursor.AtEnd());
  }
}

}  // namespace
}  // namespace zv

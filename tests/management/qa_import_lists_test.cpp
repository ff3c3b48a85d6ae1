// Q&A files as people write them, made at random with a fixed seed: each word
// in one alphabet, small, Capitalised or in CAPITALS, with punctuation between
// words; signs alone or beside digits; emoji. Each list is saved as editors
// save it, and whatever the import takes must be what was written:
//   - a list in UTF-8, with or without the byte order mark, lands as written
//     or is refused, and lands when the base holds every character;
//   - a Polish list in Windows-1250 lands as written, capitals that pass for
//     UTF-8 ("PÓŁKA", "GĘŚ…") included;
//   - a file joined from a UTF-8 list and a Polish Windows-1250 list lands as
//     written or is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/logic/code_pages.h"
#include "core/logic/text_helpers.h"
#include "management/logic/qa_import.h"

namespace zv {
namespace {

enum class Alphabet {
  English, Polish, French, Spanish, German, Czech, Romanian,
  Cyrillic, Greek, Ipa, Cjk, Signs, Emoji,
  // The Polish words that in capitals, in Windows-1250, pass for UTF-8 or
  // nearly do ("PÓŁKA", "GĘŚ", "KOŃ" before "…"), and those without Polish
  // letters: lists of them are where the two readings meet.
  PolishPassing,
};

constexpr Alphabet kLatin[] = {Alphabet::English, Alphabet::Polish, Alphabet::French,
                               Alphabet::Spanish, Alphabet::German, Alphabet::Czech,
                               Alphabet::Romanian};

const std::vector<std::u32string>& Words(Alphabet alphabet);

std::u32string Utf32(std::string_view utf8) { return DecodeUtf8(utf8).value(); }

std::string Utf8(std::u32string_view text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(c, out);
  return out;
}

std::vector<std::u32string> WordsOf(std::initializer_list<const char*> words) {
  std::vector<std::u32string> out;
  for (const char* word : words) out.push_back(Utf32(word));
  return out;
}

std::u32string Capitals(std::u32string_view word);

std::vector<std::u32string> PolishWords() {
  std::ifstream file(ZV_TEST_DATA "/polish_words.txt");
  std::vector<std::u32string> out;
  std::string line;
  while (std::getline(file, line))
    if (!line.empty() && line[0] != '#') out.push_back(Utf32(line));
  return out;
}

const std::vector<std::u32string>& Words(Alphabet alphabet) {
  static const std::vector<std::u32string> english = WordsOf(
      {"house", "table", "window", "pound", "dog", "cat", "apple", "water", "bread", "school",
       "book", "teacher", "happy", "quickly", "tree", "river", "mountain", "car", "train", "green",
       "yellow", "big", "small", "go", "eat", "morning", "night", "friend", "music", "tractor"});
  static const std::vector<std::u32string> polish = PolishWords();
  static const std::vector<std::u32string> polishPassing = [] {
    std::vector<std::u32string> out;
    for (const std::u32string& word : polish) {
      std::string bytes = ToCodePageBytes(Capitals(word), kWindows1250).value();
      const auto last = static_cast<unsigned char>(bytes.back());
      if (last == 0xC6 || last == 0xCA || last == 0xD1 || last == 0xD3) bytes.pop_back();
      if (DecodeUtf8(bytes)) out.push_back(word);
    }
    return out;
  }();
  static const std::vector<std::u32string> french = WordsOf(
      {"crème", "naïve", "été", "garçon", "fenêtre", "cœur", "où", "château", "élève", "noël",
       "très", "forêt", "hôpital", "français", "déjà", "à", "ça", "bientôt", "sœur", "œuf",
       "être", "fête", "île", "goût", "maïs", "rôle", "réponse", "chat", "pain"});
  static const std::vector<std::u32string> spanish = WordsOf(
      {"ñandú", "niño", "mañana", "corazón", "árbol", "pingüino", "acción", "él", "sí", "año",
       "señor", "ciudad", "jamón", "canción", "música", "teléfono", "pequeño", "español", "vale",
       "perro", "casa"});
  static const std::vector<std::u32string> german = WordsOf(
      {"mädchen", "straße", "fuß", "über", "schön", "äpfel", "öl", "übung", "groß", "käse",
       "müde", "hören", "tür", "bär", "grüße", "weiß", "süß", "gemüse", "brötchen", "hund",
       "haus"});
  static const std::vector<std::u32string> czech = WordsOf(
      {"kůň", "řeka", "čaj", "žena", "dítě", "ďábel", "šťastný", "loď", "úterý", "píseň",
       "město", "večer", "řeč", "čeština", "dům", "růže", "hřbitov", "děkuji", "prosím",
       "příliš"});
  static const std::vector<std::u32string> romanian = WordsOf(
      {"țară", "școală", "pâine", "împreună", "mâine", "fată", "și", "îmi", "mulțumesc",
       "românește", "băiat", "cârnat", "ușă", "învățător", "ține", "ceașcă"});
  static const std::vector<std::u32string> cyrillic = WordsOf(
      {"мой", "я", "кот", "рыба", "тут", "хлеб", "вода", "дом", "уж", "щи", "ёж", "это", "як",
       "що", "їжа", "ґанок", "привет", "спасибо", "москва", "україна", "школа", "учитель",
       "ребёнок", "уют", "туча", "юла", "эхо", "хорошо", "ух", "сыр"});
  static const std::vector<std::u32string> greek = WordsOf(
      {"ο", "και", "νερό", "ψωμί", "γάτα", "ήλιος", "φως", "σπίτι", "καλημέρα", "ευχαριστώ",
       "θάλασσα", "ώρα", "όχι", "ναι", "άνθρωπος", "ψάρι", "ζωή"});
  static const std::vector<std::u32string> ipa = WordsOf(
      {"ʃɪp", "ðə", "θɪŋk", "kʌt", "bʊk", "ˈwɔːtə", "dʒʌmp", "ʒ", "ŋ", "ə", "ɑː", "ɛ", "ɔɪ",
       "aʊ", "tʃ", "ʊə", "pʊʃ", "rʌʃ", "mʌʧ", "lʊk", "fʊt", "ɡʊd", "kʊk", "pʌt", "bʌs", "kʌp",
       "ʌp", "hʌʃ", "ʔ", "ɹʌn", "jʊə", "ɜːθ", "ʤʌmp", "bʌʤɪt"});
  static const std::vector<std::u32string> cjk = WordsOf(
      {"期", "日本", "水", "猫", "学生", "東京", "中国", "漢字", "ありがとう", "한국어", "사랑",
       "가", "先生", "时间", "电话", "愛", "本"});
  static const std::vector<std::u32string> signs = WordsOf(
      {"£", "¥", "º", "ª", "¿", "¾", "€", "©", "°", "§", "±", "½", "¼", "«", "»", "™", "µ", "¢",
       "¤", "¡", "¬", "¦", "¶"});
  static const std::vector<std::u32string> emoji =
      WordsOf({"🚜", "😀", "👍", "🐱", "❤", "☀", "⚽", "🎉", "🍎", "✔"});
  switch (alphabet) {
    case Alphabet::English: return english;
    case Alphabet::Polish: return polish;
    case Alphabet::French: return french;
    case Alphabet::Spanish: return spanish;
    case Alphabet::German: return german;
    case Alphabet::Czech: return czech;
    case Alphabet::Romanian: return romanian;
    case Alphabet::Cyrillic: return cyrillic;
    case Alphabet::Greek: return greek;
    case Alphabet::Ipa: return ipa;
    case Alphabet::Cjk: return cjk;
    case Alphabet::Signs: return signs;
    case Alphabet::Emoji: return emoji;
    case Alphabet::PolishPassing: return polishPassing;
  }
  return english;
}

// The capital of a small letter of the alphabets above; other characters as
// they are. ß becomes "SS".
std::u32string Capital(char32_t c) {
  if ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7) ||
      (c >= 0x430 && c <= 0x44F) || (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2))
    return {static_cast<char32_t>(c - 0x20)};
  if (c == 0xDF) return U"SS";
  if (c >= 0x450 && c <= 0x45F) return {static_cast<char32_t>(c - 0x50)};
  if (c == 0x491) return {0x490};
  if (c == 0x219 || c == 0x21B) return {static_cast<char32_t>(c - 1)};  // ș ț
  // Latin Extended-A: a capital and then its small letter, from an odd code
  // point in Ĺ..ň and Ź..ž.
  if (c >= 0x100 && c <= 0x17E && c != 0x138 && c != 0x149) {
    const bool oddPairs = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    const bool small = (c % 2 == 1) != oddPairs;
    return {small ? static_cast<char32_t>(c - 1) : c};
  }
  switch (c) {  // Greek with its accent
    case 0x3AC: return {0x386};
    case 0x3AD: return {0x388};
    case 0x3AE: return {0x389};
    case 0x3AF: return {0x38A};
    case 0x3CC: return {0x38C};
    case 0x3CD: return {0x38E};
    case 0x3CE: return {0x38F};
    default: return {c};
  }
}

std::u32string Capitals(std::u32string_view word) {
  std::u32string out;
  for (char32_t c : word) out += Capital(c);
  return out;
}

// Ć Ę Ń Ó, which in Windows-1250 begin a UTF-8 sequence with the byte after
// them.
bool EndsInPolishLead(std::u32string_view word) {
  return !word.empty() &&
         std::u32string_view(U"ĆĘŃÓ").find(word.back()) != std::u32string_view::npos;
}

enum class Case { Small, Capitalised, Capitals, Any };

class ListMaker {
 public:
  explicit ListMaker(std::uint32_t seed) : engine_(seed) {}

  size_t Pick(size_t n) { return engine_() % n; }
  bool Chance(unsigned percent) { return engine_() % 100 < percent; }
  template <typename T, size_t N>
  const T& PickOf(const T (&items)[N]) { return items[Pick(N)]; }

  std::u32string Word(Alphabet alphabet, Case wanted) {
    const std::vector<std::u32string>& words = Words(alphabet);
    const std::u32string& word = words[Pick(words.size())];
    switch (alphabet) {
      case Alphabet::Ipa:  // transcription: small letters, often in slashes
        if (Chance(40)) return U"/" + word + U"/";
        if (Chance(20)) return U"[" + word + U"]";
        return word;
      case Alphabet::Cjk:
      case Alphabet::Emoji:
        return word;
      case Alphabet::Signs: {  // alone or beside digits
        const std::u32string digits(1 + Pick(2), static_cast<char32_t>(U'0' + Pick(10)));
        switch (Pick(4)) {
          case 0: return word;
          case 1: return digits + word;
          case 2: return word + digits;
          default: return U"(" + word + U")";
        }
      }
      default: break;
    }
    const Case style = wanted == Case::Any ? static_cast<Case>(Pick(3)) : wanted;
    std::u32string out;
    for (size_t at = 0; at < word.size(); ++at)
      out += style == Case::Capitals || (style == Case::Capitalised && at == 0)
                 ? Capital(word[at])
                 : std::u32string(1, word[at]);
    if (alphabet == Alphabet::Spanish && Chance(15))
      return (Chance(50) ? U"¿" : U"¡") + out + (Chance(50) ? U"?" : U"!");
    return out;
  }

  // One to three words, each in one of the alphabets; Polish text also gets
  // the marks of the code page attached (– „” … » NBSP).
  std::u32string Phrase(const std::vector<Alphabet>& alphabets, Case wanted) {
    static const char32_t* const kBetween[] = {U" ", U" ", U" ", U", ", U" - ", U" / ", U"; ",
                                               U"! ", U"? ", U". ", U" = "};
    static const char32_t* const kPolishBetween[] = {U" – ", U"–", U"\u00A0", U"… ", U" — ",
                                                     U"’", U" » "};
    static const char32_t* const kEnd[] = {U".", U"!", U"?", U"…", U":", U")", U"–", U"\u00A0"};
    std::u32string phrase;
    const size_t words = 1 + Pick(3);
    bool marked = false;  // the phrase ends in a mark of the code page
    for (size_t i = 0; i < words; ++i) {
      const Alphabet alphabet = alphabets[Pick(alphabets.size())];
      if (alphabet == Alphabet::PolishPassing) {
        // Marks only where they join the letter before them into a pair that
        // passes for UTF-8 ("KOŃ…", "DZIEŃ–NOC"); elsewhere they would not.
        if (i > 0) phrase += marked ? U"" : PickOf(kBetween);
        const std::u32string word = Word(alphabet, wanted);
        phrase += word;
        marked = EndsInPolishLead(word) && Chance(60);
        if (marked) phrase += PickOf(kPolishBetween);
        continue;
      }
      const bool polish = alphabet == Alphabet::Polish;
      if (i > 0) phrase += polish && Chance(40) ? PickOf(kPolishBetween) : PickOf(kBetween);
      std::u32string word = Word(alphabet, wanted);
      if (polish && Chance(15)) word = U"„" + word + U"”";
      if (polish && Chance(5)) word = U"»" + word + U"«";
      phrase += word;
    }
    if (!marked && Chance(30)) phrase += PickOf(kEnd);
    return phrase;
  }

  // A list of one to eight items (to three of PolishPassing): a question, one
  // or two answers, sometimes a recording; blank lines between items or not.
  std::u32string List(const std::vector<Alphabet>& questions,
                      const std::vector<Alphabet>& answers, Case wanted) {
    const std::u32string lineEnd = Chance(50) ? U"\r\n" : U"\n";
    std::u32string list;
    const bool passing = questions[0] == Alphabet::PolishPassing;
    const size_t items = 1 + Pick(passing ? 3 : 8);
    for (size_t i = 0; i < items; ++i) {
      if (i > 0 && Chance(50)) list += lineEnd;
      list += U"Q: " + Phrase(questions, wanted) + lineEnd;
      const size_t answerLines = 1 + Pick(2);
      for (size_t a = 0; a < answerLines; ++a) list += U"A: " + Phrase(answers, wanted) + lineEnd;
      if (Chance(10)) list += U"W: " + Utf32(std::to_string(40000 + Pick(100))) + U".wav" + lineEnd;
    }
    return list;
  }

 private:
  std::mt19937 engine_;
};

// Whether two texts hold the same lines, whatever ends them.
bool SameLines(std::string_view a, std::string_view b) {
  LineCursor left(a), right(b);
  std::string_view one, other;
  for (;;) {
    const bool more = left.Next(one);
    if (more != right.Next(other)) return false;
    if (!more) return true;
    if (one != other) return false;
  }
}

std::string Escaped(std::string_view bytes) {
  std::string out;
  for (char b : bytes) {
    const auto c = static_cast<unsigned char>(b);
    if (c >= 0x20 && c < 0x7F) {
      out += b;
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  return out;
}

struct Tally {
  int files = 0;
  int garbled = 0;          // taken, but not what was written
  int notTaken = 0;         // refused although it had to land
  int passingForUtf8 = 0;   // Windows-1250 lists that are UTF-8 too, taken
  int refused = 0;
};

// Judges one file: taken only as written (given in UTF-8); when it must
// land, taken.
void Judge(const std::string& file, const std::string& written, bool mustLand, Tally& tally) {
  ++tally.files;
  const QaFileText text = QaFileInCodePage(file, "qa.txt");
  if (!text.ok) {
    ++tally.refused;
    if (mustLand && ++tally.notTaken <= 5)
      ADD_FAILURE() << "refused: " << Escaped(file) << "\n  (" << written << ")\n  " << text.why;
    return;
  }
  const std::string taken = FromCodePageBytes(text.bytes, kWindows1250).value_or("?");
  if (!SameLines(taken, written) && ++tally.garbled <= 5)
    ADD_FAILURE() << "garbled: " << Escaped(file) << "\n  written: " << written
                  << "\n  taken:   " << taken;
}

std::string InCodePage(const std::u32string& text) {
  return ToCodePageBytes(text, kWindows1250).value();
}

bool CodePageHolds(const std::u32string& text) {
  return ToCodePageBytes(text, kWindows1250).has_value();
}

TEST(QaImportLists, PolishListsLandInEveryEncoding) {
  ListMaker maker(20261218);
  Tally tally;
  for (int i = 0; i < 40000; ++i) {
    // Lists in CAPITALS are where Windows-1250 passes for UTF-8.
    const Alphabet words = i % 2 == 0 ? Alphabet::PolishPassing : Alphabet::Polish;
    const Case wanted = i % 4 < 3 ? Case::Capitals : static_cast<Case>(maker.Pick(4));
    const std::u32string list = maker.List({words}, {words}, wanted);
    const std::string cp1250 = InCodePage(list);
    const std::string utf8 = Utf8(list);
    if (DecodeUtf8(cp1250)) ++tally.passingForUtf8;
    Judge(cp1250, utf8, true, tally);
    Judge(utf8, utf8, true, tally);
    Judge(std::string(kUtf8Bom) + utf8, utf8, true, tally);
  }
  EXPECT_EQ(tally.garbled, 0);
  EXPECT_EQ(tally.notTaken, 0);
  // The lists did put the rule to the test.
  EXPECT_GT(tally.passingForUtf8, 1000);
}

TEST(QaImportLists, Utf8ListsLandAsWrittenOrAreRefused) {
  ListMaker maker(1250);
  Tally tally;
  constexpr Alphabet kAll[] = {Alphabet::English, Alphabet::Polish,   Alphabet::French,
                               Alphabet::Spanish, Alphabet::German,   Alphabet::Czech,
                               Alphabet::Romanian, Alphabet::Cyrillic, Alphabet::Greek,
                               Alphabet::Ipa,     Alphabet::Cjk,      Alphabet::Signs,
                               Alphabet::Emoji};
  for (int i = 0; i < 50000; ++i) {
    // Questions in one alphabet, or two; answers in Polish or English.
    std::vector<Alphabet> questions = {maker.PickOf(kAll)};
    if (maker.Chance(30)) questions.push_back(maker.PickOf(kAll));
    const std::vector<Alphabet> answers = {maker.Chance(70) ? Alphabet::Polish : Alphabet::English};
    const std::u32string list = maker.List(questions, answers, Case::Any);
    const std::string utf8 = Utf8(list);
    const bool held = CodePageHolds(list);
    Judge(utf8, utf8, held, tally);
    Judge(std::string(kUtf8Bom) + utf8, utf8, held, tally);
  }
  EXPECT_EQ(tally.garbled, 0);
  EXPECT_EQ(tally.notTaken, 0);
  EXPECT_GT(tally.refused, 10000);
}

TEST(QaImportLists, JoinedListsLandAsWrittenOrAreRefused) {
  ListMaker maker(852);
  Tally tally;
  constexpr Alphabet kUtf8Part[] = {Alphabet::English, Alphabet::Polish,  Alphabet::French,
                                    Alphabet::Spanish, Alphabet::German,  Alphabet::Czech,
                                    Alphabet::Romanian, Alphabet::Signs, Alphabet::Emoji};
  for (int i = 0; i < 20000; ++i) {
    const std::u32string utf8Part =
        maker.List({maker.PickOf(kUtf8Part)}, {maker.PickOf(kLatin)}, Case::Any);
    const std::u32string polishPart = maker.List(
        {Alphabet::Polish}, {Alphabet::Polish}, maker.Chance(50) ? Case::Capitals : Case::Any);
    const bool utf8First = maker.Chance(50);
    const std::string inUtf8 = Utf8(utf8Part), inCodePage = InCodePage(polishPart);
    const std::string written =
        utf8First ? inUtf8 + Utf8(polishPart) : Utf8(polishPart) + inUtf8;
    const std::string file = utf8First ? inUtf8 + inCodePage : inCodePage + inUtf8;
    // With nothing beyond ASCII in its UTF-8 part the file is a Windows-1250
    // list.
    const bool ascii = inUtf8.size() == utf8Part.size();
    Judge(file, written, ascii, tally);
  }
  EXPECT_EQ(tally.garbled, 0);
  EXPECT_EQ(tally.notTaken, 0);
}

}  // namespace
}  // namespace zv

/*
 * Tests what happens when the base dialog is confirmed: its input is checked, the settings go into
 * the globals, and the parameter file zavr_s.txt is written into the base's directory below "db".
 * Results are read from three places: the returned outcome, the globals Paths and BaseParams, and
 * the disk under a temporary directory. The globals and the queue of messages outlive a test, so
 * the fixture resets them on both sides of it.
 */
#include "management/logic/new_base.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/logic/base_parameters.h"
#include "core/logic/problems.h"
#include "core/logic/program_paths.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_base.h"

namespace zv {
namespace {

// A program directory with "db\" holding the base "Eng_34" and nothing open:
// the start-up dialog's state when "Nowa baza" is confirmed.
class NewBaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Paths = ProgramPathsData{};
    Paths.ProgramDir = dir_.Path();
    BaseParams = TBaseParameters{};
    BaseParams.UserCreatedBase = true;
    std::filesystem::create_directories(dir_ / "db/Eng_34");
    ResetFileReports();
    TakeMessages();
  }
  void TearDown() override {
    Paths = ProgramPathsData{};
    BaseParams = TBaseParameters{};
    ResetFileReports();
    TakeMessages();
  }

  // The default name passes the name check, so a case that gives only a code is decided by the
  // code.
  static TBaseParameterInput Input(std::string code, std::string name = "Moja baza") {
    TBaseParameterInput in;
    in.Code = std::move(code);
    in.Name = std::move(name);
    return in;
  }
  bool BaseDirectoryExists(const std::string& code) const {
    return std::filesystem::is_directory(dir_ / ("db/" + code));
  }

  test::TempDir dir_;
};

TEST_F(NewBaseTest, ChecksInTheirOrder) {
  struct Case {
    const char* name;
    const char* code;
    BaseCheck expected;
  };
  // Rows that break two rules fix the order: "ENG_34" holds an underscore, yet it is reported as
  // an existing base. The length limits are met from both sides: 2 and 16 letters are refused, 3
  // and 15 are taken.
  const Case cases[] = {
      // The name comes first, whatever the code.
      {"   ", "x", BaseCheck::NoName},
      {"Baza", "ab", BaseCheck::BadCodeLength},
      {"Baza", "  ab  ", BaseCheck::BadCodeLength},  // trimmed first
      {"Baza", "abcdefghijklmnop", BaseCheck::BadCodeLength},
      // An existing base in another letter case, refused before the character tests.
      {"Baza", "ENG_34", BaseCheck::CodeExists},
      {"Baza", "eng_34", BaseCheck::CodeExists},
      {"Baza", "my base", BaseCheck::CodeHasBlank},
      {"Baza", "my_base", BaseCheck::CodeCharacters},
      {"Baza", "my.base", BaseCheck::CodeCharacters},
      {"Baza", "my-base", BaseCheck::CodeCharacters},
      // Characters the earlier check let through: a path, a Polish letter, a tab.
      {"Baza", "..\\x", BaseCheck::CodeCharacters},
      {"Baza", "a/b/c", BaseCheck::CodeCharacters},
      {"Baza", "za\xBF\xF3\xB3w", BaseCheck::CodeCharacters},
      {"Baza", "ab\tcd", BaseCheck::CodeCharacters},
      {"Baza", "abc", BaseCheck::Ok},
      {"Baza", "  Test2  ", BaseCheck::Ok},
      {"Baza", "abcdefghijklmno", BaseCheck::Ok},
      {"Baza\r\nx", "abc", BaseCheck::LineEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CheckBaseParameters(Input(c.code, c.name), true), c.expected);
  }
  // Editing never looks at the code.
  EXPECT_EQ(CheckBaseParameters(Input("x y_"), false), BaseCheck::Ok);
  EXPECT_EQ(CheckBaseParameters(Input("x", " "), false), BaseCheck::NoName);
  TBaseParameterInput cd = Input("abc");
  // The parameter file keeps one value a line, so a line end inside a value would push all later
  // values down.
  cd.RecordingsCdDir = "a\nb";
  EXPECT_EQ(CheckBaseParameters(cd, false), BaseCheck::LineEnd);

  EXPECT_STREQ(BaseCheckMessage(BaseCheck::BadCodeLength),
               "Prosz\xEA wprowadzi\xE6 poprawny kod bazy (od 3 do 15 znak\xF3w).");
  // The literal is split because a hex escape takes in the hex digits after it: with "e" directly
  // behind \xBF both would be read as one number.
  EXPECT_STREQ(BaseCheckMessage(BaseCheck::CodeCharacters),
               "Kod bazy mo\xBF" "e sk\xB3" "ada si\xEA tylko z liter i cyfr.");
  EXPECT_STREQ(BaseCheckMessage(BaseCheck::Ok), "");
}

TEST_F(NewBaseTest, ANewBaseGetsItsDirectoryCodeAndParameterFile) {
  PrepareNewBaseParameters();
  TBaseParameterInput in = Input("  test ", "  Moja baza ");
  in.Author = " Jan Kowalski ";
  in.RecordingsCdDir = "nagrania ";
  in.CourseLanguage = 7;
  in.CharsetIndex = 2;
  in.PluralExercises = true;
  in.TranslationLanguage = 1;
  const TBaseParametersOutcome outcome = ConfirmBaseParameters(in);
  ASSERT_EQ(outcome.Result, BaseParametersResult::Saved);
  EXPECT_EQ(Paths.BaseCode, "test");
  EXPECT_TRUE(BaseDirectoryExists("test"));
  EXPECT_EQ(BaseParams.BaseTitle, "Moja baza");
  EXPECT_EQ(BaseParams.ForeignCharset, 204);
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/test/zavr_s.txt"),
            "Moja baza\r\n7\r\n1\r\n\r\n0\r\n1\r\n\r\ntest\r\nnagrania \r\nJan Kowalski\r\n\r\n"
            "1\r\n0\r\n1\r\n99000\r\n2\r\n0\r\n0\r\n");

  // The base opens with what was written.
  BaseParams = TBaseParameters{};
  // BaseParams has just been emptied, so the title and the language checked below can only come
  // from the file.
  Paths.BaseDir = Paths.ProgramDir + "db\\test\\";
  ASSERT_TRUE(LoadBaseParameters());
  EXPECT_EQ(BaseParams.BaseTitle, "Moja baza");
  EXPECT_EQ(BaseParams.CourseLanguage, 7);
  EXPECT_TRUE(BaseParams.UserCreatedBase);
  EXPECT_EQ(BaseParams.NewIdFirst, 1);
  EXPECT_EQ(BaseParams.NewIdLast, 99000);
  EXPECT_EQ(BaseParams.ForeignCharset, 204);
  EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(NewBaseTest, ARefusedConfirmationStoresNothing) {
  const TBaseParameters before = BaseParams;
  // Four codes, each refused by a different check: length, existing base, blank, characters. The
  // globals are not reset between the rounds, so a value leaked by one would still show in the
  // next.
  for (const char* code : {"ab", "Eng_34", "a b c", "a_b"}) {
    TBaseParameterInput in = Input(code, "Inna nazwa");
    in.CourseLanguage = 3;
    const TBaseParametersOutcome outcome = ConfirmBaseParameters(in);
    EXPECT_EQ(outcome.Result, BaseParametersResult::Refused) << code;
    EXPECT_EQ(Paths.BaseCode, "");
    EXPECT_EQ(BaseParams.BaseTitle, before.BaseTitle);
    EXPECT_EQ(BaseParams.CourseLanguage, before.CourseLanguage);
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "db"), {}), 1);
}

TEST_F(NewBaseTest, NoDirectoryLeavesTheCodeEmpty) {
  // "db" is a file here: the base directory cannot be made.
  std::filesystem::remove_all(dir_ / "db");
  dir_.Write("db", "x");
  const TBaseParametersOutcome outcome = ConfirmBaseParameters(Input("abc"));
  EXPECT_EQ(outcome.Result, BaseParametersResult::NoDirectory);
  // The input itself was in order, so this shows that a failure after the checks leaves neither
  // code nor title in the globals.
  EXPECT_EQ(Paths.BaseCode, "");
  EXPECT_EQ(BaseParams.BaseTitle, "");
}

TEST_F(NewBaseTest, AMissingDbDirectoryIsMade) {
  std::filesystem::remove_all(dir_ / "db");
  EXPECT_EQ(ConfirmBaseParameters(Input("abc")).Result, BaseParametersResult::Saved);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "db/abc/zavr_s.txt"));
}

TEST_F(NewBaseTest, AFileThatCannotBeWrittenTakesTheNewBaseBack) {
  // The parameter file is refused by the writer.
  KeepFileAsItIs(Paths.ProgramDir + "db\\abc\\zavr_s.txt", "test");
  const TBaseParametersOutcome outcome = ConfirmBaseParameters(Input("abc", "Nowa"));
  EXPECT_EQ(outcome.Result, BaseParametersResult::NotSaved);
  EXPECT_EQ(Paths.BaseCode, "");
  EXPECT_EQ(BaseParams.BaseTitle, "");
  // A directory left behind would block a second try, since an existing directory is enough to
  // have its code refused.
  EXPECT_FALSE(BaseDirectoryExists("abc"));
  EXPECT_EQ(TakeMessages().size(), 1u);
}

TEST_F(NewBaseTest, EditingTheOpenBaseKeepsItsCodeAndMakesNoDirectory) {
  // As a new code "Eng_34" would be refused, both for existing and for its underscore; an edit
  // saves it unchanged.
  Paths.BaseCode = "Eng_34";
  BaseParams.UserCreatedBase = false;
  BaseParams.BaseTitle = "Angielski 34 ";
  BaseParams.BaseSubtitle = "demo";
  BaseParams.DictionaryCaption = "S\xB3ownik";
  BaseParams.BaseNote = "uwaga";
  BaseParams.CourseLanguage = 1;
  BaseParams.TranslationLanguage = 6;
  BaseParams.SentenceModeEnabled = true;
  BaseParams.CaseSensitive = true;
  BaseParams.NewIdFirst = 60000;
  BaseParams.NewIdLast = 69999;
  BaseParams.KeptLine17 = 5;
  BaseParams.RecordingsCdDir = "nagrania\\ang ";

  TBaseParameterInput in = BaseParameterInputOfGlobals();
  EXPECT_EQ(in.Code, "Eng_34");
  in.RecordingsCdDir = "inne";
  in.AddCdDriveLetter = true;
  ASSERT_EQ(ConfirmBaseParameters(in).Result, BaseParametersResult::Saved);
  EXPECT_EQ(Paths.BaseCode, "Eng_34");
  // Compared whole, so that a setting the test does not edit cannot get lost unseen. The sixth
  // line is 0 because UserCreatedBase is false; in the new base's file above it is 1.
  EXPECT_EQ(test::TempDir::Read(dir_ / "db/Eng_34/zavr_s.txt"),
            "Angielski 34\r\n1\r\n0\r\ndemo\r\n1\r\n0\r\nS\xB3ownik\r\nEng_34\r\ninne\r\n\r\nuwaga\r\n"
            "6\r\n1\r\n60000\r\n69999\r\n0\r\n5\r\n1\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir_ / "db"), {}), 1);
}

}  // namespace
}  // namespace zv

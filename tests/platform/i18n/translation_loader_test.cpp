/*
 * Checks the translation loader against real folders on disk, from the language list to the text
 * tables it names. One test reads a good folder, and the others break a folder in one way and
 * expect false with an error that names the file and the problem. The table of bad files also
 * checks that a failed load leaves the caller's tables as they were. The folders are built by
 * I18nFolder, which clears its directory both when made and when destroyed.
 */
#include "platform/i18n/translation_loader.h"

#include <gtest/gtest.h>

#include "platform/i18n/i18n_folder.h"
#include "support/deep_json.h"

namespace ih {
namespace {

using i18n_test::I18nFolder;

TEST(TranslationLoader, ReadsTheListedTablesInOrder) {
  I18nFolder folder;
  // The first entry leaves out "enabled", which must then read as true. The second is switched off
  // but must still appear in the result, in its listed place.
  folder.Write("languages.json", R"json([
    {"name": "Portuguese (Brazil)", "code": "pt-BR", "file": "pt-BR.json"
},
    {"name": "French (France)", "code": "fr-FR", "file": "fr.json", "enabled": false}
  ])json");
  // The accented key and text must come through unchanged, so the lookup below uses the same
  // spelling.
  folder.Write("pt-BR.json", R"({"Loading": "Carregando...", "Acentuação": "é ç ã"})");
  // A table with no terms is valid and gives an empty map, not an error.
  folder.Write("fr.json", "{}");

  TranslationTables tables;
  std::string error;
  ASSERT_TRUE(LoadTranslationTables(folder.Path(), tables, error)) << error;
  // Stops the test on a wrong count, since the lines below index both tables.
  ASSERT_EQ(tables.size(), 2u);
  EXPECT_EQ(tables[0].name, "Portuguese (Brazil)");
  EXPECT_EQ(tables[0].code, "pt-BR");
  EXPECT_TRUE(tables[0].enabled);
  EXPECT_EQ(tables[0].texts.at("Loading"), "Carregando...");
  EXPECT_EQ(tables[0].texts.at("Acentuação"), "é ç ã");
  EXPECT_EQ(tables[1].file, "fr.json");
  EXPECT_FALSE(tables[1].enabled);
  EXPECT_TRUE(tables[1].texts.empty());
}

// One way to spoil a good folder, and the error it must give. The expected file is stated apart
// from the written one, and the expected problem is only a part of the message.
struct BadFolderCase {
  std::string_view what;
  std::string_view file;      // the file written over the good two-language folder
  std::string_view contents;  // empty: the file is removed instead
  std::string_view expectedFile;
  std::string_view expectedProblem;
};

TEST(TranslationLoader, RefusesBadFilesWithAMessageNamingFileAndProblem) {
  // The cases hold string views, so these two built texts need names of their own to outlive the
  // table.
  const std::string deepList = test::DeepArray(1000000);
  // The nesting sits inside a term's value here, so the depth limit has to hold for tables as well
  // as for the list.
  const std::string deepTable = R"({"Loading": )" + test::DeepArray(100) + "}";
  const BadFolderCase cases[] = {
      {"list not JSON", "languages.json", "[{\"name\": ", "languages.json", "not valid JSON"},
      {"list not a list", "languages.json", R"({"name": "English"})", "languages.json", "non-empty list"},
      {"empty list", "languages.json", "[]", "languages.json", "non-empty list"},
      {"entry not an object", "languages.json", R"json(["English"])json", "languages.json",
       "language 1: must be an object"},
      {"name missing", "languages.json", R"json([{"code": "en-US", "file": "en-US.json"}])json",
       "languages.json", "language 1: \"name\" must be a non-empty text"},
      {"code not a text", "languages.json",
       R"json([{"name": "English", "code": 1, "file": "en-US.json"}])json", "languages.json",
       "\"code\" must be a non-empty text"},
      {"file leaves the folder", "languages.json",
       R"json([{"name": "English", "code": "en", "file": "../en-US.json"}])json", "languages.json",
       "\"file\" must be a file name inside the i18n folder, found \"../en-US.json\""},
      {"file in a subfolder", "languages.json",
       R"json([{"name": "English", "code": "en", "file": "a/en-US.json"}])json", "languages.json",
       "must be a file name inside the i18n folder"},
      {"enabled not a flag", "languages.json",
       R"json([{"name": "English", "code": "en", "file": "en-US.json", "enabled": "no"}])json",
       "languages.json", "\"enabled\" must be true or false"},
      {"name listed twice", "languages.json",
       R"json([{"name": "English", "code": "en", "file": "en-US.json"},
           {"name": "English", "code": "pt", "file": "pt-BR.json"}])json",
       "languages.json", "language 2: \"English\" is listed twice"},
      {"nothing enabled", "languages.json",
       R"json([{"name": "English", "code": "en", "file": "en-US.json", "enabled": false}])json",
       "languages.json", "no language is enabled"},
      {"table not JSON", "pt-BR.json", R"({"Loading": "Carregando...",})", "pt-BR.json", "not valid JSON"},
      {"table not an object", "pt-BR.json", R"json(["Loading"])json", "pt-BR.json",
       "must be an object of term -> text"},
      {"text is a number", "en-US.json", R"({"Loading": 3})", "en-US.json",
       "term \"Loading\" must map to a text, found number"},
      {"text is null", "pt-BR.json", R"({"Shop": null})", "pt-BR.json",
       "term \"Shop\" must map to a text, found null"},
      {"table missing", "pt-BR.json", "", "pt-BR.json", "cannot be read"},
      // Found by fuzzing: the parser reports a number too large for any type by another kind of
      // exception than a syntax error, which once went uncaught and ended the game.
      {"number too large", "languages.json", "[1e99999]", "languages.json", "not valid JSON"},
      {"number too large in a table", "en-US.json", R"({"Loading": 5e55555})", "en-US.json",
       "not valid JSON"},
      {"list nested a million deep", "languages.json", deepList, "languages.json", "nests deeper than 64 levels"},
      {"table nested too deep", "pt-BR.json", deepTable, "pt-BR.json", "nests deeper than 64 levels"},
      {"term given twice", "pt-BR.json", R"({"Shop": "Loja", "Shop": "Mercado"})", "pt-BR.json",
       "gives the key \"Shop\" twice"},
  };
  for (const BadFolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The path comes from the test's name, so every case uses the same directory. Clearing it on
    // each pass keeps one case's bad file from reaching the next.
    I18nFolder folder;
    i18n_test::WriteTwoLanguages(folder);
    if (c.contents.empty()) {
      std::filesystem::remove(folder.Path() / c.file);
    } else {
      folder.Write(c.file, c.contents);
    }
    // A marker entry shows whether a failed load touched the output, even when the list is good
    // and only a table is bad.
    TranslationTables tables(1);
    tables[0].name = "untouched";
    std::string error;
    EXPECT_FALSE(LoadTranslationTables(folder.Path(), tables, error));
    // The full path is expected, not just the file name.
    EXPECT_NE(error.find((folder.Path() / c.expectedFile).string()), std::string::npos) << error;
    // Languages are counted from 1 in these messages: the case that repeats "English" in its
    // second entry expects "language 2".
    EXPECT_NE(error.find(c.expectedProblem), std::string::npos) << error;
    ASSERT_EQ(tables.size(), 1u);
    EXPECT_EQ(tables[0].name, "untouched");
  }
}

// Found by fuzzing the scene loader, which reads its files the same way: a folder in place of a
// file opens and fails only when read.
TEST(TranslationLoader, RefusesAFolderInPlaceOfAFile) {
  for (const char* file : {"languages.json", "pt-BR.json"}) {
    SCOPED_TRACE(file);
    I18nFolder folder;
    i18n_test::WriteTwoLanguages(folder);
    // The file has to go first, because a directory cannot be created under a name that a file
    // still holds.
    std::filesystem::remove(folder.Path() / file);
    std::filesystem::create_directory(folder.Path() / file);
    TranslationTables tables;
    std::string error;
    EXPECT_FALSE(LoadTranslationTables(folder.Path(), tables, error));
    // Path and problem are matched as one piece, so the error must blame the replaced file itself.
    EXPECT_NE(error.find((folder.Path() / file).string() + ": cannot be read"), std::string::npos) << error;
  }
}

TEST(TranslationLoader, ReportsAMissingFolder) {
  TranslationTables tables;
  std::string error;
  EXPECT_FALSE(LoadTranslationTables("/nonexistent/i18n", tables, error));
  // With the whole folder gone, the list is the file reported. The message is compared in full,
  // including the reason in brackets.
  EXPECT_EQ(error, "/nonexistent/i18n/languages.json: cannot be read (it is missing)");
}

}  // namespace
}  // namespace ih

#pragma once
// A throwaway i18n folder for tests, written file by file and removed with the fixture.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace ih::i18n_test {

class I18nFolder {
 public:
  I18nFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    path_ = std::filesystem::path(::testing::TempDir()) / ("ih-i18n-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~I18nFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  I18nFolder(const I18nFolder&) = delete;
  I18nFolder& operator=(const I18nFolder&) = delete;

  void Write(std::string_view file, std::string_view text) const {
    std::ofstream(path_ / file, std::ios::binary) << text;
  }
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Two languages with one shared term each way, the shape of the game's own tables.
inline void WriteTwoLanguages(const I18nFolder& folder) {
  folder.Write("languages.json", R"json([
    {"name": "English (United States)", "code": "en-US", "file": "en-US.json"},
    {"name": "Portuguese (Brazil)", "code": "pt-BR", "file": "pt-BR.json"}
  ])json");
  folder.Write("en-US.json", R"({"Loading": "Loading...", "Shop": "Shop"})");
  folder.Write("pt-BR.json", R"({"Loading": "Carregando...", "Shop": "Loja"})");
}

}  // namespace ih::i18n_test

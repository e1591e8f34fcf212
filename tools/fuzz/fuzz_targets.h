#pragma once
// The fuzz targets: each takes one input and returns what went wrong with it, or an empty text.
// A crash, a hang or a leak is found by the fuzzer's sanitizers; a wrong answer (a read that
// differs from the model, an accepted value out of its range) is returned here. The libFuzzer
// programs (fuzz_main.cpp, built with -DIH_FUZZ=ON) abort on a returned problem; the normal test
// suite runs every target over its seeds and over every input that once failed
// (tests/fuzz_cases/<target>/).
//
//   script_reader       a play script, as text
//   scene_loader        a scene file (it may include the shipped scene fragments), loaded the way
//                       the game loads a scene and played for a few frames
//   translation_loader  languages.json, then the tables "en-US.json" and "pt-BR.json",
//                       separated by zero bytes
//   command_line        the program's arguments, separated by zero bytes
//   settings_store      a sequence of store operations (settings_store_target.cpp), run against
//                       the file store, the memory store and a plain model of both

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ih::fuzz {

using FuzzInput = std::span<const std::uint8_t>;

std::string FuzzScriptReader(FuzzInput input);
std::string FuzzSceneLoader(FuzzInput input);
std::string FuzzTranslationLoader(FuzzInput input);
std::string FuzzCommandLine(FuzzInput input);
std::string FuzzSettingsStore(FuzzInput input);

struct FuzzTarget {
  std::string_view name;
  std::string (*run)(FuzzInput input);
};

std::span<const FuzzTarget> FuzzTargets();
const FuzzTarget* FindFuzzTarget(std::string_view name);

}  // namespace ih::fuzz

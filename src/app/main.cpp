// The ironhall program: everything it does is in RunApp, so that tests can run it whole.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/app_main.h"
#include "app/window_run.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return ih::RunApp(args, std::cout, std::cerr, ih::ShowStartupErrorBox);
}

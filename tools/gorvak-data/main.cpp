// gorvak-data: reads data texts with the game's own reader and writer.
// See docs/data-format.md.

#include <iostream>
#include <string>
#include <vector>

#include "DataTool.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  int code = gorvak::datatool::Run(args, std::cout, std::cerr);
  std::cout.flush();
  return code;
}

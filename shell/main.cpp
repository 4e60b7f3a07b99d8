// Program entry: the whole run, from start-up to shut-down, is the shell's.
#include "shell/windows/RunProgram.h"

int main(int argc, char** argv) { return orlex::shell::runProgram(argc, argv); }

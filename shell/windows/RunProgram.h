// The program's entry: "orlex [--workdir DIR]" (default the current folder).
#pragma once

namespace orlex::shell {

// Creates the application, runs the start-up sequence to its end and returns the
// process's exit code.
int runProgram(int argc, char** argv);

}  // namespace orlex::shell

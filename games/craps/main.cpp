/*
 * Passes the command line to RunProgram and returns its exit code.
 */
#include "common/framework/program.h"

int main(int argc, char** argv) {
    return tarrowyn::RunProgram(argc, argv);
}

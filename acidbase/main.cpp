#include "acidbase_program.h"
#include "run_main.h"

int main(int argc, char** argv) { return lytes::runMain(argc, argv, lytes::acidbaseProgram); }

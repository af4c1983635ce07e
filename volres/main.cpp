#include "run_main.h"
#include "volres_program.h"

int main(int argc, char** argv) { return lytes::runMain(argc, argv, lytes::volresProgram); }

/*
 * Passes the command line to ProgramBlock, whose result becomes the exit code.
 */
#include "frontend/program_block.h"

int main(int argc, char** argv) { return ProgramBlock(argc, argv); }

// Dikteron, the dictionary.
#include "apps/dikteron/dikteron_startup.h"

int main(int argc, char** argv) { return zv::DikteronMain(argc, argv); }

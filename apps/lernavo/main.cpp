// Lernavo, the vocabulary trainer.
#include "apps/lernavo/lernavo_startup.h"

int main(int argc, char** argv) { return zv::LernavoMain(argc, argv); }

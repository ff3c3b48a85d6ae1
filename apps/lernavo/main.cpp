// Lernavo, the vocabulary trainer.
#include "core/ui/lernavo_startup.h"

int main(int argc, char** argv) { return zv::LernavoMain(argc, argv); }

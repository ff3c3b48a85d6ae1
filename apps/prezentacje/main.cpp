// Prezentacje, the presentations.
#include "apps/prezentacje/prezentacje_startup.h"

int main(int argc, char** argv) { return zv::PrezentacjeMain(argc, argv); }

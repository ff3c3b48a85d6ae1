#include "lessons/logic/text_layout.h"

#include "lessons/logic/choice_options.h"

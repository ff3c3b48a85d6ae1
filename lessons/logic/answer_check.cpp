#include "lessons/logic/answer_check.h"

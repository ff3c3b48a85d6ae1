#include "lessons/logic/lesson.h"

#include "lessons/logic/learning.h"

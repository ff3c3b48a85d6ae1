#include "lessons/logic/scheduler.h"

#include "lessons/logic/bonus.h"

#include "management/logic/management.h"

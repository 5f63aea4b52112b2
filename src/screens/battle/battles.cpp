#include "screens/battle/battles.h"

#include "screens/tutorial/tutorial.h"

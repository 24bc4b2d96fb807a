/*
 * Defines, once for the program, the record its header declares extern.
 */
#include "practice_state.h"

PracticeState Module1;

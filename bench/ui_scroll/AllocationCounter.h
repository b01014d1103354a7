#pragma once
// How many times the process allocated with operator new (the counter replaces the global one).

long AllocationCount();

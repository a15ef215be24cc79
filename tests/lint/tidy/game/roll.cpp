// A null pointer written as 0, which modernize-use-nullptr names.
#include <cstdint>

int32_t* NoDice() { return 0; }

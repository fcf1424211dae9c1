// MinGW's own powf is x87 code: several times slower than that of Windows' C run-time DLL, and rounded differently.
// Its import library hides the DLL's function, but still has the pointer to it.

extern "C" float (*const __imp_powf) (float, float);

extern "C" float powf (float base, float exponent);
extern "C" float powf (float base, float exponent) { return __imp_powf (base, exponent); }

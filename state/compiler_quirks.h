#pragma once
// GCC 12's optimiser reports overlapping or oversized copies inside libstdc++
// (std::string's operator+ with a literal first, a vector of strings growing)
// once they are inlined into code that makes neither: its known false
// positives at -O2 and above. KV_STRING_COPY_WARNINGS_OFF and _ON bracket the
// functions where it reports them, and nowhere else.

#if defined(__GNUC__) && !defined(__clang__)
#define KV_STRING_COPY_WARNINGS_OFF                                                                                  \
  _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")                                    \
      _Pragma("GCC diagnostic ignored \"-Warray-bounds\"") _Pragma("GCC diagnostic ignored \"-Wstringop-overflow\"") \
          _Pragma("GCC diagnostic ignored \"-Wstringop-overread\"")
#define KV_STRING_COPY_WARNINGS_ON _Pragma("GCC diagnostic pop")
#else
#define KV_STRING_COPY_WARNINGS_OFF
#define KV_STRING_COPY_WARNINGS_ON
#endif

#include "exercises/ch02/problemesch02.h"

namespace exo5ch02 {

std::span<const Texercice> exercicesProblemes() {
    return {};
}

} // namespace exo5ch02

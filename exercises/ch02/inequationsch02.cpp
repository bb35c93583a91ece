#include "exercises/ch02/inequationsch02.h"

namespace exo5ch02 {

std::span<const Texercice> exercicesInequations() {
    return {};
}

} // namespace exo5ch02

#include "platform/nubrel/Carneve_struttdati.h"

#include <cstring>

namespace nubrel {

TNeve convertiArchivioNeve(const TNeveOld& vecchio)
{
    vantor::TImmagineByte<TNeve::Dimensione> img;
    std::memcpy(img.data(), vecchio.Byte.data(), 88);
    return vantor2::DaImmagine<TNeve>(img);
}

} // namespace nubrel

#pragma once

// The covers a plinth is checked with, for the check and for the report's
// input chapter, so that both print and use the same figures.

#include "checks/foundations/UVerificaFondazioni.h"

namespace checks {

// The least bars (mm) a plinth's body and its piles are designed from: the
// plinth preferences', else 12 and 16 mm.
int DiametroMinimoCorpoPlinto();
int DiametroMinimoPali();

// Where a plinth's covers come from: the general data's; the durability
// set's (the general data ask for it and the model gives one); the general
// data's although asked from the durability data, for an existing concrete
// (its bars lie where they were built) or for a model giving no set.
enum class TOrigineCopriferriPlinto { DatiGenerali, Durabilita, ClsEsistente, DurabilitaNonDisponibile };

// The clear covers (cm) a plinth of concrete `nCls` (strength `fck`,
// daN/cm²) is checked with: its body's at the body's least bar, its piles'
// at the piles' least bar, from the durability set or the general data's
// "Copriferro Corpo Plinti" and "Copriferro Pali".
struct TCopriferriPlinto {
    double Corpo = 0, Pali = 0;
    TOrigineCopriferriPlinto Origine = TOrigineCopriferriPlinto::DatiGenerali;
    TDatiDurabilita Durabilita;
};
TCopriferriPlinto CopriferriPlinto(const nubrel::TInputMovra& m, int nCls, double fck);

} // namespace checks

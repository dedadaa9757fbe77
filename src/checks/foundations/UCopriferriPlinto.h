#pragma once

// The covers a plinth is checked with, for the check and for the report's
// input chapter, so that both print and use the same figures.

#include "checks/foundations/UVerificaFondazioni.h"

namespace checks {

// The least bars (mm) a plinth's body and its piles are designed from: the
// plinth preferences', else 12 and 16 mm.
int DiametroMinimoCorpoPlinto();
int DiametroMinimoPali();
// The least bar (mm) of a socket's walls: the plinth preferences', else 8 mm.
int DiametroMinimoBicchiere();

// Where a plinth's covers come from: the general data's; the durability
// set's (the general data ask for it and the model gives one); the general
// data's although asked from the durability data, for an existing concrete
// (its bars lie where they were built) or for a model giving no set.
enum class TOrigineCopriferriPlinto { DatiGenerali, Durabilita, ClsEsistente, DurabilitaNonDisponibile };

// Where a socket's cover comes from: the general data's "Copriferro
// Bicchiere Plinti"; the durability set's at the socket's least bar, when
// the durability data are followed and ask for more (the engineer's larger
// value is kept, a smaller one never lays the bars inside the durability
// cover); the body's, for a model that never set the socket's (0).
enum class TOrigineCopriferroBicchiere { DatiGenerali, Durabilita, ComeCorpo };

// The clear covers (cm) a plinth of concrete `nCls` (strength `fck`,
// daN/cm²) is checked with: its body's at the body's least bar, its piles'
// at the piles' least bar, from the durability set or the general data's
// "Copriferro Corpo Plinti" and "Copriferro Pali"; its socket's as
// TOrigineCopriferroBicchiere says.
struct TCopriferriPlinto {
    double Corpo = 0, Pali = 0, Bicchiere = 0;
    TOrigineCopriferriPlinto Origine = TOrigineCopriferriPlinto::DatiGenerali;
    TOrigineCopriferroBicchiere OrigineBicchiere = TOrigineCopriferroBicchiere::DatiGenerali;
    TDatiDurabilita Durabilita;
};
TCopriferriPlinto CopriferriPlinto(const nubrel::TInputMovra& m, int nCls, double fck);

} // namespace checks

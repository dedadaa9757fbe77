#pragma once
// The damage-limit chord rotations of an existing concrete building at one
// step of the linear assessment: where the preferences ask for the
// element checks of the damage limit, the drift check of the step (SLD or
// SLO) checks every concrete beam span, column and wall on its yield chord
// rotation θy (Circolare 2019 C8.7.2.3.2, EN 1998-3 A.3.2.4) against the
// demand of the step's linear analysis, and lowers the capacity PGA of the
// limit state of every element that fails.
#include "calcrun/pga/UPassoPGA.h"
#include "calcrun/pga/UPassoPGA_Pareti.h"

namespace calcrun {

struct TConteggioRotazioniSLDPGA {
    int Errori = 0;          // failed members plus failed wall pieces
    int MembriFalliti = 0;   // beam spans and columns
    int MembriControllati = 0;
    TConteggioCordaParetiPGA Pareti;
    TEsclusiRotazioneSLD Esclusi; // of the three families
};

// Beam spans and columns (strengthened ones on their strengthened
// sections, as the step's other chord-rotation checks take them), then the
// walls, at `codice` 1 (SLD) or 9 (SLO) under the multiplier `lamda`; with
// `saltaTrovati` elements whose capacity is already found are not checked
// again. Each element by VerificaRotazioneSLDCampata,
// VerificaRotazioneSLDColonna or VerificaRotazioneSLDParete; those the
// check leaves out are counted in `Esclusi`.
TConteggioRotazioniSLDPGA VerificheRotazioneSLDElementi(const nubrel::TInputMovra& m, corlin::TDatiCalcoloSEF& lin,
                                                        int codice, double lamda, bool saltaTrovati = false,
                                                        corlin::TPGA_UscitaElementi* uscita = nullptr);

} // namespace calcrun

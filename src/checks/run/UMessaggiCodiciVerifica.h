#pragma once
// The log's writers from outcome code to text, one per kind of code: each
// writes, for a code that means something, one message (counted once) in
// the colour it is given, red for failures and blue for warnings, and
// nothing for the code of a check that passed. The texts live with the
// check that sets the codes; the floor strips of the floor module and the
// reinforced masonry keep theirs here.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Strutture.h"

namespace checkdata {
struct TParete;
}

namespace checks {

class TGiornaleVerifiche;

// Floor strips checked by the floor module: codes 0..16 ("" beyond).
std::string TestoErroreSolaioPendrel(int codice);
// Reinforced masonry: codes 0..10 ("" for the codes without a text).
const char* TestoErroreMuraturaArmata(int codice);

// Code of the soil checks with its approach (0 none, 1 "A1+M1", 2 "A2+M2").
void VisualizzaErroreCAfond(TGiornaleVerifiche& g, int codice, int tipo, vantor::TColor colore);
// Joints checked by the 2008 rules.
void VisualizzaErroreCANodo2008(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Service checks of concrete: their texts come with the section results.
void VisualizzaErroreCAser(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Composite steel-concrete columns: the code of their check.
void VisualizzaErroreCAsc(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Steel members.
void VisualizzaErroreMe(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Timber members: the outcome code of the member check (codes 0..26, ""
// beyond), and the writer of its failures.
std::string TestoErroreVerificaLegno(int codice);
void VisualizzaErroreLe(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Timber members.
void VisualizzaErroreLe2(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Base isolators.
void VisualizzaErroreIsolatore(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Floor strips as continuous beams.
void VisualizzaErroreSol_Stc(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Floor strips checked by the floor module.
void VisualizzaErroreSol_Pendrel(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Infill panels.
void VisualizzaErroreTamponamento(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
// Plinths, with the settlement safety factor and the socket's e/D the
// texts quote.
void VisualizzaErrorePli(TGiornaleVerifiche& g, int codice, double coeffSicCedimenti, double eSuDBicchiere,
                         vantor::TColor colore);
// Masonry by rule set: the out-of-plane rules, the 1987 rules, the current
// rules; reinforced masonry.
void VisualizzaErroreMur3274(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
void VisualizzaErroreMur87(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
void VisualizzaErroreMurNTC(TGiornaleVerifiche& g, int codice, vantor::TColor colore);
void VisualizzaErroreMurArm(TGiornaleVerifiche& g, int codice, vantor::TColor colore);

// An arch that failed: the check it carries.
void VisualizzaErroriArco(TGiornaleVerifiche& g);

// A concrete raft's record (".Platee"): whether its soil checks left
// warnings (a case not run for want of strata, ...), and those warnings in
// blue under the approach of each case ("VERIFICATA" first when
// `verificata`), the ultimate, collapse and damage blocks in turn.
bool EsistonoSegnalazioniPlatea(const std::vector<uint8_t>& record);
// The warnings of a passed wall in blue ("VERIFICATA" first when
// `verificata`): a reinforced-masonry pier's under "Maschio n", a concrete
// wall's per layer ("Strato n"), per pier ("Maschio n") or, of a wall of
// generic shape, its own; nothing without warnings.
void VisualizzaSegnalazioniParete(const checkdata::TParete& p, bool verificata, TGiornaleVerifiche& g);
void VisualizzaSegnalazioniPlatea(const std::vector<uint8_t>& record, bool verificata, TGiornaleVerifiche& g);

} // namespace checks

#pragma once
// Chapters of the verification procedure: how each family of elements is
// checked (reinforced concrete, steel, timber, cross-laminated panels,
// masonry), the notes of the non-linear static analysis and the special
// prescriptions that close the element chapters. They print no results: the
// wording follows the design code, the check preferences and the elements
// present.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/vantor/Grafica.h"

namespace nubrel {
class TInputMovra;
}

namespace report {

void StampaTitoloProceduraVerifica();
// Notes of the pushover analysis: material laws, shear law, hinge length.
void StampaProceduraVerificaNonLineare(const nubrel::TInputMovra& modello);
// Reinforcing steels in use, each name followed by ", ", split by
// constitutive law (hardening flag 1 or not), or those with the
// Menegotto-Pinto law.
void ElencoAcciaiPerModelloCostitutivo(const nubrel::TInputMovra& modello, std::string& conIncrudimento,
                                       std::string& perfettamentePlastici);
void ElencoAcciaiMenegottoPinto(const nubrel::TInputMovra& modello, std::string& elenco);

// The theory of each family of elements under the calculation report's
// numbered heading: the model's code and kind of work, the check
// preferences choose the text.
void StampaTeoriaElementiCA(const nubrel::TInputMovra& modello);
void StampaTeoriaElementiAcciaio(const nubrel::TInputMovra& modello);
void StampaVerificaElasticaAcciaio();
void StampaTeoriaElementiLegno();
void StampaTeoriaElementiXlam();
void StampaTeoriaElementiMuratura(const nubrel::TInputMovra& modello);

// What the reinforced-concrete theory chooses its text by.
struct TSceltaTeoriaCA {
    vantor::TNormativa normativa = vantor::TNormativa::DM2018;
    // An existing building assessed: the lists name bending and shear only,
    // and neither stability, service checks nor capacity design follow.
    bool valutazione = false;
    // The column list names the joint check (class A under the 2008 code).
    bool nodiNellElenco = false;
    // Torsion in the columns' list, in the beams' and foundation beams'
    // lists, and its section.
    bool torsionePilastri = false, torsioneTravi = false, sezioneTorsione = false;
    bool taglioCiclico = false;  // the shear under cyclic action, for seismic combinations
    bool gerarchia = false;      // capacity design in the design or in the checks
    // The shear capped by the elastic spectrum's, for columns and beams.
    bool taglioSpettroElasticoPilastri = false, taglioSpettroElasticoTravi = false;
    bool pareteNonDissipativa = false; // walls designed on the elastic spectrum
};
// The choices of a model: its code and kind of work, the check preferences.
TSceltaTeoriaCA SceltaTeoriaCA(const nubrel::TInputMovra& modello);

// The texts under their heading, which the caller writes (the calculation
// report its numbered one, the general report its paragraph title).
// `font` is the writer's font marker of a report with a body font of its
// own: it opens every line and follows every Greek letter; empty, the
// lines go as the calculation report writes them.
void TestoTeoriaElementiCA(const TSceltaTeoriaCA& scelta, const std::string& font = {});
void TestoTeoriaElementiAcciaio(vantor::TNormativa normativa, const std::string& font = {});
void TestoTeoriaElementiLegno(const std::string& font = {});
void TestoTeoriaElementiMuratura(vantor::TNormativa normativa, const std::string& font = {});

// Pictures of the cross-laminated chapter: the plate with its membrane and
// bending forces (633 x 327), the system-coefficient graph, the check
// formulas and the symbol M⊥ of a legend line.
vantor::TBitmap Image38();
vantor::TBitmap Image39();
vantor::TBitmap Image40();
vantor::TBitmap Image41();
vantor::TBitmap Image42();
vantor::TBitmap Image43();
vantor::TBitmap Image44();
vantor::TBitmap Image45();
vantor::TBitmap Image46();
vantor::TBitmap Image47();
vantor::TBitmap Image48();
vantor::TBitmap Image49();
vantor::TBitmap Image50();
vantor::TBitmap Image51();
vantor::TBitmap Image52();
// Pictures of the pushover notes: the Kent & Park concrete law, the two
// laws of the reinforcing steel, the Menegotto-Pinto loops and their
// equations, the elastic-brittle shear law and the Sezen & Moehle
// resistance, the plastic-hinge lengths (norm's formula for D.M. 2008 and
// Eurocode 8-3 A.5, Roride & Vudurudid, Eurocode 8-3 A.9, Panagiotakos & Al.).
vantor::TBitmap imgPushOv1();
vantor::TBitmap img_MatIncr();
vantor::TBitmap img_MatPlast();
vantor::TBitmap Image57();
vantor::TBitmap Image58();
vantor::TBitmap img_modSeizeMoehle();
vantor::TBitmap img_formSeizeMoehle();
vantor::TBitmap img_CernPlast1();
vantor::TBitmap img_CernPlast2();
vantor::TBitmap img_CernPlast3();
vantor::TBitmap img_CernPlast4();
vantor::TBitmap img_CernPlast5();
// The hinge-length sentence and picture (1..5 for img_CernPlast1..5) of a
// design code and of the hinge-length method of the pushover preferences
// (0 the norm's formula, 1 Roride & Vudurudid, 2 Eurocode 8-3 A.9, other
// values Panagiotakos & Al.).
struct TCernieraPlasticaRel {
    std::string frase;
    int immagine = 0;
};
TCernieraPlasticaRel LunghezzaCernieraPlasticaRel(vantor::TNormativa normativa, uint8_t metodo);

// The branches of the Menegotto-Pinto picture, strains in units of the
// yield strain and stresses of the yield stress (E = 1): the first loading
// and two reversals, with the plastic excursions ξ1, ξ2 that set the
// curvature of the branches after them.
struct TRamoMenegottoPintoRel {
    double er = 0, sr = 0, e0 = 0, s0 = 0, R = 0;
};
struct ParametriMenegottoPinto {
    double b = 0.08, R0 = 20, a1 = 18.5, a2 = 0.15;
    TRamoMenegottoPintoRel rami[3];
    double xi[2] = {0, 0};
    double fine = 0; // strain at which the last branch is cut
};
ParametriMenegottoPinto CicliMenegottoPinto();
double SigmaCicliMenegottoPinto(const ParametriMenegottoPinto& p, int ramo, double e);

// Reinforced-concrete theory: parabola-rectangle law of concrete, the
// steel law, the six failure fields, the cyclic shear resistance.
vantor::TBitmap Image3();
vantor::TBitmap Image11();
vantor::TBitmap Image5();
vantor::TBitmap Image65();

// Composite columns: slenderness, plastic resistances, the filled circular
// section, the confinement coefficients, buckling, second order, the N-M
// polygon and the biaxial checks.
vantor::TBitmap pilcomp1();
vantor::TBitmap pilcomp2();
vantor::TBitmap pilcomp3();
vantor::TBitmap pilcomp4();
vantor::TBitmap pilcomp5();
vantor::TBitmap pilcomp6();
vantor::TBitmap pilcomp7();
vantor::TBitmap pilcomp8();
vantor::TBitmap pilcomp9();
vantor::TBitmap pilcomp10();
vantor::TBitmap pilcomp11();

// Steel elements: lateral-torsional buckling, the symbol of the plateau
// slenderness, and the shear buckling of web panels.
vantor::TBitmap Image22();
vantor::TBitmap Image23();
vantor::TBitmap Image24();
vantor::TBitmap Image25();
vantor::TBitmap Image27();
vantor::TBitmap Image28();
vantor::TBitmap Image29();
vantor::TBitmap Image30();
vantor::TBitmap Image31();
vantor::TBitmap Image32();


// A picture of the theory on a line of its own (alignment code 2: centred).
void StampaFiguraImmagine(const vantor::TBitmap& immagine, int allineamento);
// Composite steel-concrete columns: requirements, resistance, stability.
void StampaTeoriaColonneComposte();

void StampaPrescrizioneTamponamentiIrregolari(const nubrel::TInputMovra& modello);
void StampaControlloDuttilita();
void StampaPrescrizionePareteNonDissipative();
// The ductility note is due for Eurocode and 2018 designs of new buildings
// below use class IV, once an element chapter was written.
bool ControlloDuttilitaDovuto(const nubrel::TInputMovra& modello);


} // namespace report

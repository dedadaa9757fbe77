#pragma once
// Resistances of the parts of a steel joint to EN 1993-1-8: bolts in shear,
// tension and punching, bearing of a bolt on a plate, fillet welds, the
// concrete under a base plate with its effective area, and the least edge
// and pitch distances of bolt holes. Lengths in mm, forces in N, stresses
// in N/mm²; the steel's partial factors those of the code in force
// (`NormaUnioni`), the concrete's γc 1.5 with αcc 0.85.
#include <string>

#include "platform/vantor/Strutture.h"

namespace udf::progettisti {

// The steel's partial factors of a code: γM0 and γM1 of the sections and
// members (EN 1993-1-1 6.1, NTC 2018 4.2.4.1.1 Tab. 4.2.VII), γM2 of the
// net sections, bolts and welds (EN 1993-1-8 Table 2.1, NTC 2018 Tab.
// 4.2.XII), read from the one table of every code
// (`vantor::CoefficientiAcciaio`): the NTC 2008 and 2018 give 1.05, 1.05,
// 1.25; the Eurocodes leave them to the national annex, and the Italian
// one sets the same 1.05, 1.05, 1.25 - the values the member checks take
// under every code, so that a joint is never credited more than the
// members it joins; the older codes, which have no joints of ours, take
// the NTC's.
struct TCoefficientiAcciaioUnioni {
    double M0 = 1.05, M1 = 1.05, M2 = 1.25;
};
TCoefficientiAcciaioUnioni CoefficientiAcciaioUnioni(vantor::TNormativa norma);

// The code the designers of this thread design to: NTC 2018 until a
// caller sets another for its scope. The module's driver sets the model's
// before it designs, designs again or checks a joint, so that one joint
// comes out the same from every road.
vantor::TNormativa NormaUnioni();
class TNormaUnioni {
public:
    explicit TNormaUnioni(vantor::TNormativa norma);
    ~TNormaUnioni();
    TNormaUnioni(const TNormaUnioni&) = delete;
    TNormaUnioni& operator=(const TNormaUnioni&) = delete;

private:
    vantor::TNormativa Precedente;
};
// The factors of the code in force.
double GammaM0();
double GammaM1();
double GammaM2();
// The concrete's γc and αcc under a plate (EN 1993-1-8 6.2.5 through
// EN 1992-1-1 6.7 and 3.1.6(1)): NTC 2008 and 2018 (4.1.2.1.1.1) give αcc
// 0.85; the Eurocode leaves it to the national annex (1.0 recommended),
// and the Italian one sets 0.85, as the steel's factors are the annex's:
// one value under every code of the joints.
constexpr double GammaC = 1.5;
constexpr double AlfaCC = 0.85;

// A bolt of the metric coarse series: nominal and hole diameter, tensile
// stress area, the class's ultimate and yield strength, and its nut's
// width across flats and least width across corners (ISO 4032), which
// give the mean diameter of the punching check.
struct TBullone {
    int d = 0;
    double d0 = 0, As = 0, fub = 0, fyb = 0, s = 0, e = 0;
    std::string Classe;
    double dm() const { return (s + e) / 2; }
};
// The outside diameter of the hand socket that tightens the bolt's nut:
// the nut's width across corners and a wall 0.15 of its width across flats
// each side (about the sockets of DIN 3124: 25 mm for a 18 mm nut, 42 for
// 30, 50 for 36).
double DiametroBussola(const TBullone& b);

// The bolt of a diameter (12 to 30) and class ("4.6", "5.6", "6.8", "8.8",
// "10.9"); another diameter or class is refused with an Italian message.
TBullone Bullone(int diametro, const std::string& classe);

// Shear resistance of one shear plane (Table 3.4): through the thread on
// As with αv 0.6 for the classes 4.6, 5.6 and 8.8 and 0.5 for the others;
// through the shank on the gross area with αv 0.6.
double ResistenzaTaglio(const TBullone& b, bool pianoSulFiletto = true);
// Tension resistance, k2 0.9.
double ResistenzaTrazione(const TBullone& b);
// Punching shear of a plate of thickness tp and strength fu under the nut.
double ResistenzaPunzonamento(const TBullone& b, double tp, double fu);

// Bearing of a bolt on a plate of thickness t and strength fu, the load in
// one direction: αd of an end bolt e1 / 3 d0, of an inner bolt
// p1 / 3 d0 − 1/4; k1 of an edge bolt min(2.8 e2 / d0 − 1.7, 1.4 p2 / d0 − 1.7,
// 2.5), of an inner bolt min(1.4 p2 / d0 − 1.7, 2.5); 0 for a distance not
// given (no edge or no neighbour in that direction).
struct TRifollamento {
    double alfaB = 0, k1 = 0, FbRd = 0;
};
TRifollamento Rifollamento(const TBullone& b, double t, double fu, double e1, double p1, double e2, double p2);

// An angle's leg bolted flat on a face and pulled off it (6.2.6.6): the
// equivalent T-stub of 6.2.4 on leff = 0.5 ba, ba the angle's length, m
// from the bolts' line to the middle of the other leg's thickness, e the
// line's distance to the leg's free edge (n = min(e, 1.25 m)), nb bolts of
// stress area As each holding at most Ft (what holds it: its own tension,
// or less), the leg ta thick of fy, Lb the bolts' free length. Table 6.2:
// Mpl = 0.25 leff ta² fy / γM0, Lb* = 8.8 m³ As nb / (leff ta³); with
// prying (Lb <= Lb*) the least of FT,1 = 4 Mpl / m, FT,2 = (2 Mpl + n Σ Ft)
// / (m + n) and FT,3 = Σ Ft; without it of 2 Mpl / m (`FT1`) and FT,3.
// Not computed (FTRd 0) without a positive m, n and leff.
struct TTStubAngolare {
    bool Calcolato = false, Leva = false;
    double m = 0, n = 0, leff = 0, LbStella = 0, FT1 = 0, FT2 = 0, FT3 = 0, FTRd = 0;
};
TTStubAngolare TStubAngolare(double m, double e, double ba, int nb, double As, double Ft, double ta, double fy,
                             double Lb);

// Fillet weld (4.5.3.3): the design shear strength and the resistance per
// mm of a throat a.
double ResistenzaSaldaturaUnitaria(double fu, double betaW);
double ResistenzaSaldatura(double a, double fu, double betaW);

// Concrete under a base plate (6.2.5): fcd = αcc fck / γc; α of the area
// that spreads the load, sqrt(Ac1 / Ac0) at most 3, Ac1 the largest area
// like the plate's B x L, centred on it, within the support's Bs x Ls and
// at most three times the plate's sizes; fjd = βj α fcd with βj 2/3. In a
// support `h` deep (0: not known) that area grows at most h beyond the
// plate's sizes (b2 - b1 and d2 - d1 at most h, EN 1992-1-1 6.7(3)).
double Fcd(double fck);
double AlfaAppoggio(double B, double L, double Bs, double Ls, double h = 0);
double Fjd(double fck, double alfa);
// The additional bearing width c = t sqrt(fy / (3 fjd γM0)) and the
// effective area of an I column (h, b, tw, tf) on a plate B across the
// flanges and L along the depth: each flange's (b + 2c)(tf + 2c), the
// web's (h − 2tf − 2c)(tw + 2c), each within the plate.
double LarghezzaAggiuntiva(double t, double fy, double fjd);
double AreaEfficaceI(double h, double b, double tw, double tf, double c, double B, double L);

// The reduction for flexural buckling of a strut of length Lcr and radius
// of gyration i on curve c (α 0.49), EN 1993-1-1 6.3.1.2.
double ChiCurvaC(double Lcr, double i, double fy);

// The least distances of holes (Table 3.3): e1 and e2 1.2 d0, p1 2.2 d0,
// p2 2.4 d0. A distance at its least value passes. A distance of 0 is not
// checked (no neighbour in that direction).
enum TCodiceErrore : int {
    ERR_Nessuno = 0,
    ERR_E1 = 1,
    ERR_E2 = 2,
    ERR_P1 = 3,
    ERR_P2 = 4,
    ERR_NessunBullone = 10,
    ERR_NessunoSpessoreBase = 11,
    ERR_ColonnaInTrazione = 12,
    ERR_NessunoSpessoreFlangia = 13,
    ERR_DatiNonValidi = 14,
    ERR_SpazioInsufficiente = 15,
    ERR_MomentoAsseDebole = 16,
    ERR_NessunCollegamentoControvento = 17,
    ERR_CalcestruzzoTirafondi = 18,
    ERR_NessunCoprigiunto = 19,
    // Timber joints: spacings and distances below their least values, a
    // fastener the timber designer does not cover.
    ERR_A1 = 20,
    ERR_A2 = 21,
    ERR_A3t = 22,
    ERR_A3c = 23,
    ERR_A4t = 24,
    ERR_A4c = 25,
    ERR_ConnettoreNonPrevisto = 26,
    // A force along the fasteners on other than bolts of the series
    // through a steel plate.
    ERR_TiroNonPrevisto = 27,
    ERR_NessunaFlangiaColonna = 28,
    ERR_ControventiNonInLinea = 29,
    ERR_NessunaTestaColonna = 30,
    ERR_NessunaSedia = 31,
    ERR_NessunaTestaCA = 32,
    ERR_NessunaFlangiaCA = 33,
    ERR_MomentoDeboleTrave = 34,
    // A brace's gusset under a column head that clashes with the head's bolts.
    ERR_FazzolettoTesta = 35,
    // A butt-welded splice whose section is slender (class 4), or whose
    // section does not hold the forces.
    ERR_SezioneClasse4 = 36,
    ERR_SaldaturaTesta = 37,
    // A beam butt-welded on a face it does not fit (wider than the flange,
    // or not between the support's flanges), or a support not of I shape.
    ERR_FacciaSaldatura = 38,
    // Lapped purlins whose fillet welds no throat makes hold, or too short.
    ERR_SaldaturaSovrapposizione = 39,
    // Lapped purlins whose bolts find no room on the flanges.
    ERR_BulloniSovrapposizione = 40,
    // Timber joints whose force reverses its sense: the unloaded edge or
    // end below the loaded one's least value, which it becomes in turn.
    ERR_A4cDueVersi = 41,
    ERR_A3cDueVersi = 42,
    // A beam's end plate on a column's flange: the column's web too slender
    // for the web's checks (d/tw above 69 epsilon), or its panel short in
    // shear even with the stiffeners and the supplementary web plate.
    ERR_AnimaColonnaSnella = 43,
    ERR_PannelloColonna = 44,
    // Double angle cleats: no angle of the list and no number of bolts
    // hold, or none finds room on the beam's web and the support's face.
    ERR_NessunaSquadretta = 45,
    ERR_SpazioSquadrette = 46,
    // The cover plate over the secondaries' top flanges: none of the list
    // holds, or its bolts find no room on the flanges.
    ERR_NessunCoprigiuntoAli = 47,
    ERR_SpazioCoprigiuntoAli = 48,
    // An end plate on a column's web wider than the web's flat between
    // the root radii.
    ERR_FlangiaFraLeAli = 49,
    // A seat angle under an end plate on a column's web: no angle of the
    // list and no number of bolts hold, or its bolts find no room.
    ERR_NessunaSediaAngolare = 50,
    ERR_SpazioSediaAngolare = 51,
    // A cover-plate splice of two profiles whose step asks for a pack
    // thicker than the splice lays out.
    ERR_ImbottituraSpessa = 52,
    // An end plate on a column's web with braces: a brace's gusset on the
    // side of the plate's extension (the two would take one place), or the
    // column's web too thin for the gussets' welds.
    ERR_FazzolettoSuEstensione = 53,
    ERR_AnimaSottoFazzoletti = 54,
    // A seat angle on a column's flange whose bolts find no room on it.
    ERR_SpazioSediaAla = 55,
    // A rib's bolts too near the support's face and its welds for the
    // socket that tightens them.
    ERR_SpazioChiaveNervatura = 56,
    // A rib on a column's web whose bolts stand between the column's
    // flanges, where the room along their axis does not take the bolt and
    // the tool that tightens its nut.
    ERR_SpazioChiaveAliColonna = 57,
};
int ControllaDistanze(double d0, double e1, double e2, double p1, double p2);
// The Italian text of a code.
std::string TestoErrore(int codice);

} // namespace udf::progettisti

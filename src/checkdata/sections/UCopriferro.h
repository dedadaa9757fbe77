// The one cover of the model and what follows from it. The model's covers
// ("Copriferro Travi di Elevazione in C.A." and the others) are clear
// covers to the outermost bar of the member, the stirrup where there is
// one (EN 1992-1-1 4.4.1.1(1), NTC 2018 §4.1.6.1.3: the distance from the
// concrete surface to the outer surface of the nearest reinforcement,
// links included). A main bar's axis lies a stirrup and half a bar deeper;
// the checks' effective depth, the bar lines and the drawn sections all
// take that depth from here, so that what is checked is what is drawn.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "checkdata/sections/UStaffatureSezione.h"
#include "platform/vantor/Strutture.h"

namespace nubrel {
struct TStrutturaDatiGenerali;
}

namespace checkdata {

// Depth of a main bar's axis below the face (cm): the clear cover to the
// stirrup `copriferro` (cm), the stirrup `diamStaffa` (mm, 0: none) and half
// the bar `diamBarra` (mm). In single precision, summed in the order the
// checks' records were always worked in, so that a stored design does not
// move by a rounding.
float AsseBarraDaFaccia(float copriferro, float diamStaffa, float diamBarra);

// Effective depth d = h - c - φst - φ/2 of a section `h` deep (all cm but
// the diameters, mm).
float AltezzaUtileSezione(float h, float copriferro, float diamStaffa, float diamBarra);

// How far a hoop's outer face lies outside the axes of the bars it holds at
// its corners (cm): half a bar and a stirrup.
double ScostamentoStaffaBarre(double diamStaffa, double diamBarra);

// The stirrups of a check record, whose hoop corners lie on the axes of the
// corner bars (mm, as the shear checks store them), with every closed hoop
// moved out to its centre line, half a bar and half a stirrup outside those
// axes, as GeneraPoligoniStaffe draws a hoop about its corners: its outer
// face ScostamentoStaffaBarre from the axes, the bars of diameter
// `diamBarra` inside it, tangent to its inner face. Single-leg cross-ties
// stay on the bars they wrap.
TStaffature StaffeAttornoAlleBarre(const TStaffature& s, double diamBarra);

// The one developed length (whole cm) of a closed hoop whose corners
// `asse` (mm) lie on its centre line, as StaffeAttornoAlleBarre puts them:
// its four sides and two 135° hooks extended 10 diameters each (NTC 2018
// §7.4.6.2.2, EN 1998-1 5.6.1), as the sections print it, the schedules
// list it and the bills weigh it; the stirrup `diamStaffa` in mm.
int LunghezzaStaffaChiusa(const std::array<vantor::TPointS, 4>& asse, double diamStaffa);

// The straight extension of a tie's 135° hook (mm): 10 diameters (NTC 2018
// §7.4.6.2.2, EN 1998-1 5.6.1), never below the least extension of a 135°
// bend, 5 diameters and 50 mm (EN 1992-1-1 8.5, Fig. 8.5).
double ProlungamentoUncinoLegatura(double diamLegatura);

// The one developed length (whole cm) of a single-leg cross-tie whose two
// ends `a` and `b` (mm) lie on the axes of the bars it holds, as the shear
// checks store it: the leg between those axes, at each end a 135° bend round
// its bar on the tie's centre line (radius half the bar `diamBarra` and half
// the tie `diamLegatura`, mm) and the hook's extension
// (ProlungamentoUncinoLegatura), as the sections draw it
// (PoligonoTerminaleSegmento), the cards print it, the schedules list it
// and the bills weigh it.
int LunghezzaLegatura(const vantor::TPointS& a, const vantor::TPointS& b, double diamLegatura, double diamBarra);

// The one developed length (whole cm) of a circular hoop whose centre line
// has the radius `raggioAsse` (cm): the circle and the overlap of its two
// 135° hooks of 10 diameters (NTC 2018 §7.4.6.2.2, EN 1998-1 5.6.1), as the
// column card prints it, the schedule lists it and the bill weighs it; the
// hoop `diamStaffa` in mm.
int LunghezzaStaffaCircolare(double raggioAsse, double diamStaffa);

// Exposure classes of EN 206 by the model's number (the number of the
// model's general data, `ClasseEsposizione`): 0 X0, 1-4 XC1-XC4, 5-7
// XD1-XD3, 8-10 XS1-XS3. "" for a number outside.
std::string NomeClasseEsposizione(int32_t classe);

// The least cover for durability of the exposure class (mm), for a working
// life of 50 years, without the allowance for deviation:
// - Eurocodes: cmin,dur of EN 1992-1-1 Table 4.4N in the structural class
//   S4, one class lower for a member of slab geometry and one lower for a
//   concrete of the strength of Table 4.3N (`fck` in N/mm²);
// - NTC 2008 and 2018: the Circolare's table C4.1.IV for bars, by the
//   environment of NTC Table 4.1.III (ordinary X0, XC1-XC3; aggressive XC4,
//   XD1, XS1; very aggressive XD2, XD3, XS2, XS3), the slab column
//   (`piastra`: slabs, walls, plates) or the others', the lower figure for
//   a concrete of at least C0, the higher from Cmin, 5 mm more below Cmin.
// 0 for another code or a class outside.
int32_t CopriferroMinimoDurabilita(vantor::TNormativa norma, int32_t classe, bool piastra, double fck);

// The warning of a member whose clear cover to the stirrup `copriferro`
// (cm) is below the durability cover of CopriferroMinimoDurabilita; "" when
// it is not, or no class or code gives one.
std::string AvvisoCopriferroDurabilita(double copriferro, vantor::TNormativa norma, int32_t classe, bool piastra,
                                       double fck);

// The strength class (N/mm²) the durability tables read for a concrete of
// the materials' `fck` (daN/cm²). The materials give a class's fck at ten
// times its N/mm² (C25/30 at 250), so the class is that tenth, to the half
// N/mm² (Rck 300 at 0.83 Rck = 249 is a C25/30 too): the exact
// conversion (24.52 N/mm²) would read a C25/30 below its own class and ask
// 5 mm more cover than the table gives it.
double ClasseResistenzaDurabilita(double fck);

// The same for a member of the model: its code, and its exposure class
// when the general data's durability switch (`Durabilita`) gives one;
// `fck` in daN/cm² as the materials hold it.
std::string AvvisoCopriferroModello(const nubrel::TStrutturaDatiGenerali& dg, double copriferro, bool piastra,
                                    double fck);

// The cover (cm) a plate or raft is checked and its bars laid with: the
// general data's "Copriferro Piastre di Fondazione" for a panel on the
// ground (a foundation raft or a panel on soil), "Copriferro Piastre di
// Elevazione" otherwise; 4 cm for a model that never set it (0, or not a
// number). The plates' check, their bars and the report read it here.
float CopriferroPiastraModello(const nubrel::TStrutturaDatiGenerali& dg, bool suTerreno);

// The cover (cm) floor strips and balconies are checked with: the general
// data's "Copriferro Solai"; the 2 cm of a new model's covers for a model
// that never set it (0, or not a number).
float CopriferroSolaiModello(const nubrel::TStrutturaDatiGenerali& dg);

} // namespace checkdata

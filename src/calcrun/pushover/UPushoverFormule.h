#pragma once
// Capacity formulas of the members of the fibre model: the ultimate strain
// of the stirrup-confined core (modified Kent and Park), the plastic hinge
// length, and the shear resistances of a member end (concrete and stirrups,
// and the compressed struts as NTC 2018 §4.1.2.3.5.2). Pure functions.
// Units: cm, daN, daN/cm² unless said; bar diameters in mm; strains pure.
#include "checks/existing/URotazioniCorda.h"

namespace calcrun {

// A concrete section by its shape letter and eight dimensions (cm):
//  'R' rectangle B1 × H1;
//  'C' circle of radius B1;
//  'T' web B1 wide, flange overhangs B2 (left) and B3 (right), flange H1
//      thick on top of a web H2 high (an L when one overhang is 0);
//  'F' inverted T: web B1 × H2 standing on a bottom flange H1 thick with
//      overhangs B2 and B3;
//  'I' web B1 × H2 between a top flange H1 thick (overhangs B2, B3) and a
//      bottom flange H3 thick (overhangs B4, B5);
//  '+' cross: vertical arm B1 wide, horizontal arm H2 high, arms B2 (left),
//      B3 (right), H1 (up) and H3 (down) long.
struct TFormaSezioneNL {
    char Forma = 'R';
    double B1 = 0, H1 = 0;
    double B2 = 0, B3 = 0, B4 = 0, B5 = 0, H2 = 0, H3 = 0;
};

// fc, fyh in N/mm²; s, sides and cover in cm; ds in mm.
double DeformazioneUltimaConfinataRett(double ds, double fc, double fyh, double g, double eps0, double s, double b1,
                                       double b2, double c);
double DeformazioneUltimaConfinataCirc(double ds, double fc, double fyh, double g, double eps0, double s, double R,
                                       double c);
double DeformazioneUltimaConfinata(const TFormaSezioneNL& f, double ds, double fc, double fyh, double g, double eps0,
                                   double s, double c);
// Formula kinds 0..3 (0 NTC 2018 C8.7.2.2); dbL in cm, fy and fc in N/mm².
double LunghezzaCernieraPlastica(int formula, double L, double h, double dbL, double fy, double fc);
// Hinge length of a steel member of length L from the shape factor of its
// profile (elastic moduli Wx, Wy and plastic moduli Zx, Zy).
double LunghezzaCernieraPlasticaAcciaio(double L, double Wx, double Wy, double Zx, double Zy);
double CoefficienteAlfaC(double fcd, double N, double lato1, double lato2);
double CotgThetaTaglio(double bw, double alfaC, double fcd, double s, double Asw, double fy, double alfa,
                       double cotMax);
double ResistenzaTaglioBielle(double& cotTheta, double fcd, double bw, double h, double copriferro, double N,
                              double cotAlfa, double Asw, double fy, double s, double cotMax);
double ResistenzaTaglioArmata(bool soloStaffe, double k, double fc, double L, double d, double N, double Ag,
                              double Asw, double fy, double s);
struct TResistenzeTaglio {
    double V1 = 0, V2 = 0, Vr1 = 0, Vr2 = 0, Cot1 = 0, Cot2 = 0;
};
// V1 across B1 (shear along the width), V2 across H1; bounded by the
// struts and by Vmax1, Vmax2.
TResistenzeTaglio ResistenzeTaglioSezione(const TFormaSezioneNL& f, double fcd, double L, double N, double Asw1,
                                          double Asw2, double fy, double s, double Vmax1, double Vmax2);

// A member jacketed in reinforced concrete is worked out as one monolithic
// member with its jacket, and the capacities so found are then cut: shear
// resistance, yield moment, yield and ultimate chord rotation each times
// 0.9 (Circolare NTC 2018 C8.7.4.2.1).
inline constexpr double FattoreCamiciaCA = checks::FattoreCamiciaCA;
// The resistances of a jacketed end: those of the monolithic section `f`
// (struts included) times FattoreCamiciaCA, then bounded by Vmax1, Vmax2,
// which belong to the joints and are not cut.
TResistenzeTaglio ResistenzeTaglioCamicia(const TFormaSezioneNL& f, double fcd, double L, double N, double Asw1,
                                          double Asw2, double fy, double s, double Vmax1, double Vmax2);

} // namespace calcrun

#pragma once
// Capacity formulas of the members of the fibre model: the ultimate strain
// of the stirrup-confined core (modified Kent and Park), the plastic hinge
// length, and the shear resistances of a member end (concrete and stirrups,
// and the compressed struts as NTC 2018 §4.1.2.3.5.2). Pure functions.
// Units: cm, daN, daN/cm² unless said; bar diameters in mm; strains pure.
namespace calcrun {

// Shape codes handled: 'R' rectangle (B1 × H1) and 'C' circle (radius B1).
struct TFormaSezioneNL {
    char Forma = 'R';
    double B1 = 0, H1 = 0;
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

} // namespace calcrun

#pragma once
// Resistance domains of reinforced-concrete sections, as built or
// strengthened: the N-M domain about the section's X axis or, the section
// turned a quarter turn, about its Y axis; the same with the confined
// concrete of a strapped or wrapped section and with the parts a jacket adds
// to the outline; the Mx-My domain at a given axial force.
//
// The domain is traced by its strain planes (NTC 2018 §4.1.2.3.4.1, EN
// 1992-1-1 6.1 (3)): the ultimate planes pivoting on the lowest bar at εud,
// on the compressed edge at εcu and, with the whole section compressed, on
// the fibre at h (εcu - εc2) / εcu; for members designed without
// dissipation under D.M. 2008 and NTC 2018 (ductility letter 'N') the
// first-yield planes that the design of those members uses (no tensioned
// bar beyond fyd / Es, no concrete beyond εc2), so that the domain shown is
// the one the check held the demand against.
//
// Units: cm, daN, daN·cm, daN/cm²; strains as pure numbers. Axial force
// positive in compression; a positive moment compresses the fibres of
// negative y (Mx) or of negative x (My), as the section engine takes them.
// Every entry answers an outcome code of the section engine
// (quarnet::TEsitoSezione, text by TestoEsitoSezione); a section or a
// material the engine cannot work on gives its code and no points.
#include <cstdint>
#include <vector>

#include "checks/sections/UArmatureComuni.h"
#include "platform/quarnet/Ucalcoloslu2.h"
#include "platform/quarnet/Ustrutturedatislu.h"
#include "platform/vantor/Strutture.h"

namespace checks {

// A point of a domain: N (daN) and M (daN·cm) of the N-M domain, or Mx and
// My (daN·cm) of the biaxial one, with the strain field of its plane (1 to
// 6; the first-yield planes: 1 all in tension, 2 the bar yields, 4 the
// concrete at εc2 with the bar still in tension, 5 the bar compressed, 6
// the uniform compression).
struct TPointD_L {
    double X = 0, Y = 0;
    uint8_t Campo = 0;
};
using TVetPointD_L = std::vector<TPointD_L>;

// A part a strengthening adds to the section (the concrete of a jacket): one
// solid outline in the section's frame (cm), beside the existing concrete,
// never over it, at most 50 vertices. Its bars are the section's bars.
struct T_VertSez {
    vantor::TVetPointS Vertici;
};
using TVetVertSez = std::vector<T_VertSez>;

// The concrete of a strengthened domain: the plain concrete's design
// strength and strains and, when confined, the confined strength fcc, its
// ultimate strain and the slope of the confined branch (daN/cm² per unit
// strain, as the confinement routines give it). The confined law rises from
// the parabola's top at εc2 along that slope to fcc at εccu; a slope of 0
// is the parabola-rectangle of strength fcc (a jacket's concrete).
struct TCalcestruzzoDominio {
    double fcd = 0, eps_c2 = 0.002, eps_cu = 0.0035;
    double fcc = 0, eps_ccu = 0.0035, Pendenza = 0;
};
// The materials of the section engine for that concrete (confinato: the
// confined law, else the plain parabola-rectangle) and the steel of `acciaio`
// (fyd, Es, εud, k). The top of the parabola, fcc - slope (εccu - εc2), must
// stay above 0: EsitoSezioneMaterialeNonValido otherwise.
int MaterialiDominio(const quarnet::TMaterialiSLU& acciaio, const TCalcestruzzoDominio& cls, bool confinato,
                     quarnet::TMaterialiSLU& m);

// The section of a column as the domain routines take it: the outline of
// its concrete shape (DisponiVerticiSezioneGen, centred on the shape's
// bounding box; a circle as its polygon) and one bar at each given point
// (cm) with its diameter (mm, also the diameter of its area); a diameter
// not above 0 (or missing) leaves its point out. False, with the section
// emptied, for a shape without an outline.
bool Da_SezioneRidottaPilastro_A_TSezioneNew(const TFormaCLS& forma, const vantor::TVetPointS& punti,
                                             const std::vector<float>& diametri, quarnet::TSezioneNew& sez);

// The section with the added parts as further solid polygons.
quarnet::TSezioneNew SezioneConParti(const quarnet::TSezioneNew& sez, const TVetVertSez& parti);

// Number of axial forces sampled on each side of an N-M domain.
constexpr int PuntiLatoDominioNM = 60;

// The safety factor of a demand against a domain: NRd / NEd beyond the
// axial range (the limit of the demand's sign), SentinellaCoeffSic for a
// moment below 1 daN·cm within it, else the resisting moment of the
// demand's sign at its axial force over the demand (0 when the domain holds
// no moment of that sign there: the section cannot take it).
struct TEsitoDominio {
    int Esito = quarnet::EsitoSezioneOk;
    double CoeffSic = 0;
    double NMin = 0, NMax = 0; // axial resistances in tension and compression
};

// Whether CostruisciDomRott draws the first-yield planes for `norma` and
// the non-dissipative flag.
bool SnervamentoDomRott(vantor::TNormativa norma, bool nonDissipativo);

// N-M domain about the section's X axis: the points from the axial limit in
// tension along one moment sign to the limit in compression and back along
// the other, denser near the limits (the curve turns fastest there). The
// first-yield planes with `nonDissipativo` under D.M. 2008 and NTC 2018.
// `fattore` multiplies the resisting moments (1 for a member as built).
// MEd, NEd: the demand the factor is worked out for. `puntiLato` axial
// forces are sampled on each side.
TEsitoDominio CostruisciDomRott(vantor::TNormativa norma, bool nonDissipativo, double fattore,
                                const quarnet::TMaterialiSLU& m, double MEd, double NEd,
                                const quarnet::TSezioneNew& sez, TVetPointD_L& punti,
                                int puntiLato = PuntiLatoDominioNM);
// The same about the section's Y axis: the section turned a quarter turn
// (x' = y, y' = -x), so that M is the moment My.
TEsitoDominio CostruisciDomRott_RuotaSez(vantor::TNormativa norma, bool nonDissipativo, double fattore,
                                         const quarnet::TMaterialiSLU& m, double MEd, double NEd,
                                         const quarnet::TSezioneNew& sez, TVetPointD_L& punti);

// Bonded FRP strips along the member: their points (cm, the area lumped
// at each, cm²), design stress and strain at debonding (daN/cm², pure
// number). No points: no strips.
struct TvetFRP {
    quarnet::TListaPuntiFrp Punti;
    double ffd = 0, eps_fd = 0;
};

// N-M domain of a strengthened section: its concrete confined (or plain
// without `confinato`), the added parts in the outline, the resisting
// moments times `fattore` (0.9 for a jacketed member taken as monolithic,
// Circolare 2019 C8.7.4.2.1); about X, or about Y with `direzioneY`.
// Ultimate planes. With FRP strips the strain fields bounded by the strips'
// debonding strain as well (DominioResistenzaSezioneCA, the half of each
// moment sign as its fields give it: the positive half, then the negative
// one from its compressive end) and the demand's factor by
// VerificaPressoflessioneSezioneCA.
TEsitoDominio CAM_DominioRott_FCRETTA(double fattore, const quarnet::TMaterialiSLU& acciaio,
                                      const TCalcestruzzoDominio& cls, double MEd, double NEd,
                                      const quarnet::TSezioneNew& sez, const TvetFRP& frp,
                                      const TVetVertSez& parti, TVetPointD_L& punti, bool confinato,
                                      bool direzioneY);

// Mx-My domain at the axial force NEd of a section with its confined or
// plain concrete and its added parts: nPunti neutral-axis directions evenly
// over the full turn, the resisting moments (times `fattore`) of the
// ultimate plane carrying NEd at each. The factor is that of the demand
// (MxEd, MyEd) along its own direction (Calcolo_Sez_FlexCompDev_2Mom_B);
// an axial force outside the section's range gives its code
// EsitoSezioneOltreLimiti, the factor NRd / NEd and no points.
TEsitoDominio CAM_DominioRott_FC_Deviata(double fattore, const quarnet::TMaterialiSLU& acciaio,
                                         const TCalcestruzzoDominio& cls, double NEd, double MxEd, double MyEd,
                                         const quarnet::TSezioneNew& sez, const TVetVertSez& parti, int nPunti,
                                         TVetPointD_L& punti, bool confinato);

// The checks of one demand against the same strengthened sections.
// Uniaxial (about X, or about Y with `direzioneY`): the ultimate plane
// carrying NEd whose moment has the sign of MEd and is the larger (a moment
// of exactly 0 is taken as -100 daN·cm), MRd times `fattore`;
// CoeffSicurezza as TEsitoDominio says; Verificata when it is 1 or more.
// The section's outcome code in Esito, with nothing else, for what the
// engine cannot work on.
void VerSez_FCR_CAM(double fattore, const quarnet::TMaterialiSLU& acciaio, const TCalcestruzzoDominio& cls,
                    double NEd, double MEd, const quarnet::TSezioneNew& sez, const TVetVertSez& parti, bool confinato,
                    bool direzioneY, quarnet::TRisultatoFlessione& r);
// Biaxial: the resisting moment of the ultimate plane carrying NEd that
// points along (MxEd, MyEd) (Calcolo_Sez_FlexCompDev_2Mom_B on the section
// with its parts and concrete), the moments and, within the axial range,
// the factor times `fattore`.
void CAM_Ver_Sez_FlexCompDev(double fattore, const quarnet::TMaterialiSLU& acciaio, const TCalcestruzzoDominio& cls,
                             double NEd, double MxEd, double MyEd, const quarnet::TSezioneNew& sez,
                             const TVetVertSez& parti, bool confinato, quarnet::TRisultatoDeviata& r);

} // namespace checks

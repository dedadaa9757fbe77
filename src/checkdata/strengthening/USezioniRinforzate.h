#pragma once
// Strengthened sections of existing members: at a position along a beam or
// a column (percent of its length), the longitudinal elements that the
// strengthening adds as equivalent bars, and the concrete law when a steel
// jacket confines the section.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"

namespace vantor2 {
struct TMaterCls;
struct TMaterGenerico;
class TEditorMaterialiDialog;
}

namespace checkdata {

// The section as the section-type editor describes it: the first single the
// overall width b, the third the depth h, the fifth the width of the face
// that full-width sheets are bonded to.
struct TInfoTipoTrave {
    std::array<float, 8> Valori{};
    float b() const { return Valori[0]; }
    float h() const { return Valori[2]; }
    float BFaccia() const { return Valori[4]; }
};

// The member's strengthening record as far as these routines read it.
struct TRinforzoAsta {
    static constexpr std::size_t Dimensione = 1460;
    std::array<uint8_t, Dimensione> B{};
    uint8_t Fasciato() const { return B[4]; }
    uint8_t Materiale() const { return B[5]; }
    uint8_t Tipo() const { return B[6]; }
    uint8_t Disposizione() const { return B[7]; }
    float Singolo(std::size_t off) const;
    int32_t Intero(std::size_t off) const;
    uint8_t Byte(std::size_t off) const;
};

// Confined concrete of a steel jacket or straps (lengths cm, thickness mm,
// strengths daN/cm²): the confined strength and the ultimate strain (‰).
// False when the steel confines nothing: separate bands fewer than two (no
// pitch; fcc = fc, ecu untouched), or no steel or no effective arch (fcc =
// fc, ecu 4 ‰); the caller then keeps the plain concrete.
bool CalcolaCalcestruzzoConfinatoCAM(bool continuo, int n, float& fcc, double b, double h, double w, double ts,
                                     double L, double p, double Rc, double t, double fc, double fy, float& ecu);
// Slope of the confined branch: |fcc - fc| / |eps/1000|, eps in ‰.
double PendenzaRamoConfinato(double fcc, double fc, double eps);

struct TSezioneRinforzataTrave {
    float SommaSup = 0, SommaInf = 0;
    float InizioMin = 100, FineMax = 0;
    int32_t StratiSup = 0, StratiInf = 0;
    float Pendenza = 0, Resistenza = 0, DeformazioneUltima = 0;
};
// FRP sheets of a beam (kinds 3 and 4). `fc` and `ecu` (‰) the concrete's.
void CalcolaSezioneRinforzataTrave(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez, double fc, double ecu,
                                   TSezioneRinforzataTrave& out, TBarreEquivalentiRinforzo& barre);

struct TSezioneRinforzataPilastro {
    float Somma = 0;
    float Pendenza = 0, Resistenza = 0, DeformazioneUltima = 0;
};
// Jackets and wraps of a column (kinds 1 and 2; kind 2 with `interruttore`
// set is a steel jacket of angles and bands whose confinement is computed
// when `confinamento` is set; `fy` its steel's yield strength and
// `altezzaLibera` the clear height Luce - HMaxTraCaTesta). P: 0 top, 100 foot.
void CalcolaSezioneRinforzataPilastro(const TRinforzoAsta& r, bool interruttore, double P, const TInfoTipoTrave& sez,
                                      bool confinamento, double fc, double ecu, double fy, double altezzaLibera,
                                      TSezioneRinforzataPilastro& out, TBarreEquivalentiRinforzo& barre);

// ---------------------------------------------------------------------------
// FRP debonding and confinement (CNR-DT 200 R1/2013).

// kG of the fracture energy of end debonding (mm): strips cured in the
// factory (preformed) bond less well than sheets impregnated in place
// (CNR-DT 200 R1/2013 §4.1.3). A system of unknown kind takes the
// preformed value, the smaller energy: a lower debonding strength and a
// longer bond length.
inline constexpr double KGFrpImpregnatoInSitu = 0.037, KGFrpPreformato = 0.023;
// kG of the system kind `sistema` (a `vantor2::SistemaFrp...` code).
double KGSistemaFrp(uint8_t sistema);

// The FRP material as the formulas take it: elastic modulus (N/mm²),
// characteristic rupture strain (‰), environmental factor ηa, partial factor
// of debonding γf,d, and kG (mm) of its system's end debonding
// (KGSistemaFrp; the preformed strips' unless told).
struct TMaterialeFRP {
    double Ef = 0, EpsFk = 0, EtaA = 1, GammaFd = 1.2;
    double KG = KGFrpPreformato;
};
// The concrete: mean compressive and tensile strength (N/mm²) and the
// confidence factor of the existing building.
struct TCalcestruzzoFRP {
    double fcm = 0, fctm = 0, FC = 1;
};
// Design debonding strength of an FRP strip of `strati` layers of `tf` mm,
// `bf` mm wide, bonded to a face `bCm` wide. Mode 0 at the member start
// (the strip anchors towards its end, `lbFineCm` available), 2 at the end
// (`lbInizioCm` available), 1 inside (intermediate debonding, reduced when
// the shorter of the two bond lengths is below the optimal one). Outputs:
// the strength (daN/cm²) and the matching strain (‰) limited to the design
// rupture strain ηa εfk / 1.1. A strip without bond length gives 0.
// `valoreEstremo`: kq of intermediate debonding when positive (1.25 for
// distributed loads), else 1.
void CalcolaResistenzaDelaminazioneFRP(int modo, float& ffdd, float& epsFdd, double bCm, double lbInizioCm,
                                       double lbFineCm, int strati, double tf, double bf, const TMaterialeFRP& frp,
                                       const TCalcestruzzoFRP& cls, double valoreEstremo);
// Optimal bond length (mm) of a strip of total thickness `tf` mm.
double LunghezzaOttimaleAncoraggioFRP(double tf, double bf, double bMm, const TMaterialeFRP& frp,
                                      const TCalcestruzzoFRP& cls);

// FRP confinement of a column section, shape 'C' circular (diameter `b`) or
// 'R' rectangular b × h (cm), corner radius `rc` (cm); continuous wrap or
// bands `bf` mm wide at spacing `passo` cm; `strati` layers of `tf` mm.
// `fcd` (daN/cm²) and `ecu` (‰) the unconfined concrete. Outputs: ultimate
// strain (‰), confined strength (daN/cm²), and the validity flag, cleared
// when the effective lateral pressure is below 0.05 fcd (no confinement:
// strength and strain stay the unconfined ones).
void CalcolaConfinamentoFRP(char forma, bool continuo, double b, double h, double rc, double passo, int strati,
                            double tf, double bf, const TMaterialeFRP& frp, double ecu, double fcd, float& eccu,
                            float& fcc, bool& valido);

// Governing debonding strength of a beam's longitudinal strips at P (%):
// the smaller of the top and bottom faces' (those with a positive sum).
struct TDelaminazioneTrave {
    float Compagno = 0;
    float Resistenza = 0;
};
TDelaminazioneTrave CalcolaDelaminazioneFRPTrave(const TRinforzoAsta& r, const TBarreEquivalentiRinforzo& barre,
                                                 const TInfoTipoTrave& sez, double lunghezzaCm, double P,
                                                 const TSezioneRinforzataTrave& s, const TMaterialeFRP& frp,
                                                 const TCalcestruzzoFRP& cls);

// FRP confinement of a column at P (0 top, 100 foot) from its zones, and the
// debonding strength of its longitudinal FRP elements.
struct TConfinamentoPilastro {
    bool ZonaPresente = false;
    std::array<uint8_t, 122> Zona{};
    float EpsPerMille = 0, Resistenza = 0, Pendenza = 0, DeformazioneUltima = 0;
    bool NonConfinato = true;
    float CompagnoDelam = 0, ResistenzaDelam = 0;
    bool Valido = true;
};
TConfinamentoPilastro CalcolaConfinamentoFRPPilastro(bool calcola, char forma, const TRinforzoAsta& r,
                                                     const TInfoTipoTrave& sez, double lunghezzaCm, double P,
                                                     const TMaterialeFRP& frp, const TCalcestruzzoFRP& cls,
                                                     double fc, double ecu, double epsSu);

// ---------------------------------------------------------------------------
// Steel-strap strengthening (CAM): equivalent bars and strengthened sections.

// Appends the equivalent bars of a beam's straps and longitudinal plates on
// two faces (face 1 at -B/2, the bottom; face 2 at +B/2, the top), positions
// along a face from -H/2 to +H/2 (0 to B and 0 to H with `origineSpigolo`).
// Each face's plate force is the product of its three plate values times
// fp/γ (face 1 twice: two plates); its connectors, n bars of φ mm, carry
// n·3.14·φ²/400·(4500/1.15)/γ; `m1`, `m2` are the forces of the dissipating
// devices. Passing the section's bar strength as γ turns every force into
// the area of the section's bars that carries it. The list is cleared
// first; F1, F2 sum what each face receives.
void AggiungiBarreEquivalentiRinforzo(bool origineSpigolo, bool dispositiviLaterali, bool barreFaccia2,
                                      const std::array<double, 3>& piatto1, const std::array<double, 3>& piatto2,
                                      double m1, double m2, double H, double B, double fp, double gamma,
                                      bool barreFaccia1, int n2, int fi2, int n1, int fi1, float& F2, float& F1,
                                      TBarreEquivalentiRinforzo& lista);
// Four corner bars of a column's straps: each min(2·t·w·l·f/γ, the
// connectors' n·3.14·φ²/400·(4500/1.15)/γ), stored when `flagLista` is set;
// F = four times that in either case. The list is cleared first.
void AggiungiBarreEquivalentiRinforzoSemplice(bool flagLista, TBarreEquivalentiRinforzo& lista, float& F, int fi,
                                              int n, double gamma, double f, bool origineSpigolo, double h, double b,
                                              double t, double w, double l);

// What the strap sections need besides the strengthening record: the
// concrete (fc daN/cm², εcu ‰), the strength of the section's bars and the
// yield strength of the strap steel (daN/cm²), and for columns the table's
// second strength value of that steel.
struct TDatiNastriCAM {
    double fc = 0, ecu = 0, fBarre = 0, fyAcciaio = 0, f2Acciaio = 0;
    bool Confinamento = false;
};
// An entry of the model's structural-steel table (yield strength `fk`, the
// second strength value `fk2`, daN/cm²).
using TMaterAcciaioCarp = vantor2::TMaterGenerico;
// Structural steel n of the model's materials; n outside 1..10 is a range
// error.
const TMaterAcciaioCarp& MaterAcciaioCarp(const vantor2::TEditorMaterialiDialog& ed, int n);
// The strap steel's strengths into the strap data.
void AcciaioNastriCAM(const TMaterAcciaioCarp& a, TDatiNastriCAM& d);
// Beam with straps (kind 5) at P (%): `luce`, `conIn`, `conFi` the span and
// its support widths (cm); `dissipatori` the device values of bytes 13..16
// of the record (start two, end two) from the strap-dissipator table.
void CalcolaSezioneRinforzataTraveNastri(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez,
                                         const TDatiNastriCAM& d, double luce, double conIn, double conFi,
                                         const std::array<float, 4>& dissipatori, TSezioneRinforzataTrave& out,
                                         TBarreEquivalentiRinforzo& barre);
// Column with straps (kind 6) at P (0 top, 100 foot); `altezzaLibera` the
// clear height Luce - HMaxTraCaTesta (cm).
void CalcolaSezioneRinforzataPilastroNastri(const TRinforzoAsta& r, double P, const TInfoTipoTrave& sez,
                                            const TDatiNastriCAM& d, double altezzaLibera,
                                            TSezioneRinforzataPilastro& out, TBarreEquivalentiRinforzo& barre);

} // namespace checkdata

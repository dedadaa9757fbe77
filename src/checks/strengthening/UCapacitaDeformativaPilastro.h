#pragma once
// Deformation (chord-rotation) capacity of a ductile existing
// reinforced-concrete column in the seismic assessment, as the column check
// runs it after the bending check of the given bars: the demands of the
// step's linear analysis at the two ends and in both planes against the
// collapse rotation θu (Circolare 2019 C8.7.2.3.2, EN 1998-3 A.3.2.2), on
// the column as it stands or as its strengthening makes it:
// - FRP: strips on the faces by the strain-field sections of a strengthened
//   end, wraps by their confining term in the empirical θu (CNR-DT 200
//   R1/2013 §4.6.3, EN 1998-3 A.4.4.3);
// - a steel jacket or steel straps: their confinement in the empirical θu
//   (Circolare 2019 C8.7.4.2.2), the concrete's secant modulus;
// - a reinforced-concrete jacket: one monolithic section with the jacket's
//   bars (the diameter that carries their force in the existing steel) and
//   θu kept, θy and My cut by FattoreCamiciaCA (Circolare 2019
//   C8.7.4.2.1).
// A jacket's section may carry a wrap (FRP or steel) over it: its ends are
// then confined as the wrap's data say.
// The results go to the bending block's VerCapDefDs and, for the foot, to
// the foot's own capacity data of the column record.
//
// Units: cm, cm², daN, daN/cm², daN·cm, bar diameters mm. Plain functions.
#include <array>
#include <cstdint>
#include <vector>

#include "checkdata/records/UStruttureDatiVerifiche.h"
#include "checks/existing/UIncrementiRinforzoTrave.h"
#include "checks/strengthening/UPilastriRinforzati.h"
#include "checks/existing/URotazioniCorda.h"
#include "checks/existing/URotazioniCordaRinforzate.h"

namespace checks {

// Secant modulus of concrete Ecm = 22000 (fcm/10)^0.3 MPa (NTC 2018
// §11.2.10.3, EN 1992-1-1 Table 3.1) from the mean strength fcm (daN/cm²;
// for an existing member the strength the assessment takes), in daN/cm².
// A strength that is not a positive number is refused (Italian message).
double ModuloElasticoCalcestruzzo(double fcm);

// One entry of a column's ductile-check data at an end: the axial force and,
// per plane, the chord-rotation demand θ, the shear span Lv and the moment.
struct TDatoDuttilePilastro {
    double N = 0;              // compression positive
    double ThetaX = 0, LvX = 0, MX = 0;
    double ThetaY = 0, LvY = 0, MY = 0;
};
// The rotation demands of the element, per end (0 the head, 1 the foot):
// entry i of the demands takes ductile-data entry i + 1 (entry 0 unused).
struct TDomandaRotazPilastro {
    double N = 0, Theta1 = 0, Lv1 = 0, M1 = 0, Theta2 = 0, Lv2 = 0, M2 = 0;
};
using TDomandaRotaz_Et_Lv_ELEMENTO = std::array<std::vector<TDomandaRotazPilastro>, 2>;
TDomandaRotaz_Et_Lv_ELEMENTO DomandeRotazionePilastro(const std::array<std::vector<TDatoDuttilePilastro>, 2>& duttili);

enum class TRinforzoCapDefPilastro : uint8_t { Nessuno, Frp, Acciaio, CamiciaCA };

struct TDatiCapDefPilastro {
    uint8_t TipoElementoPGA = checkdata::TEPGA_Non_Elaborato;
    bool PrimoPassoPGA = false;
    uint8_t StatoLimite = 0;   // 0 SLV (3/4 θu), 8 SLC (θu)
    // The damage-limit state of the assessment: the yield rotation θy
    // against the demand (EN 1998-3 A.3.2.4, Circolare 2019 C8.7.2.3.2).
    bool Snervamento = false;
    double b = 0, h = 0;       // the section (a circle: b = h = D)
    bool Circolare = false;
    std::array<quarnet::TSezioneNew, 2> Sezioni; // head, foot: the given bars about the centre
    std::array<int, 2> NumeriSezione{1, 3};      // the check sections of the two ends
    std::array<std::vector<TDatoDuttilePilastro>, 2> Duttili;
    double fc = 0, fy = 0, Es = 2.1e6;           // the assessment's strengths
    double Ec = 0;                               // 0: the secant modulus of fc
    double DiamStaffe = 0, PassoStaffe = 0;      // mm, cm
    double fyw = 0, Copriferro = 3;
    std::array<int, 2> Bracci{2, 2};
    bool DettagliSismici = false;                // clear: θu × 0.85
    TRinforzoCapDefPilastro Rinforzo = TRinforzoCapDefPilastro::Nessuno;
    // FRP: strips of each end (strengthened walk) or wraps (confining term).
    std::array<TEstremoCordaRinforzato, 2> StrisceFrp{};
    std::array<TFasciaturaEstremoCA, 2> Fasce{};
    // Steel jacket or straps: their confinement in Fasce (Acciaio set). The
    // angles do not join the longitudinal bars: they stop at the floors.
    // Reinforced-concrete jacket: `ab` each side across, `aa` along the
    // depth, its bars about the existing centre (cm², its own steel), its
    // steel over the existing steel, its concrete.
    double CamiciaAb = 0, CamiciaAa = 0, RapportoAcciaio = 1, fcCamicia = 0;
    std::vector<TBarraRinforzoTrave> BarreCamicia;
};

struct TEsitoCapDefPilastro {
    bool Eseguita = false;        // false: a brittle element, or nothing to check
    TVerCapCorda Capacita;
    double DiamMinLongitudinale = 32000; // mm, the smallest longitudinal bar
    double Ec = 0;                // the modulus used
    double b = 0, h = 0;          // the section the capacities were found on
};
// A brittle element is not checked (Eseguita false); neither is an unsorted
// one except at the first step of the assessment. A section without bars or
// size, or strengths that are not positive numbers, are refused with an
// Italian message: a capacity that cannot be computed is never passed.
TEsitoCapDefPilastro VerificaCapacitaDeformativaPilastro(const TDatiCapDefPilastro& d);

// Into the bending block: after the first step of the assessment and when
// the assessment asks for the check, VerCapDefDs (run flag, outcome, the
// four records foot X, foot Y, head X, head Y: the order every reader of
// the block and the files written before take). The foot's two records go to
// the column's foot capacity data of the block's limit state `ls` (0 SLU,
// 1 SLC, 2 SLD) with the run flag and code (0, or CodiceSluNonVerificata
// when a ratio is below 1) in the block's outcome codes; a check that did
// not run leaves both as they were.
void ScriviCapacitaDeformativaPilastro(checkdata::TColonna& c, int ls, const TEsitoCapDefPilastro& e,
                                       bool dopoPrimoPasso, bool richiesta);
// One 52-byte record (as VerCapDefDs keeps them).
void ScriviVoceCapacitaDeformativa(uint8_t* p, const TVoceCapacitaCorda& v);

} // namespace checks

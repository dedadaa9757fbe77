#pragma once
// One beam line of TBS lattice beams (`TTBS2_CL`): the PREM beam line of
// its base class with the concrete, the general design data, ten
// typologies and, per span, the typology chosen, the bars and the results
// of the two phases; its own file ("Nuovo.sb2"), the ".prm" exchange, the
// bars of a span laid from its typology, the stirrups and the design steps.
// Spans count from 0 here (the base class's section getters from 1);
// lengths in mm.
#include <array>
#include <filesystem>
#include <vector>

#include "modules/prem/TTPREM_class.h"

namespace prem {

using ArrTTBS2_Geometria = std::vector<TTBS2_Geometria>;
// Rows of points of a cross-section: one bar, a pair (a lattice's bottom
// and top, a transverse bar's ends) or a polyline (a stirrup).
using TMatPoint3DS = std::vector<vantor::TVetPoint3DS>;

inline constexpr const char* NomeFileTbs2Predefinito = "Nuovo.sb2";

// The fixed data of each element kind: name, colour, material (0 none,
// 1 the base concrete, 2 plate steel, 3 stud steel, 4 bars, weighed as
// plate steel) and layer.
struct TDatiElemTipoTBS2 {
    const char* Nome;
    uint8_t R, G, B;
    uint8_t Materiale;
    const char* Layer;
};
extern const std::array<TDatiElemTipoTBS2, NumElemTipoTBS2> DatiElemTipoTBS2;

void AggiungiTondino(TBS2_VetTondini& v, bool prof, float xi, float yi, float zi, float xf, float yf, float zf,
                     float b, float h, float fi);
void AggiungiBarra(TBS2_VetTondini& v, float xi, float yi, float zi, float xf, float yf, float zf, float fi);
void AggiungiProfilo(TBS2_VetTondini& v, float xi, float yi, float zi, float xf, float yf, float zf, float b, float h);
// The last bar of the row cut where it crosses an earlier one, at its end
// nearer the crossing.
void TagliaUltimoTondino(TBS2_VetTondini& v);

class TTBS2_CL : public TTPREM_CL {
public:
    TTBS2_CL();

    int32_t ReleaseFileTBS2 = 18;
    quarnet::TMat_Concrete MatCLS;
    TTBS2_DatiGen DG;
    std::vector<int32_t> Vett_IdParam;
    TTBS2_VetParametri Tipi;
    ArrTTBS2_Geometria Geo;
    Ver_Fase1 VF1;
    Ver_Fase2 VF2;

    void Inizializza(bool generaEsempio, bool generaSollRnd);
    // Read whole or refused: a newer release is an error, the object is
    // replaced only by a stream read to its end.
    uint8_t FileApri(const std::filesystem::path& nome);
    // Written beside the file and renamed over it.
    void FileSalva(const std::filesystem::path& nome) const;
    void StreamLegge(vantor::TFlusso& s);
    // In the layout of the object's own release.
    void StreamScrive(vantor::TFlusso& s) const;
    void PremImporta(const std::filesystem::path& nome);
    void PremEsporta(const std::filesystem::path& nome) const;
    void AggiornaGeo();
    void AggiornaTipologia(int numCamp, int numTip);
    void AzzeraVerifiche();

    // Stirrups and design steps of span `numCamp`.
    void Calcola_Staf_Num(int numCamp);
    void Calcola_Staf_c_Num(int numCamp);
    void CalcolaDefaultStaffeAppoggio(int numCamp, bool ricalcolaPasso);
    // Span `nc` from 1: where the halved-pitch end zones stop, cm from the
    // span's support face element origin; 0 at an end without a support stretch.
    void TrovaAscisseFinePassoDimezzato(int nc, float& xSxCM, float& xDxCM) const;
    bool AumentaArmaturaInferiore(int numCamp);
    bool AumentaArmaturaSuperiore(int numCamp);
    bool AumentaReticolare(int numCamp, bool soloPasso);

    // The positions of the bars of one element kind in the cross-section of
    // span `camp` (from 0): x = 0, y across (0 on the axis, negative on the
    // right), z up from the plate's top (TBS2) or the beam's underside.
    void PuntiSezione(int camp, TT_ElemTipo_TBS2 tipo, TMatPoint3DS& punti) const;
    void PuntiSezioneTBS3(int camp, TT_ElemTipo_TBS2 tipo, TMatPoint3DS& punti) const;

    // The 3D steel of span `Camp` (from 1), mm: one kind, or all fifteen.
    // Only reads the object.
    TBS2_MatTondini Armatura3D(int Camp, TT_ElemTipo_TBS2 TypeEl) const;
    TBS2_Trave_MatTondini Armature3D(int Camp) const;
    // Quantities of span `NumCamp` (from 1): the plate, base, stud, side
    // plate and angle volumes (m³) and, per bar diameter in mm (0..49), the
    // length (m) and volume (m³); or the volume of each element kind.
    void Contalita(int NumCamp, float& FondAccVol, float& FondClsVol, float& PioliVol, float& SpondeVol,
                   float& ProfVol, std::vector<float>& DiamLen, std::vector<float>& DiamVol) const;
    void Contalita(int NumCamp, TT_VetS_ElemTipo_TBS2& Volumi) const;
    // Their weights: volume times the unit weight (kg/m³) of the material.
    void CalcolaPesi(int NumCamp, float FondAccVol, float FondClsVol, float PioliVol, float SpondeVol, float ProfVol,
                     const std::vector<float>& DiamLen, const std::vector<float>& DiamVol, float& PesoFondAcc,
                     float& PesoFondCls, float& PesoPioli, float& PesoSponde, float& PesoProf,
                     std::vector<float>& DiamPeso) const;
    void CalcolaPesi(int NumCamp, const TT_VetS_ElemTipo_TBS2& Volumi, TT_VetS_ElemTipo_TBS2& Pesi) const;
    // One stud, shank and head (mm³); the unit weight of a material code.
    double VolumePiolo(int NumCamp) const;
    float PesoUnitario(int NumCamp, int codice) const;

    // The first-phase checks of every span's steel lattice against the
    // first-phase actions of its PREM record: support shear, the bottom
    // chord's tension, the top chord's and the diagonals' buckling (at the
    // support and where the halved pitch ends) and the deflection with the
    // camber, and the concrete base of a TBS1 as a cantilever under the
    // floor laid on it, into VF1.Camp.
    void VerificaFase1();

    // The second-phase checks of span `nc` (from 1) after the concrete is
    // cast, into VF2.Camp: as a composite section (the lattice's residual
    // resistance after its first phase, the diagonals in shear and as
    // connectors) or as a reinforced-concrete section (the chords as bars,
    // the diagonals and stirrups as shear reinforcement); both then check
    // the service stresses of the cracked homogenised section and the
    // deflection with creep and shrinkage.
    void VerificaFase2Mista(int nc);
    void VerificaFase2CA(int nc);
    // Every span's second phase, only when every span passed the first.
    void VerificaFase2();
    // Both phases of every span; with `azzeratutto` the bars and results
    // are first sized to the spans and the results cleared.
    void Verifica(bool azzeratutto);
    // Strengthens each failing span step by step (bars, lattice, stirrups,
    // studs) until it passes or no step is left, then sets the support
    // zones' least stirrups. A span whose pass changes nothing ends with
    // its failing checks kept.
    void Progetta();
    // The least stirrups of the support zones of span `numCamp` (from 0).
    void StaffeMinimeAppoggio(int numCamp);

    // Shrinkage and creep of the beam's concrete (cylinder strength the
    // second strength of `MatCLS`, MPa) and the relative humidity of `DG`:
    // the basic drying-shrinkage strain (per mille, negative), kh and the
    // final creep coefficient (loading after 60 days, humidity about 75 %)
    // from the notional size h0 (mm).
    float DeformazioneRitiroBase() const;
    static float CoefficienteKh(float h0);
    static float CoefficienteViscosita(float h0);
    // Mid-span deflection (mm) of a simply supported span L (mm) under a
    // load P (kN) at a (mm) from the left support, J in mm⁴, E 210000 MPa.
    static float FrecciaCaricoConcentrato(float L, float a, float P, float J);
    // A TBS2 typology whose studs lie outside 15..25 mm.
    bool ConnettoriNonProgettabili(int tipologia) const;

    // The typology and bars of span `numCamp`, checked.
    const TTBS2_Parametri& Tipologia(int numCamp) const;
    TTBS2_Geometria& Geometria(int numCamp);
    const TTBS2_Geometria& Geometria(int numCamp) const;
    bool TrattoAppoggioSx(int numCamp) const;
    bool TrattoAppoggioDx(int numCamp) const;
};

} // namespace prem

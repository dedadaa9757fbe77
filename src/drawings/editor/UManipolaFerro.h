#pragma once
// One bar of a beam line held while the single-bar editor ("Manipolazione
// ferri") edits it: its points on the bar tracks with a flag per point
// (track, bend, anchorage), the anchorages stripped and rebuilt at both
// ends, bends at 45 degrees onto the other track inserted and removed, an
// end stretched along its own track, the bar kind corrected, and the web
// bars of a span laid out as a group of layers. Every editing call either
// completes or leaves the bar as it was and says why: a bar never takes
// more than 20 points nor a body point off its track.
// Units: cm for lengths (abscissa along the line, level up), mm for the
// diameter; the track polylines run with increasing abscissa.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "checkdata/records/UDistintaFerri.h"
#include "drawings/editor/UBinariTravata.h"
#include "platform/vantor/Strutture.h"

namespace drawings {

struct TDatiTravata;

// One point of the bar.
struct TUManipolaTravataCA_Coo {
    int16_t bin = -1;  // track the point lies on, -1 none
    bool sag = false;  // an end of a bend segment
    uint8_t ids = 0;   // number of its bend along the bar (1, 2, ...), 0 none
    bool anc = false;  // part of an anchorage leg
    vantor::TPointS coo{};
};
// Slot 0 unused; the bar's points in 1..vFE_nv.
using TUManipolaTravataCA_VCoo = std::array<TUManipolaTravataCA_Coo, 21>;
enum TUManipolaTravataCA_TyFe : uint8_t { tyInfSup = 0, tyParete = 1 };
enum TUManipolaTravataCA_ModFerro : uint8_t { TModF_None = 0, TModF_Allunga, TModF_Sagoma, TModF_Accorcia };
// The further layers of a web bar: point k of a layer is point k of the bar
// moved up by the layer's spacing.
using TUManipolaTravataCA_ProiezFeParete = std::vector<std::array<vantor::TPointS, 21>>;

// What the single-bar editor reads of the beam line besides its tracks and
// outline: per support 1..N+1 (entry 0 unused) its abscissa and the widths
// of the column below and above it and the first width the drawing gives
// it; per piece 1..N its outline (0, 1 the bottom side left to right, 2 the
// top right, 3 the top left), whether it is beam rather than support, and
// the rise of its web's bottom above the bottom face.
struct TGeometriaFerroTravata {
    std::vector<float> XAppoggio, LargSotto, LargSopra, LargPrima;
    std::vector<std::array<vantor::TPointS, 4>> Contorno;
    std::vector<bool> Trave;
    std::vector<float> OffsetAnima;
    int NumeroCampate() const { return Contorno.empty() ? 0 : static_cast<int>(Contorno.size()) - 1; }
    const std::array<vantor::TPointS, 4>& ContornoTrattoTravata(int i) const
    {
        return Contorno.at(static_cast<std::size_t>(i));
    }
    // The piece (1..) whose bottom side spans abscissa x, -1 for none.
    int CampataAllAscissa(float x) const;
};
TGeometriaFerroTravata GeometriaFerroTravata(const TDatiTravata& t);

// The answer of an editing call: done, or refused with its Italian message
// (the bar unchanged).
struct TEsitoFerro {
    bool Eseguita = true;
    std::string Messaggio;
};

class TManipFerroClass {
public:
    // Stores every argument and copies the 21 slots; the modification points
    // are the bar's first and last point. The outline, tracks and geometry
    // are the caller's and must outlive the object.
    TManipFerroClass(int _vFE_Nv, int _vFE_Fi, int _UltimoPuntoInf, float _AncIni, float _AncFin, float _AncAggIni,
                     float _AncAggFin, bool alettaini, bool alettafin, const TUManipolaTravataCA_VCoo& _vfe,
                     const vantor::TVetPointS& _Ing, const TVettBinari& _binario, const TGeometriaFerroTravata& geo,
                     TUManipolaTravataCA_TyFe tyFe);

    TUManipolaTravataCA_Coo getCoo(int i) const { return _vFE.at(static_cast<std::size_t>(i)); }
    void setCoo(int i, const TUManipolaTravataCA_Coo& dat) { _vFE.at(static_cast<std::size_t>(i)) = dat; }
    vantor::TPointS GetPoMod(bool PoIni) const;
    // The modification point (its slot) nearest to the position, -1 when
    // both are more than 1000 cm away; a tie gives the start.
    int IsPuntoModifica(float DisX, float DisY) const;
    void SetPtStartModifica(int id) { poStart = getCoo(id).coo; }
    int GetIdPtModifica() const { return IsPuntoModifica(poStart.X, poStart.Y); }
    // Developed length, anchorages included.
    float CalcolaLungFerro() const;
    bool IsFerroDiParete() const { return _tyFerro == tyParete; }
    // The kind the bar's shape gives: bent when it has a bend, straight
    // when it runs past two consecutive supports of non-zero width, a stub
    // otherwise (other kinds as they are).
    void ControllaTipologiaFerro(uint8_t& tf) const;
    // Abscissa range of the track of poStart (minus/plus the largest float
    // when it lies on none), widened by 1000 each way (not below 0) on
    // request.
    void GetMaxMinBinario(float& _max, float& _min, bool FlagEstendiAscisse) const;

    // The track on which the point lies (first track and segment found), -1.
    int16_t BinarioDelPunto(vantor::TPointS P) const;
    void CreaCoo(vantor::TPointS P, bool sag, bool anc, TUManipolaTravataCA_Coo& out) const;
    // pos -1 appends (the end modification point follows); otherwise the
    // points from pos move one slot up.
    void InserisciCoo(const TUManipolaTravataCA_Coo& rec, int pos);

    void AggiornaAncoraggi();
    void AggiornaBinariSagomazioni();
    // The anchorage points at both ends, by their flags.
    void EliminaAncoraggi();
    // The stored anchorage legs (lengths AncIni, AncFin along the bar from
    // its ends) of a bar opened as stored; where a length ends inside a
    // segment the segment is cut there (false then: not on a vertex).
    bool EliminaAncoraggi2();
    // Both anchorages of a bar without anchorage points, then the lengths
    // and flags; false (the bar keeps its body only) when the legs would
    // take it past 20 points.
    bool RicostruisciAncoraggi();
    // The anchorage points of a top or bottom bar at one end: straight
    // inside the concrete, else up to the outline and on along it, turning
    // toward the other face.
    vantor::TVetPointS CalcolaAncoraggio(vantor::TPointS P, bool inizio, double angolo) const;
    // A web bar's anchorage end: the far face of the end support.
    vantor::TPointS AncoraggioFerroParete(vantor::TPointS P, int campata, double angolo, bool inizio) const;
    // The 45-degree key-in legs of a stub (kind tf), where they fit.
    void AggiungiAlette(uint8_t tf);

    // A 45-degree bend at the end being edited (poStart) onto the other
    // track, with a 10 cm leg along it.
    TEsitoFerro Sagoma();
    // The bend nearest to the end being edited removed.
    TEsitoFerro EliminaSagomazione();
    // The end being edited moved to the abscissa of pos along its own track
    // (the bar without anchorages, as during a stretch): the track's slope
    // changes passed become points of the bar, the points passed over go.
    // dmin 10 cm from the fixed side unless FlagIngoraDistMin.
    TEsitoFerro FiltraBinario(vantor::TPointS pos, bool FlagIngoraDistMin);
    // A whole stretch: the end nearest to `da` to abscissa x along its
    // track, anchorages stripped and rebuilt.
    TEsitoFerro Stira(vantor::TPointS da, float x);
    // Snapping while an end (poStart) is dragged: the abscissa nearest to
    // DisX among the crossings of the check sections' traces `tracce` with
    // the end's track (with every track while the end lies on none) and the
    // vertices of the tracks of the end track's kind; DisX when none.
    float AscissaAgganciata(float DisX, const std::vector<std::array<vantor::TPointS, 2>>& tracce) const;
    // The end being edited (poStart) put at `lunghezza` cm (10 at least)
    // from its neighbour along the bar's last segment, as typed at the end
    // of a stretch; refused ("Il punto non appartiene al binario!") when the
    // point falls off every track, nothing done when it leaves the track's
    // range widened by 1000.
    TEsitoFerro LunghezzaEstremo(float lunghezza);

    // Web bars: the two-point web bar of piece idT at pos·dd above the
    // bottom of its web, dd = web height / (further layers + 2); empty (dd
    // 0) when no bottom track runs under the piece's middle.
    TUManipolaTravataCA_VCoo BuildFerroParete(int idT, float& dd, int pos) const;
    // The bar laid out piece by piece and its `a` further layers.
    void CalcolaProiezioniFerriParete(int a);
    // "Allunga": the group one piece longer at the end being edited;
    // "Riduci": one point shorter there. `strati` further layers after.
    TEsitoFerro AllungaParete(int strati);
    TEsitoFerro RiduciParete(int strati);

    // The bar's points (1..vFE_nv).
    vantor::TVetPointS Punti() const;

    int16_t vFE_fi = 0;
    int vFE_nv = 0;
    int UltimoPuntoInf = 0;
    TUManipolaTravataCA_VCoo _vFE{};
    TUManipolaTravataCA_TyFe _tyFerro = tyInfSup;
    float AncIni = 0, AncFin = 0, AncAggIni = 0, AncAggFin = 0;
    bool AleIni = false, AleFin = false;
    vantor::TPointS poStart{};
    int ptModIni = 1, ptModFin = 1;
    TUManipolaTravataCA_ProiezFeParete proiez;
    // The key-in leg of a stub (cm), from the drawing preferences.
    float LunghezzaAmmorsamentoMonconi = 10;

    const vantor::TVetPointS& Ing() const { return *ing_; }
    const TVettBinari& binario() const { return *binario_; }
    const TGeometriaFerroTravata& Geometria() const { return *geo_; }

private:
    // The points in working form (slot 0 unused), without the 21-slot cap,
    // written back by Scrivi only when they fit.
    std::vector<TUManipolaTravataCA_Coo> Leggi() const;
    bool Scrivi(const std::vector<TUManipolaTravataCA_Coo>& p);
    bool DentroContorno(vantor::TPointS P, double tol) const;
    int BodyFuoriBinario() const;
    TEsitoFerro Verifica(const TManipFerroClass& prima, const std::string& cosa);

    const vantor::TVetPointS* ing_;
    const TVettBinari* binario_;
    const TGeometriaFerroTravata* geo_;
};

// A beam-line bar handed to the single-bar editor: its points with their
// tracks; a stored bar stripped of its stored anchorage legs (and of a
// stub's key-in legs, `ammorsamento` cm), a new one given AncIni and AncFin
// of `ancNuovoIni` and `ancNuovoFin` cm; then its anchorages rebuilt.
TManipFerroClass ApriFerroSingolo(const checkdata::TFerroTravata& f, bool nuovo, float ancNuovoIni, float ancNuovoFin,
                                  const vantor::TVetPointS& Ing, int UltimoPuntoInf, const TVettBinari& binari,
                                  const TGeometriaFerroTravata& geo, float ammorsamento);
// The edited bar back into `f` ("Ok"): count, diameter, points, the kind
// its shape gives, anchorages and a stub's key-in legs (when the drawing
// preferences ask for them), marked edited by hand.
void ChiudiFerroSingolo(TManipFerroClass& mf, checkdata::TFerroTravata& f, int Num, int fi,
                        bool AmmorsamentiMonconi);
// The web bars of a span as the single-bar editor takes them: the first
// bar's points (a new group: the two-point bar at mid-height of piece idT,
// 2 bars of 12 mm) and the group's total count in gruppo[0].Num, laid out
// with half the count per face.
TManipFerroClass ApriGruppoParete(std::vector<checkdata::TFerroTravata>& gruppo, int idT,
                                  const vantor::TVetPointS& Ing, int UltimoPuntoInf, const TVettBinari& binari,
                                  const TGeometriaFerroTravata& geo);
// The further layers of a group of `num` web bars: half per face, less the
// layer of the bar itself (a half rounds to even).
int StratiParete(int num);
// The group back ("Ok"): one element per layer, the bar's own first, each
// with its share of the `num` bars.
std::vector<checkdata::TFerroTravata> ChiudiGruppoParete(const TManipFerroClass& mf, int num, int fi);

// The message of a bar that would pass 20 points.
extern const char* const kMsgMassimoPuntiFerro;

} // namespace drawings

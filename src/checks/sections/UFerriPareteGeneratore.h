#pragma once
// The bar generator of flat concrete elements: a wall seen in its own plane
// or a raft seen in plan. The base class holds the element's outline (the
// cover already taken off) and openings, sweeps parallel lines across the
// outline, cuts each line into solid stretches at the outline and at the
// openings, builds bars point by point and post-processes bar lists (copy
// with a kind filter, grouping of equal bars, removal of emptied entries).
// The wall generator lays the horizontal bars of both faces, the closed
// hoops of the confined end zones and the vertical bars at the positions
// of the wall-section layout. Lengths in cm, bar diameters in mm.
#include <cstdint>
#include <string>
#include <vector>

#include "checks/sections/UFerriParete.h"
#include "platform/vantor/Strutture.h"

namespace checks {

enum TDirezione : uint8_t { Dir_Verticale = 0, Dir_Orizontale = 1 };

// A set of bar kinds, bit n for kind n.
using TsetTipoFerro3D = uint8_t;
constexpr TsetTipoFerro3D BitFerro(TTipoFerro3D t) { return static_cast<TsetTipoFerro3D>(1u << t); }
constexpr TsetTipoFerro3D FerriOrizzontali3D = 38; // {1, 2, 5}
constexpr TsetTipoFerro3D FerriVerticali3D = 216;  // {3, 4, 6, 7}

// Capacities of the fixed buffers: an outline, an opening or one sweep
// line holds at most 1001 points; an element at most 30 openings.
constexpr int MaxPuntiPoligonoLP = 1001;
constexpr int MaxForiLP = 30;

struct TForoLP {
    int32_t N = 0;
    vantor::TPointArrayS P;
};

// Developed length of a bar's polyline (cm).
double LunghezzaFerro3D(const TFerro3D& f);

// A wall's starter bar in the foundation it stands on, which is cast
// first, in the wall's plane (x along the wall, z up, cm; the wall's base
// at z0): down to the foundation's bottom cover, hFond - cop under the
// base, with a foot turned by `verso` (+1 towards growing x) as long as
// the anchorage that depth does not give and never under ten diameters,
// and up into the wall by the lap. Vertices from the foot's end up. Every
// wall sheet lays its starters by it.
vantor::TVetPointS SagomaRipresaParete(double x, double z0, double hFond, double cop, double ancoraggio, double lap,
                                       int fi, int verso);

class TGeneraFerriLP {
public:
    // `nome` names the element in every error and note ("Parete 3").
    explicit TGeneraFerriLP(std::string nome = {});
    virtual ~TGeneraFerriLP() = default;

    // Bar-list operations.
    static void CopiaVettoreFerri(const TArrayFerro3D& FerriSorg, TArrayFerro3D& FerriDest,
                                  TsetTipoFerro3D FiltroIncludi, bool FlagAccoda);
    // Equal bars (same kind, diameter, steel, vertex count, every vertex
    // within 1 cm in the (x, y) projection for `Direzione` 0, in (y, z) for
    // 1) merge into one entry; then only the horizontal kinds (0) or the
    // vertical kinds (1) are kept.
    static void RaggruppaFerriUguali(TArrayFerro3D& Ferri, uint8_t Direzione);
    static void EliminaFerriAzzerati(TArrayFerro3D& Ferri);
    static void AzzeraFerri(TsetTipoFerro3D Filtro, TArrayFerro3D& Ferri);
    static void SfasaAZeroZero(TArrayFerro3D& Ferri, bool DirX, bool DirY, bool DirZ);
    void CambiaPuntoBase(float x, float y) { Pb = {x, y}; }

    // Geometry: the outline the bars are cut against, and the openings.
    // Beyond the capacities a range error names the element.
    void ImpostaContorno(const vantor::TVetPointS& contorno);
    void AggiungiForo(const vantor::TVetPointS& foro);

    const std::string& Nome() const { return NomeElemento; }

    // Data.
    float Cop = 0;
    uint8_t DiamO = 0, DiamV = 0;
    float PassoFerriOriz = 0, PassoFerriVert = 0, PassoY = 0;
    float AngoloElem = 0; // degrees
    bool GeneraAncoraggi = true;
    int32_t Nv = 0, NvEx = 0;
    vantor::TPointArrayS VettBord, VettBordEx;
    int32_t NumFori = 0;
    std::vector<TForoLP> VettFori; // 1..NumFori used (index 0 unused)
    float IngBx = 0, IngBy = 0;
    vantor::TPointS Pb;
    TArrayFerro3D Ferri, FerriPrinc, FerriSecon;
    // Bars left out, one Italian line each, for the schedule's log.
    std::vector<std::string> Avvisi;

protected:
    // One sweep step: the line at offset `Dist` from the reference segment
    // cut by polygon `Pol` and by every opening, its points sorted along
    // the line; true while the line yields points and the step exceeds 1 cm.
    bool CalcolaLineaFerro(int N, const vantor::TPointArrayS& Pol, bool Estendi, int& NInt,
                           vantor::TPointArrayS& Pt, bool Riprova);
    // Sweep set-ups: lines along the element axis stepped upwards from
    // `Offset` above the outline's lower edge, or across it stepped along
    // the axis from `Offset` after its start; the last line keeps the same
    // `Offset` from the far edge.
    void ImpostaLineaOrizzontale(float Offset, float Passo, float EstIn, float EstFi);
    void ImpostaLineaVerticale(float Offset, float Passo, float EstIn, float EstFi);
    void CalcolaIngombro();
    void RitagliaFori();
    bool PuntoFuoriDaiFori(bool ControllaBordo, float x, float y) const;
    // Whether a stretch end lies clear of every opening's edge (so on the
    // outline, where a sweep line ends).
    bool PuntoSulContorno(float x, float y) const;
    // The stretch [a, b] ends on an opening and is shorter than twice
    // `ancoraggio`: it is noted and dropped.
    bool TrattoCortoDaScartare(const vantor::TPointS& a, const vantor::TPointS& b, float ancoraggio,
                               const std::string& famiglia, uint8_t dia);

    void IniziaFerro(int Id, int Num, uint8_t Dia, float x1, float y1, float z1, float x2, float y2, float z2);
    void InserisciPuntoInizioFerro(float x, float y, float z);
    void AggiungiPuntoFineFerro(float x, float y, float z);
    void SpostaVerticeFerro(int Indice, float dx, float dy, float dz);
    void AggiungiFerro(TTipoFerro3D Tipo);

    [[noreturn]] void ErroreCapacita(const std::string& cosa, long long valore, long long massimo) const;

    std::string NomeElemento;
    TDirezione Direzione = Dir_Orizontale;
    vantor::TPointS pi, pf;
    float Passo = 0, Dist = 0, MaxDist = 0, EstIn = 0, EstFi = 0;
    TFerro3D Ferro;
};

// What a wall generator needs of one wall, in its plane: x along the wall
// from its start, y upwards from its base (cm).
struct TGeometriaFerriParete {
    std::string Nome;             // "Parete 3"
    vantor::TVetPointS Contorno;  // the concrete outline, without cover
    std::vector<vantor::TVetPointS> Fori;
    float Spess = 0, Cop = 0;
    uint8_t DiamO = 0, DiamV = 0;
    float PassoFerriOriz = 0, PassoFerriVert = 0;
    // Vertical bars: their abscissae along the wall as the wall-section
    // layout places them, with their tie flags (false where not given),
    // and the depth of their axes from each face (0: inside the horizontal
    // bars, Cop + DiamO/10 + DiamV/20).
    std::vector<float> PosizioniVert;
    std::vector<bool> LegatiVert;
    float FacciaVert = 0;
    // A wall above: the vertical bars run on into it by the lap
    // (`Sovrapposizione`, forty diameters when 0).
    float HParSup = 0;
    // The foundation (raft, beam or plate) under the wall: its depth below
    // the wall's base (0: none). The vertical bars start from starter bars
    // anchored in it by `Ancoraggio` and lapped by `Sovrapposizione` (cm;
    // forty diameters when 0).
    float HFondazione = 0, Ancoraggio = 0, Sovrapposizione = 0;
    // Confined end zones: their lengths from the wall's ends, the hoops'
    // diameter and spacing (a zone of length 0 has none).
    float ZonaIn = 0, ZonaFi = 0;
    uint8_t DiamStaffe = 0;
    float PassoStaffe = 0;
    bool GeneraAncoraggi = true;
};

class TGeneraFerriParete : public TGeneraFerriLP {
public:
    explicit TGeneraFerriParete(const TGeometriaFerriParete& g);

    // Each call empties `Ferri` and fills it with one family.
    void PareteGeneraFerriOrizontali_Infittimento(); // kind TF3D_Oriz_Sta
    void PareteGeneraFerriOrizontali();             // kinds TF3D_Oriz_Sup, TF3D_Oriz_Inf
    void PareteGeneraFerriVerticali();              // kinds TF3D_Vert_Sup, TF3D_Vert_Inf

    float Spess = 0, HParSup = 0;
    uint8_t DiamOinf = 0;
    float PassoFerriOrizInf = 0;
    float QuotaStaffaInfittimento = -32000000.0f;
    vantor::TVetPointS VettBordNoCop;
    std::vector<vantor::TVetPointS> VettForiNoCop;

private:
    TGeometriaFerriParete G;
};

} // namespace checks

#pragma once
// The section details of strengthened reinforced-concrete members
// ("PARTICOLARE SEZIONE"): a jacketed column or an enlarged beam (types of
// kinds 15 to 19 on a rectangle) and a foundation beam widened at its sides,
// with the stirrups in place and detached, the bars, the micropiles, the
// transverse connection and the dimension chains; and the materials box of
// a strengthening. Every detail draws the geometry of
// checks/strengthening/USezioneConsolidataCA: the bars drawn are the bars
// the checks take.
//
// Plain drawing records, no writer: drawings/UDxfConsolidamenti writes a
// record through the drawing vocabulary. Layers by their table entry:
// the concrete "Dulma_Sez", the bars "Dulma_ArmLong", the stirrups
// "Dulma_ArmTrasv", the micropiles "Dulma_Pali", dimensions, titles.
#include <string>
#include <vector>

#include "checkdata/drawing/UGestioneDatiLayer.h"
#include "checks/strengthening/USezioneConsolidataCA.h"

namespace nubrel {
class TInputMovra;
}

namespace drawings::rinforzi {

using checkdata::TGestDatLayer;
using vantor::TPointS;

enum TTipoLineaConsolidamento { LineaContinua, LineaNascosta, LineaTratteggiata };

struct TPoliConsolidamento {
    std::vector<TPointS> Punti;
    bool Chiusa = false;
    int Tratteggio = 0; // 0 none, 1 solid, 2 existing concrete
    TGestDatLayer Livello{};
};
struct TCerchioConsolidamento {
    TPointS Centro;
    float Raggio = 0;
    TGestDatLayer Livello{};
};
struct TLineaConsolidamento {
    TPointS P1, P2;
    TTipoLineaConsolidamento Tipo = LineaContinua;
    TGestDatLayer Livello{};
};
struct TTestoConsolidamento {
    TPointS Pos;
    std::string Testo, Allineamento;
    float Altezza = 8, Rotazione = 0; // radians
    TGestDatLayer Livello{};
};
// An aligned dimension between two points on its line, on the dimensions' layer.
struct TQuotaConsolidamento {
    TPointS P1, P2;
    std::string Testo;
};
struct TDisegnoConsolidamento {
    std::vector<TGestDatLayer> Livelli; // to declare, in order
    std::vector<TPoliConsolidamento> Polilinee;
    std::vector<TCerchioConsolidamento> Cerchi;
    std::vector<TLineaConsolidamento> Linee;
    std::vector<TTestoConsolidamento> Testi;
    std::vector<TQuotaConsolidamento> Quote;
};

// A bar seen in section: a filled octagon and a circle of radius R.
void DisegnaBarraSezione(TDisegnoConsolidamento& c, float xc, float yc, float R);
// The two 135° closing hooks of a stirrup at a top corner (x, y) of its
// outer line: mode 2 a top-right corner, any other a top-left one.
void DisegnaGancioStaffa(TDisegnoConsolidamento& c, int modo, float x, float y, int diamAngolo, int diamStaffa,
                         float coda);
// A stirrup in place: outer and inner lines, the band between them, the hook.
void DisegnaStaffaChiusa(TDisegnoConsolidamento& c, const checks::TStaffaSezione& s);
// A detached stirrup with its straight parts and callout.
void DisegnaStaffaEsplosa(TDisegnoConsolidamento& c, const checks::TStaffaEsplosa& e);

// N ties, tie i joining bar Q[i] and bar P[i] ('V': Q the upper bar, P the
// lower; 'O': P the bar on the right, Q the one on the left), wrapped round
// the bars (radius Ø/19) with both tails turned 15° off the straight part
// (`coda`, 10 when not given); with the callout "NØd/Scm" beside a copy of
// the last tie moved by (dx, dy).
void DisegnaLegature(TDisegnoConsolidamento& c, int N, const std::vector<TPointS>& Q, const std::vector<TPointS>& P,
                     int diamBarra, int diamLegatura, char orientamento, float coda, float dx, float dy,
                     bool didascalia, float passo);
// An L-shaped starter bar of diameter `diam` at (x + dx, y + dy): up by l
// into the existing concrete, down by h and bent horizontally by g; with
// its lengths and the callout "nØd L= … cm / 100 cm".
void DisegnaBarraRipresa(TDisegnoConsolidamento& c, int n, int diam, float l, float h, float g, float x, float y,
                         float dx, float dy, bool testi);
// The inverted-U stirrup of a rib hanging from its top bars: legs from P1
// (at most 50 + the inset below the top corners), the top part the inset
// diameter below P2 and P3; with its lengths and callout.
void DisegnaStaffaU(TDisegnoConsolidamento& c, TPointS P1, TPointS P2, float dx, float dy, TPointS P3, int diamStaffa,
                    int diamInset, bool testi, int latoDidascalia);
// A section's cut line from A to B with ticks, arrows and the letter at
// both ends ('O' horizontal, 'V' vertical).
void DisegnaTracciaSezioneCA(TDisegnoConsolidamento& c, TPointS A, TPointS B, char orientamento,
                             const std::string& lettera);

// A section geometry moved by (x0, y0): concrete, stirrups, bars, piles,
// lines, dimensions.
void DisegnaGeometriaSezioneConsolidata(TDisegnoConsolidamento& c, const checks::TGeometriaSezioneConsolidata& g,
                                        float x0, float y0);

// The detail of a B × H rectangle strengthened by `r` (kinds 15 to 19), the
// existing section's lower-left corner at (x0, y0). Returns the geometry
// drawn (its Lista the bars the checks take); another kind draws the
// existing outline only and returns its outcome and message.
checks::TGeometriaSezioneConsolidata DisegnaSezioneConsolidataCA(TDisegnoConsolidamento& c, float B, float H, float x0,
                                                                 float y0, float cop,
                                                                 const vantor2::Consolidamento_Record& r,
                                                                 float copArmInterna);
// The detail of a widened foundation tee, the footing's lower-left corner at
// (x0, y0).
checks::TGeometriaSezioneConsolidata DisegnaSezioneTraveFondConsolidata(TDisegnoConsolidamento& c,
                                                                        const checks::TSezioneTraveFond& s, float x0,
                                                                        float y0, const checks::TConsolTraveFond& f,
                                                                        bool elementiAggiunti = true);

// The materials box at (X, Y): title, the concrete's and the bar steel's
// class (kinds 15 to 19, as D.M. 2008 names them) and the note on the
// anchoring of the new bars.
void DisegnaMaterialiConsolidamento(TDisegnoConsolidamento& c, const nubrel::TInputMovra& m, float X, float Y,
                                    const vantor2::Consolidamento_Record& r);

// The details of every strengthened section type the model's members use
// (each type and strengthening once), side by side from the origin, each
// with its title and materials box: kinds 15 to 19 on rectangles, the
// foundation widening (kind 13) on inverted tees. A strengthening its
// section cannot take gives a warning naming it, and no detail.
struct TDettagliConsolidamenti {
    TDisegnoConsolidamento Disegno;
    int Dettagli = 0;
    std::vector<std::string> Avvisi;
    // Per detail: its section type, the bars listed (in the drawing's frame)
    // and the first of its circles in Disegno.Cerchi.
    std::vector<int> Sezioni;
    std::vector<std::vector<checks::TBarraRinforzoTrave>> Barre;
    std::vector<std::size_t> PrimoCerchio;
};
TDettagliConsolidamenti DettagliConsolidamentiModello(const nubrel::TInputMovra& m);

} // namespace drawings::rinforzi

#pragma once
// The cross-section of a member strengthened with FRP sheets and strips or
// with steel straps and angles, as the FRP sheets of beams and columns show
// it: the section type's outline with its dimension chains, the wraps (two
// sides, U over the top, U under the bottom, full wrap), the top and bottom
// longitudinal sheets and the corner angles; the table "Dati fibre
// longitudinali", the table "Dati fibre trasversali" and the four-line
// legend of the fibre material. Given no drawing record, the routines only
// measure (the caller places the next item by the extent).
//
// The model's entry points read the member's strengthening record at the
// fields the strengthened-section checks read (checkdata/USezioniRinforzate:
// zones at 8 and 130, sheet widths at 260 and 694, sheet zones at 264 and
// 698 + 110 k, column longitudinal strips at 374 / 383 / 387 / 388), so the
// drawing shows the strengthening that was verified.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "drawings/rinforzi/UGraficizz_Consolid_Elem_CA_01.h"
#include "platform/nubrel/Inputmovra_deftipi.h"
#include "platform/vantor2/Materiali.h"
#include "platform/vantor2/Tipologie.h"

namespace drawings::rinforzi {

struct TIngombroFRP {
    TPointS Min{3.4e38f, 3.4e38f}, Max{-3.4e38f, -3.4e38f};
    bool Vuoto() const { return Min.X > Max.X; }
    void Allarga(TPointS p);
};

// Wrap kinds of the section view.
enum TFasciaturaFRP { FasciaNessuna = 0, FasciaDueLati = 1, FasciaUSopra = 2, FasciaUSotto = 3, FasciaChiusa = 4 };

struct TParametriSezioneFRP {
    int Fasciatura = FasciaNessuna;
    bool Scostamento = false;      // full wrap laid over the outline moved out by its thickness
    float LatoAngolare = 0;        // corner angles' leg (cm)
    float SpessoreAcciaio = 0;     // steel thickness (mm)
    bool Angolari = false;         // corner angles
    bool Acciaio = false;          // steel straps and angles instead of FRP
    float LarghezzaInf = 0, LarghezzaSup = 0; // bottom and top sheet widths (cm)
    bool StrisciaInf = false, StrisciaSup = false, Longitudinali = false;
    int Etichetta = -1;            // -2 "Sezione fibre Trasv.", -1 none, n >= 0 "Sezione n+1"
    float X = 0, Y = 0;            // the section's origin
    float ProfonditaU = 0;         // depth below the top face where the U legs stop (cm)
};

// A section type as the FRP views measure it: the shape letter and eight
// dimensions (cm), D[1] the web (a rectangle's width, a circle's radius),
// D[2], D[3] the left and right overhangs of the (top) flange, D[4], D[5]
// those of the bottom flange ('I'), D[6] the flange thickness (the top
// one for 'T' and 'I', the footing for 'F'; a rectangle's height), D[7] the
// web height, D[8] the bottom flange thickness ('I').
struct TSezioneTipoFRP {
    uint8_t Forma = 'R';
    std::array<float, 9> D{};
};
// From the model's section type ('R', 'C', 'T', 'F', 'I'); other shapes
// keep their letter and draw no outline.
TSezioneTipoFRP SezioneTipoFRP(const vantor2::TSezione& s);

// The outline of a section type in its own coordinates (base line y = 0),
// closed; empty for a shape without one.
std::vector<TPointS> ContornoSezioneFRP(const TSezioneTipoFRP& s);

// Draws the view into `c` when given; returns the extent of outline and
// chains in section coordinates (strips, wraps, angles and label excluded).
TIngombroFRP DisegnaSezioneRinforzata(TDisegnoConsolidamento* c, const TSezioneTipoFRP& s,
                                      const TParametriSezioneFRP& p);

// One row of the table "Dati fibre longitudinali".
struct TDatiTabellaFRPLong {
    float Larg = 0, Lungh = 0;  // cm
    int Nstrati = 0;
    float SpesStrati = 0;       // mm
    bool AncEstr = false;
};
// One transverse zone (strips or continuous sheet) of the record.
struct TZonaTrasvFRP {
    bool Presente = false;
    float Estensione = 0;  // % of the member's length
    int NumStrisce = 0;
    float Larghezza = 0;   // cm
    int Strati = 0;
    float Spessore = 0;    // mm
    float Ancoraggio = 0;
};

using TvetDatiTabellaFRPLong = std::vector<TDatiTabellaFRPLong>;

// n points on the circle of centre (cx, cy) and radius r, point i at i·2π/n.
std::vector<TPointS> PoligonoCerchio(int n, float cx, float cy, float r);
// "A" to "F" for the indices 0 to 5, empty otherwise.
std::string LetteraSezione(std::size_t i);
int LarghezzaTestoFRP(const std::string& t, int h);
// A table cell w wide and 2h high, top-left corner (x, y), its text at the
// centre; it widens `ing`. Given no record it only measures.
void DisegnaCellaTabella(TDisegnoConsolidamento* c, TIngombroFRP& ing, const std::string& t, int h, float w, float y,
                         float x);
// Top-left corner at (x, y); cells 2h high on the texts' layer.
TIngombroFRP DisegnaTabellaFibreLongitudinali(TDisegnoConsolidamento* c, int h, bool trattini,
                                              const std::vector<TDatiTabellaFRPLong>& righe, float y, float x);
// Zone 1 and zone 2 (beams: FTF, FTI; columns: foot, head) with their
// lengths (cm); nothing and an empty extent when neither is present.
TIngombroFRP DisegnaTabellaFibreTrasversali(TDisegnoConsolidamento* c, int h, bool trattini, bool piedeTesta,
                                            bool continuo, float lung1, float lung2, const TZonaTrasvFRP& z1,
                                            const TZonaTrasvFRP& z2, float y, float x);
void ScriviLegendaMateriale(TDisegnoConsolidamento& c, const vantor2::TMaterFrp& f, int h, float y, float x);

// The record's transverse zone at `offset` (8 start/head, 130 end/foot,
// 252 whole height).
TZonaTrasvFRP ZonaTrasvRecordFRP(const nubrel::TRecordFrp& r, std::size_t offset);
// The rows of a beam's longitudinal sheets (top zones 1 to 3, then bottom
// zones 1 to 3, the present ones) for an edge of length L (cm): width of
// the face's sheets, length L·p/100, layers, thickness, anchorage present
// when the end's anchorage extension (zone 1 end I, zone 3 end J) is at
// least 3.
std::vector<TDatiTabellaFRPLong> RigheFibreLongTrave(const nubrel::TRecordFrp& r, float L);

// The FRP section sheet of a model member (global index): its wrapped
// section, the table of its longitudinal sheets or strips and the legend
// of its material (the material's name only for steel). A member without
// a strengthening record of its kind, without a section type or with a
// material outside the table gives Errore and no drawing.
struct TSezioneFrpAsta {
    TDisegnoConsolidamento Disegno;
    TParametriSezioneFRP Parametri;
    std::vector<TDatiTabellaFRPLong> Righe;
    TIngombroFRP Sezione, Tabella;
    std::string Errore;
};
TSezioneFrpAsta SezioneFrpTraveModello(const nubrel::TInputMovra& m, int asta);
TSezioneFrpAsta SezioneFrpPilastroModello(const nubrel::TInputMovra& m, int asta);

} // namespace drawings::rinforzi

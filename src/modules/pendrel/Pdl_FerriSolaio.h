#pragma once
// The rib bars of cast floors (steel decks and precast panels): from the
// bar counts the design left at the nine sections of every span, the bars
// a site can cut and bend. Continuous bars through one or more spans, bent
// bars rising over the supports, U-bars straddling an interior support and
// stubs from a support into the span; continuous bars grouped under the
// length of a commercial bar and lengthened where stubs were, the groups
// met at one support limited; then the counts each section actually holds
// written back for the final checks, and every group drawn as a polyline in
// the joist's plane with its anchorages and end hooks. Lengths in mm; the
// counts are over the whole strip, a multiple of its ribs.
#include <cstdint>
#include <vector>

#include "modules/pendrel/Pdl_DatiInput.h"
#include "platform/quarnet/Pdl_tipi.h"

namespace pendrel {

struct TPuntoFerro {
    float x = 0, y = 0;
    bool operator==(const TPuntoFerro&) const = default;
};

// A bar rising to the top over the sections up to Index_Sez_Sx and from
// Index_Sez_Dx on, at the bottom in between.
struct T_Sagomato {
    int32_t Indice_Camp = 0, Index_Sez_Sx = 0, Index_Sez_Dx = 0, Num_Tond = 0;
    bool operator==(const T_Sagomato&) const = default;
};
// A top bar over support node Num_App: from section Index_Sez_Sx of the
// span before it to section Index_Sez_Dx of the span after it.
struct T_Cavallotto {
    int32_t Num_App = 0, Index_Sez_Sx = 0, Index_Sez_Dx = 0, Num_Tond = 0;
    bool operator==(const T_Cavallotto&) const = default;
};
// A stub of span Indice_Camp from its end node back to Indice_Sez
// (B_Moncone_NODO_FIN) or from its start node to Indice_Sez.
struct T_Moncone {
    int32_t Indice_Camp = 0, Indice_Sez = 0, Num_Tond = 0;
    bool B_Moncone_NODO_FIN = false;
    bool operator==(const T_Moncone&) const = default;
};
// A continuous bar over spans Ind_N_In .. Ind_N_Fin − 1.
struct T_Filante {
    int32_t Ind_N_In = 0, Ind_N_Fin = 0, NumTond = 0;
    bool operator==(const T_Filante&) const = default;
};
// A continuous bar lengthened back into span Indice_Nodo_In − 1 from its
// section MS_Index_Sez and on into span Indice_Nodo_FIN to its section
// MD_Indice_NumSez, where the stubs it replaces were.
struct TFilanteEtMonconi {
    int32_t NumTond = 0, Indice_Nodo_In = 0, Indice_Nodo_FIN = 0;
    bool MS_Presente = false;
    int32_t MS_Index_Sez = 0;
    bool MD_Presente = false;
    int32_t MD_Indice_NumSez = 0;
    bool operator==(const TFilanteEtMonconi&) const = default;
};

using TSagomati = std::vector<T_Sagomato>;
using TCavallotti = std::vector<T_Cavallotto>;
using TMonconi = std::vector<T_Moncone>;
using TArrFilSup = std::vector<T_Filante>;
using TArrFilInf = std::vector<T_Filante>;
using TArrayFilEtMonc = std::vector<TFilanteEtMonconi>;

// The bar layout of one floor strip: its geometry, then the bar groups.
struct T_Param_Pro_Graf {
    float Lung_Anc_ZTesa = 0; // anchorage length in a tension zone
    uint8_t Fi_Prog = 0;      // diameter of the bars the design kept
    int32_t Coprfer_Sup = 0, Coprfer_Lat = 0, Coprfer_Inf = 0;
    float Spess_Sol = 0, Sp_IncrInf = 0; // floor depth; bottom bars' rise over a panel
    // One point per node on the line of the top and of the bottom bars.
    std::vector<TPuntoFerro> Punti_Binario_SUP, Punti_Binario_INF;
    // Per node: the profile turns upwards / downwards there.
    std::vector<bool> Array_Bool_Concav_Sup, Array_Bool_Concav_INF;
    // Per span: the top and bottom bars are anchored at its start / end node.
    std::vector<bool> AncorIncr_Sup_SX, AncorIncr_Sup_DX, AncorIncr_Inf_SX, AncorIncr_Inf_DX;
    // Per span: a span lies before / after it; that span's slope (radians).
    std::vector<bool> Estendi_Sx, Estendi_Dx;
    std::vector<float> Alfa_Tratt_Sx, Alfa_Tratt_Dx;
    std::vector<TPuntoFerro> Coord_Nodi;
    std::vector<float> L_App;
    // Per span: continuous bars still to group, top and bottom.
    std::vector<int32_t> Arm_N_FILANTI_EX, Arm_N_FILANTI_Intr;
    TSagomati Sagomati;
    TCavallotti Cavallotti;
    TMonconi Monconi_SUP, Monconi_Inf;
    TArrFilSup Filanti_Sup;
    TArrFilInf Filanti_Inf;
    TArrayFilEtMonc FilEtMonc_Sup, FilEtMonc_Inf;
};

// The switches of the bar generation; the floor check runs with these.
struct TOpzioniFerri {
    bool PassoPerNervatura = true, EscludiSagomati = false, SagomatiPrimoPasso = true, SagomatiSecondoPasso = true,
         RifinituraArmature = true, TrattoInclinatoBarre = true;
    int MaxCavallotti = 2;
    float LungTrattoInclinato = 100;
    // Bars of the design's diameter that fit at the bottom of the strip
    // (−1 unbounded): the least bottom bars of a span are laid only where
    // one fits, never as bars the ribs cannot hold.
    int MaxFerriInferiori = -1;
};
// The floor's own switches: bent bars only where the general data admit them.
TOpzioniFerri OpzioniFerriSolaio(const Tpdl_DatiInput_ProgTCont& in);

// Longest continuous bar with its two anchorages, and lengthened by stubs.
constexpr float LunghezzaMaxFilante = 11800, LunghezzaMaxFilanteMonconi = 11400;

// The geometry of the layout (every field before the bar lists but
// Fi_Prog, which the caller sets to the design's diameter first).
void PreparaGeometriaFerri(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf);
// The bars of the strip from out.ArmProgCamp, which is then rewritten with
// the counts the bars give each section (never fewer than designed).
void GeneraFerriSolaio(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf,
                       quarnet::Tpdl_Dati_Output_ProgTCont& out, const TOpzioniFerri& op = {});
// Grouping steps, each on its own for the tests.
void GeneraFilantiSuperiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf);
void GeneraFilantiInferiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf);
void UnisciFilantiMonconiSuperiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf);
void UnisciFilantiMonconiInferiori(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf);
void LimitaCavallottiAppoggio(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf, int maxCavallotti = 2);
void LimitaMonconiAppoggio(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf, int maxCavallotti = 2);
void AssorbiMonconiInCavallotti(const Tpdl_DatiInput_ProgTCont& in, T_Param_Pro_Graf& graf, int maxCavallotti = 2);
void RicostruisciFerriProgetto(std::size_t numCampate, const T_Param_Pro_Graf& graf,
                               std::vector<quarnet::Tpdl_ArmProgCamp>& armProg);

// Bar kinds of a bar graph.
enum TTipoBarraGrafico : uint8_t {
    BarraSuperiore = 0,       // top continuous, start stubs, bent bars
    BarraInferiore = 1,       // bottom continuous, with or without stubs
    BarraSuperioreFine = 4,   // end stubs, top continuous with stubs
    BarraMonconeInferiore = 5,
    BarraCavallotto = 7,
};
// One bar group as a polyline in the joist's plane (at most 51 points).
struct TGraficoBarra {
    static constexpr std::size_t MaxPunti = 51;
    int32_t Diametro = 0, Numero = 0;
    uint8_t Tipo = 0;
    std::vector<TPuntoFerro> Punti;
    void Aggiungi(TPuntoFerro p);
    // Length along the polyline.
    double Lunghezza() const;
    bool operator==(const TGraficoBarra&) const = default;
};
quarnet::TVS_BarraGraph ImmagineGraficoBarra(const TGraficoBarra& g);
TGraficoBarra GraficoBarraDaImmagine(const quarnet::TVS_BarraGraph& b);

// Every group of the layout, U-bars, top stubs, top continuous bars, top
// continuous bars with stubs, bent bars, bottom continuous bars, bottom
// stubs, bottom continuous bars with stubs.
std::vector<TGraficoBarra> CostruisciGraficiBarre(const T_Param_Pro_Graf& graf, const TOpzioniFerri& op = {});

// The two lines' meeting point; code 0 parallel, 1 within both segments,
// 4 outside one of them.
struct TIncrocio {
    TPuntoFerro P;
    uint8_t Codice = 0;
};
TIncrocio IntersecaSegmenti(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);

} // namespace pendrel

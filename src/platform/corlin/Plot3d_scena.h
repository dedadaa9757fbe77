#pragma once
// What the result-plot window draws, without any window: the solver model
// undeformed or deformed, a mode shape, a member diagram (N, shears,
// torsion, moments) or the reactions, for a load condition, a combination,
// an envelope or a mode, as coloured 3D segments and labels; and the camera
// that projects them (rotation, zoom, pan, named views).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/corlin/Sef_udaticalcolo.h"
#include "platform/corlin/Sef_variabili.h"

namespace corlin {

class TPreparaDatiInviluppo;

enum class TRisultatoPlot : uint8_t {
    Indeformata,
    Deformata,
    Modo,
    SforzoNormale, // N
    TaglioY,       // Txy
    TaglioZ,       // Txz
    Torsione,      // Mt
    MomentoY,      // Mxz (bending in the local x-z plane)
    MomentoZ,      // Mxy
    Reazioni,
    // Plates: forces per unit width at the element vertices, as contours.
    PiastraNx,
    PiastraNy,
    PiastraNxy,
    PiastraMx,
    PiastraMy,
    PiastraMxy,
    PiastraQx,
    PiastraQy,
    // Soil pressures under plates and members on soil (compression
    // positive), as contours and, under members, diagrams.
    TensioniTerreno,
};
inline constexpr int NumRisultatiPlot = static_cast<int>(TRisultatoPlot::TensioniTerreno) + 1;
const std::string& DescrRisultatoPlot(TRisultatoPlot r);

// Where the values come from.
enum class TSorgentePlot : uint8_t { Condizione, Combinazione, Inviluppo };

// One frame or one grid line of the model, shown alone and flat: its trace
// in plan (cm), a straight line or a chain of them. An empty trace stands
// for the whole model.
struct TTelaioPlot {
    std::string Nome;
    std::vector<std::array<double, 2>> Traccia;
};

struct TOpzioniPlot {
    TRisultatoPlot Risultato = TRisultatoPlot::Deformata;
    TSorgentePlot Sorgente = TSorgentePlot::Condizione;
    int Condizione = 1;        // load condition (from 1), or combination (from 1)
    TTipoVerifica Verifica = 0;
    int Modo = 1;
    double Scala = 0;          // 0: automatic (largest value drawn at 1/12 of the model's size)
    // Soil pressures of one storey's foundations only (the storey of their
    // nodes); -1 every storey.
    int Piano = -1;
    // Only the members, plate elements and nodes that lie on this trace,
    // unfolded into the XZ plane (along the trace -> X, height -> Z).
    TTelaioPlot Telaio;
    // Only what reaches these nodes (entry i for node i, non-zero shown):
    // the members with an end on a shown node, the plate elements with a
    // vertex on one, the shown nodes; the box then holds what is drawn.
    // Empty: every node. Not taken together with a trace.
    std::vector<char> NodiMostrati;
};

// The grid lines of the solver model: every plane x = const and y = const
// that holds at least two members or wall elements lying in it, named
// "Allineamento x = ..." and "Allineamento y = ...", across the whole model.
std::vector<TTelaioPlot> AllineamentiPlot(const TSefInput& in);

using TPunto3 = std::array<double, 3>;
struct TSegmentoPlot {
    TPunto3 a{}, b{};
    uint32_t colore = 0xFF000000; // ARGB
    float spessore = 1.0f;
};
// A filled face (a plate element or part of one) of one colour, or, not
// filled, the outline of a plate element. Faces and outlines are drawn from
// the farthest by their `Centro` (the centre of their element), outlines
// after the faces of their element, so that the mesh lines of hidden walls
// never cover the colours of the nearer ones. A see-through face (a slab,
// a raft) is drawn after every other face, so that the columns and beams
// under it show through it wherever its centre falls in the order.
struct TPoligonoPlot {
    std::vector<TPunto3> p;
    uint32_t colore = 0xFF808080;
    bool Riempito = true;
    TPunto3 Centro{};
    bool Trasparente = false;
};
// A label. The 3D panel's owners tag it with the storey and frame of what
// it names and that element's pick code, so that their storey and frame
// filters keep or drop it with the element (a storey of -1 and no code:
// shown whatever is filtered).
struct TTestoPlot {
    TPunto3 p{};
    std::string testo;
    int32_t Riferimento = 0;
    int32_t Piano = -1, Telaio = 0;
};

struct TScenaPlot {
    std::vector<TSegmentoPlot> Segmenti;
    std::vector<TPoligonoPlot> Poligoni; // drawn before the segments
    std::vector<TTestoPlot> Testi;
    std::string Titolo;
    double ValoreMin = 0, ValoreMax = 0; // of the quantity drawn
    double ScalaUsata = 0;
    TPunto3 Minimo{}, Massimo{};         // bounding box of the undeformed model
};

// Builds the scene; `inviluppo` is needed for combinations and envelopes.
// A combination shows the sum of its coefficients times the condition
// results (with both signs of its seismic terms: the maximum, and the
// minimum beside it in the diagrams and labels). A condition, combination
// or mode that the results do not hold leaves the undeformed model with
// the reason in the title. Missing results raise the solver's error.
TScenaPlot CreaScenaPlot(const TSefInput& in, TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo,
                         const TOpzioniPlot& o);

// The element picked in the window: a member or a node of the solver model.
enum class TTipoSelezionePlot : uint8_t { Nessuna, Asta, Nodo };
struct TSelezionePlot {
    TTipoSelezionePlot Tipo = TTipoSelezionePlot::Nessuna;
    int Numero = 0;
};

// One quantity of the selected element: a value per column (the two ends of
// a member, the single value of a node). Min and Max differ for an envelope
// and for the two signs of the seismic terms of a combination.
struct TRigaValoriPlot {
    std::string Grandezza; // "N", "Vy", "Ux", "Rz", ...
    std::string Unita;     // "daN", "daN*cm", "cm", "rad"
    std::vector<double> Min, Max;
};
struct TValoriElementoPlot {
    std::string Titolo;                // "Asta 4 (nodi 2-5) - Condizione 1 (...)"
    std::vector<std::string> Colonne;  // headings of the value columns: "I (nodo 2)", "J (nodo 5)", "Valore"
    std::vector<TRigaValoriPlot> Righe;
    bool DueValori = false;            // Min and Max to be shown both
    std::string Messaggio;             // why there are no values (empty when there are)
};

// The numbers of the selected element for the source of `o` (condition,
// combination, envelope; a mode for nodes): for a member its internal forces
// N, Vy, Vz, Mt, My, Mz at the start and end stations (the values the
// diagrams draw, daN and daN*cm); for a node its displacements and rotations
// (cm, rad) and, where it is restrained or on springs, its reactions (daN,
// daN*cm). Read from the calculation's result file.
TValoriElementoPlot ValoriElementoPlot(const TSefInput& in, TDatiCalcoloSEF& calc, TPreparaDatiInviluppo* inviluppo,
                                       const TOpzioniPlot& o, TSelezionePlot sel);

// Marks the selection in a scene built with `o`: the member drawn thick in
// magenta over the rest, a node as a small magenta cross.
void EvidenziaSelezionePlot(const TSefInput& in, const TOpzioniPlot& o, TSelezionePlot sel, TScenaPlot& s);

struct TCameraPlot;
// The node (within 8 pixels, first) or member (within 6 pixels) under the
// point (x, y) of a w x h picture of the scene drawn with `o`, or none.
TSelezionePlot ElementoVicinoPlot(const TSefInput& in, const TOpzioniPlot& o, const TCameraPlot& c,
                                  const TPunto3& min, const TPunto3& max, int w, int h, double x, double y);

struct TSefRisultatiBuckling;
// The buckled shape of mode `modo` (from 1) over the grey undeformed model,
// coloured by the translation; `scala` 0 draws the largest translation at
// 1/12 of the model's size. Without stored shapes the title says so.
TScenaPlot CreaScenaBuckling(const TSefInput& in, const TSefRisultatiBuckling& r, int modo, double scala);

// Colour of a value between min and max (blue, cyan, green, yellow, red).
uint32_t ColoreValore(double v, double min, double max);

// Newell's normal of a planar polygon (not unit: its length is twice the
// polygon's area), towards which the vertices turn anticlockwise.
std::array<double, 3> NormaleNewell(const std::vector<TPunto3>& p);

// Orbiting camera on the model's bounding box.
struct TCameraPlot {
    double Azimut = -60, Elevazione = 25; // degrees
    double Zoom = 1.0;
    double PanX = 0, PanY = 0;            // pixels
    bool Ortografica = true;
    // Named views: "3D", "Pianta XY", "Prospetto XZ", "Prospetto YZ".
    static std::vector<std::string> NomiViste();
    void ImpostaVista(const std::string& nome);
    // Screen position (pixels) of a model point in a w x h picture that
    // shows the box [min, max].
    std::array<double, 2> Proietta(const TPunto3& p, const TPunto3& min, const TPunto3& max, int w, int h) const;
    // Distance of a point towards the viewer along the line of sight (larger
    // is nearer), to draw faces from the farthest.
    double Profondita(const TPunto3& p) const;
};

// The camera's projection set up once for a picture: the same points as
// TCameraPlot::Proietta, without its sines and cosines for every vertex
// (a building's picture projects hundreds of thousands of them).
class TProiettorePlot {
public:
    TProiettorePlot(const TCameraPlot& cam, const TPunto3& min, const TPunto3& max, int w, int h);
    std::array<double, 2> operator()(const TPunto3& p) const;
    // As TCameraPlot::Profondita, to the last digit or so.
    double Profondita(const TPunto3& p) const;
    // Whether the face of a closed solid, counter-clockwise from outside,
    // is turned towards the viewer (the eye at the perspective's distance;
    // in an orthographic picture along the line of sight).
    bool FacciaVisibile(const std::vector<TPunto3>& p) const;

private:
    double cx_, cy_, cz_, raggio_, f_, w2_, h2_;
    double rx_, ry_, ux_, uy_, uz_, fx_, fy_, fz_;
    bool orto_;
};

} // namespace corlin

#pragma once
// The small CAD editor of the formwork plans: every command works on the
// plan's drawing model (the entities of the stored DXF) and keeps the state
// before it, so that it can be taken back. Creation of points, lines,
// rectangles, polylines, arcs, circles, texts and dimensions; selection by
// pick and by window; move, copy, rotate, delete and explode of the
// selection; trim of two lines to their crossing and parallels by exact
// geometry; the stair symbol; the dimension style over every dimension; the
// distance measure; point snaps. A command that cannot apply throws EMovra
// with the Italian reason and changes nothing. After every command the
// editor calls Salva (the window stores the plan there), so that the stored
// plan always holds the last edit.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/vantor/DxfModello.h"

namespace drawings::carpenterie {

class TCarpenteria;
using vantor::DxfDisegno;
using vantor::DxfEntita;
using vantor::TPointD;

// The block operation chosen from the blocks menu.
enum class TBlockOp { BopNone = 0, BopGestione = 1, BopIns = 2, BopEsplodi = 3 };

// The stair symbol: lengths in cm. (Xi, Yi) the start of the axis side,
// (xf, yf) a point giving the direction of the flight; Direz: 0 no arrow,
// 1 pointing back to the start, 2 pointing to the end.
struct TScala {
    int Asta = 0;
    int Xi = 0, Yi = 0, xf = 0, yf = 0;
    int Largh = 110;
    int NumGra = 2;
    int Pedata = 27;
    int PianSX = 110;
    int PianDX = 110;
    int Direz = 0;
};

// The lines of the stair symbol in their order: the outline S-E, E-E',
// E'-S', S'-S, the arrow (shaft and the four sides of its head) when Direz
// is 1 or 2, then NumGra + 1 tread lines, the first at PianSX from S.
struct TLineaScala {
    TPointD a, b;
};
std::vector<TLineaScala> DisegnaScala(const TScala& s);
// The arrowhead: the triangle (0, 0), (0, 10), (20, 0), (0, -10), (0, 0)
// turned to `direzione` (degrees counter-clockwise) and placed at `p`.
std::vector<TLineaScala> DisegnaFrecciaScala(TPointD p, double direzione);

// Plane geometry of the commands (angles in degrees counter-clockwise).
// The circle through three points; false when they lie on one line.
bool circTrePunti(TPointD p1, TPointD p2, TPointD p3, TPointD& centro, double& raggio);
// The arc from p1 through p2 to p3: centre, radius and the start and end
// angles of the counter-clockwise arc that passes through p2.
bool arcoTrePunti(TPointD p1, TPointD p2, TPointD p3, TPointD& centro, double& raggio, double& a1, double& a2);
// The arc of centre c from the direction of p2 to that of p3, radius |c p2|.
void arcoCentroEstremi(TPointD c, TPointD p2, TPointD p3, double& raggio, double& a1, double& a2);
// Which end of the segment a-b moves onto p: 0 the start when it is
// strictly nearer, else 1 the end.
int EstremoDaSpostare(TPointD a, TPointD b, TPointD p);
// The line a x + b y + c = 0 through p1 and p2 (a, b a unit normal).
void Eqret(TPointD p1, TPointD p2, double& a, double& b, double& c);
// The measure of two points: "Distanza\r X = ...\r Y = ...\r XY = ...",
// absolute differences and the distance, two decimals.
std::string TestoDistanza(TPointD p1, TPointD p2);
// The move of a rebar scheme held square to its slab: the displacement
// (dx, dy) projected on the nearer of the slab's direction (`angolo`,
// degrees counter-clockwise) and the one across it, so that the scheme
// slides along its joists or across them, never askew.
TPointD SpostamentoLungoSolaio(double angolo, double dx, double dy);

// The plan exported for another CAD: the drawing at ten times its units
// (millimetres), in CAD version `versioneCad` (12: R12, 2000: the AutoCAD
// 2000 format), written whole or not at all; a failure: EMovra.
void EsportaDxf(const DxfDisegno& d, const std::filesystem::path& file, int versioneCad);

// The drawing with every block insertion replaced by its block's entities
// placed as the insertion (a view that draws no blocks shows them so).
DxfDisegno DisegnoEsploso(const DxfDisegno& d);

// What the side frame of one entity shows and gives back ("Punto",
// "Linea", "Polilinea", "Testo", "Circonferenza", "Arco di
// circonferenza"): the layer, the points (the point; the line's two ends;
// the polyline's vertices; the text's insertion; the centre), the
// polyline's width and whether it is open, the text with its height,
// angle (degrees) and alignment codes, the radius and the arc's angles.
struct TDatiEntita {
    vantor::DxfTipo tipo = vantor::DxfTipo::Punto;
    std::string livello = "0";
    std::vector<TPointD> punti;
    double spessore = 0;
    bool aperta = false;
    std::string testo;
    double altezza = 0, angolo = 0;
    int allineaH = 0, allineaV = 0;
    double raggio = 0, angolo1 = 0, angolo2 = 0;
};
// The frame's caption for an entity kind; empty for a kind with no frame.
std::string TitoloFrameEntita(const vantor::DxfEntita& e);

// The DXF kind of an entity as a CAD names it ("LINE", "POLYLINE",
// "CIRCLE", "ARC", "POINT", "TEXT", "DIMENSION", "INSERT", "HATCH"; the
// kind read for the others).
std::string NomeTipoDxf(const vantor::DxfEntita& e);
// What the status bar says of the entity under the pointer: its kind, or
// with `conLivello` its kind, " - Layer: " and its layer.
std::string InfoEntita(const vantor::DxfEntita& e, bool conLivello);
// The pointer's tip over an entity: kind and layer, and the block of an
// insertion (" - Blocco: " and its name).
std::string SuggerimentoEntita(const vantor::DxfEntita& e);

// The snap modes of point input: end, middle and crossing points of the
// outlines; the centre of a circle or arc; a point entity; the quadrant
// points (0, 90, 180, 270 degrees) of a circle and those an arc sweeps.
enum class TSnap { Nessuno, Fine, Medio, Intersezione, Centro, Nodo, Quadrante };

class TEditorCarpenteria {
public:
    explicit TEditorCarpenteria(DxfDisegno& d);

    DxfDisegno& Disegno() { return d_; }
    const DxfDisegno& Disegno() const { return d_; }
    // The layer new entities go on (the window's current layer).
    std::string LivelloCorrente = "0";
    // Called after every command that changed the drawing; a failure
    // propagates to the caller with the change kept in the drawing.
    std::function<void()> Salva;

    // ---- selection (entity indices, 0-based, in the order picked).
    std::vector<int> AEntityEvid;
    // The entity whose outline passes nearest `p` within `tolleranza`, of
    // the given kinds (none: any); -1 when none does.
    int EntitaSottoPunto(TPointD p, double tolleranza, std::vector<vantor::DxfTipo> tipi = {}) const;
    // A pick: the entity under p joins the selection, or leaves it when it
    // was already selected; false when nothing is under p.
    bool SelezionaPunto(TPointD p, double tolleranza, TBlockOp op = TBlockOp::BopNone);
    // The selection becomes the entities wholly inside the window p1-p2.
    void SelezionaFinestra(TPointD p1, TPointD p2);
    void SvuotaSelezione() { AEntityEvid.clear(); }

    // ---- creation: each returns the new entity's index.
    int AggiungiPunto(TPointD p);
    int AggiungiLinea(TPointD p1, TPointD p2);
    int AggiungiRettangolo(TPointD p1, TPointD p2);
    int AggiungiPolilinea(const std::vector<TPointD>& punti, bool chiusa);
    int AggiungiArco3P(TPointD p1, TPointD p2, TPointD p3);
    int AggiungiArcoCentroInizioFine(TPointD c, TPointD p2, TPointD p3);
    int AggiungiCerchio3P(TPointD p1, TPointD p2, TPointD p3);
    int AggiungiCerchioCentroRaggio(TPointD c, TPointD p);
    // The text at the middle of p1-p2, along p1->p2 (whole degrees),
    // centred, of height `altezza`.
    int AggiungiTesto(TPointD p1, TPointD p2, const std::string& testo = "Testo", double altezza = 15);
    // A horizontal or vertical dimension between p1 and p2 with its line
    // through p3 (horizontal when p3 lies between their x, vertical between
    // their y, else along the larger difference); the aligned one measures along
    // p1-p2, its line through p3. The text is the measured length.
    int AggiungiQuotaLineare(TPointD p1, TPointD p2, TPointD p3);
    int AggiungiQuotaAllineata(TPointD p1, TPointD p2, TPointD p3);

    // ---- commands on the selection (an empty one: EMovra).
    void Sposta(double dx, double dy);
    // The copies are appended in the order of the selection, which becomes them.
    void Copia(double dx, double dy);
    void Ruota(TPointD centro, double gradi);
    // A rebar scheme insertion ("STC..." or "BAL...") takes its block along.
    void Cancella();
    // Every selected block insertion is replaced by its block's entities
    // in model space, placed, scaled and turned as the insertion, each on
    // its own layer; the selection is emptied.
    void Esplodi();

    // The selection made a block `nome` with base point `base`, inserted
    // at the base (so nothing moves on the plan) on the layer of the first
    // entity picked; the insertion's index. A name in use, empty or
    // starting with "*": EMovra.
    int CreaBlocco(const std::string& nome, TPointD base);
    // An insertion of block `nome` at p on the current layer.
    int InserisciBlocco(const std::string& nome, TPointD p);

    // ---- the block manager ("Blocchi"): the named blocks of the plan
    // (not the "*" blocks of dimensions and spaces) with their entity and
    // insertion counts; a block renamed with its insertions; an unused
    // block deleted. A name in use, empty or starting with "*", a block
    // still inserted: EMovra, nothing changed.
    struct TVoceBlocco {
        std::string nome;
        int entita = 0, inserimenti = 0;
    };
    std::vector<TVoceBlocco> ElencoBlocchi() const;
    void RinominaBlocco(const std::string& nome, const std::string& nuovo);
    void EliminaBlocco(const std::string& nome);

    // ---- the layers ("Livelli"): the plan's layers replaced by `livelli`
    // (colours, line types and weights changed, layers added, unused ones
    // left out) in one undo step. Layer "0" missing, a name empty or given
    // twice, a colour outside 1..255, a line type the plan does not know,
    // a layer left out that entities or blocks still use: EMovra, nothing
    // changed.
    void ImpostaLivelli(const std::vector<vantor::DxfLayer>& livelli);

    // ---- the properties of the selection ("Proprietà"): how many
    // entities, of which kinds, and the layer and colour they share (an
    // empty layer, colour -1 when they differ). ImpostaProprieta sets the
    // layer (empty: each keeps its own) and the colour (-1: each keeps its
    // own; 256 by layer, 0 by block, 1..255) of every selected entity in
    // one undo step. An empty selection, a layer the plan does not have, a
    // colour outside -1..256: EMovra, nothing changed.
    struct TProprieta {
        int numero = 0;
        std::string tipi;
        std::string livello;
        int colore = -1;
    };
    TProprieta ProprietaSelezione() const;
    void ImpostaProprieta(const std::string& livello, int colore);

    // ---- commands on picked entities.
    // Trims two lines to the crossing of their straight lines: on each the
    // end nearer the crossing moves onto it.
    void Interseca(int e1, int e2);
    // The line parallel to line e at signed distance d (positive to the
    // left of its direction), on e's layer; its index.
    int Parallela(int e, double d);
    // Every entity on the layer of e moved by (dx, dy).
    void SpostaLivello(int e, double dx, double dy);
    // A text's height + 2 passo (passo +1 or -1), never below 1.
    void RidimensionaTesto(int e, int passo);
    void RidimensionaTestiLivello(int e, int passo);
    void CambiaTesto(int e, const std::string& testo);
    // The rebar scheme insertion under p (a block whose name begins with
    // "STC" or "BAL", any case), -1 when there is none.
    int BloccoFerriSottoPunto(TPointD p, double tolleranza) const;
    // Entity e moved by (dx, dy) (the move of a rebar scheme).
    void SpostaEntita(int e, double dx, double dy);
    // The slab angle (degrees) a rebar scheme's insertion e keeps in its
    // extended data "AngoloSolaio"; 0 when it has none or it is no number.
    double AngoloSolaioBlocco(int e) const;

    // The stair symbol on "SCALE".
    void AggiungiScala(const TScala& s);
    // The dimension style: text height, arrow size and the two extension-
    // line suppressions, set on the drawing and on every dimension, whose
    // block is drawn again from them when the plan is written.
    void AggiornaBlocchiQuota(double altezzaTesto, double freccia, bool sopprimiEst1, bool sopprimiEst2);

    // ---- one entity by its grips and its frame.
    // The grips of entity e: a point its position; a line its start, end
    // and middle; a polyline its vertices; an arc its start, the middle of
    // its sweep and its end; a circle its centre and its points at 0 and 90
    // degrees; a text its insertion; none for other kinds.
    std::vector<TPointD> PuntiEvid(int e) const;
    // The grip of `prese` nearest p (the first of equal distances) when it
    // lies within `tolleranza`, else -1.
    static int PresaVicina(const std::vector<TPointD>& prese, TPointD p, double tolleranza);
    // Grip k of entity e dragged to p: a point moves; a line's start or end
    // moves, its middle moves the whole line; a polyline's vertex moves; an
    // arc becomes the arc through its three grips with grip k at p; a
    // circle's centre moves, its other grips set the radius to |centre p|.
    // One undo step; a kind without grips or a grip out of range: EMovra.
    void SpostaPresa(int e, int k, TPointD p);
    // The data of entity e's frame (MostraEntita); a kind with no frame: EMovra.
    TDatiEntita MostraEntita(int e) const;
    // The entity e replaced by one of the same kind made from the frame's
    // data (ApplicaEntita), on the frame's layer, appended at the end of the
    // drawing; its index. Bad data (a line without two points, a radius
    // not above 0, an empty text, a polyline of fewer than two vertices):
    // EMovra, nothing changed.
    int ApplicaEntita(int e, const TDatiEntita& dati);

    // ---- rebar schemes placed on the plan ("Ferri Solaio", "Ferri Balcone").
    // The frame a scheme took: its top-left corner, extending right and down.
    struct TRiquadroSchema {
        double X = 0, Y = 0, Larghezza = 0, Altezza = 0;
    };
    // What `disegna` appends to the drawing with a point inside its frame
    // made one block named `nome` (made unique by "_1", "_2", ...), based
    // at the frame's top-left corner and inserted there on `livello`, the
    // insertion carrying the extended data "AngoloSolaio" 0 and `chiave` =
    // `numero`; what it draws wholly outside the frame stays on the plan.
    // One undo step, then the store. A frame of no size or nothing in it:
    // EMovra `rifiuto`; a failure of `disegna` propagates; nothing changed.
    int InserisciSchema(const std::string& nome, const std::string& livello, const std::string& chiave, int numero,
                        const std::function<TRiquadroSchema()>& disegna, const std::string& rifiuto);
    // The insertion carrying the extended data `chiave` = `numero`; -1 none.
    int InserimentoSchema(const std::string& chiave, int numero) const;

    // ---- point input.
    // The snap point of the drawing (by `modo`) nearest p within
    // `tolleranza`; p itself when there is none.
    TPointD Aggancia(TPointD p, double tolleranza, TSnap modo) const;

    // ---- undo.
    bool PuoAnnullare() const { return !annulla_.empty(); }
    // The drawing as before the last command; false when there is none.
    bool Annulla();

private:
    DxfDisegno& d_;
    std::vector<DxfDisegno> annulla_;
    void Inizio();
    void Fine();
    // The new entity appended (on LivelloCorrente when asked, or when it has no layer).
    int Nuova(DxfEntita e, bool livelloCorrente = false);
    // A command that adds one entity on LivelloCorrente: undo point, entity, save.
    int NuovaComando(DxfEntita e);
    const DxfEntita& Entita(int e) const;
    void RichiediSelezione() const;
};

// The strip of the plan (0 .. NumTraCon) one of whose span panels holds
// p; -1 none.
int StrisciaSottoPunto(const TCarpenteria& c, TPointD p);
// The balcony check record (1-based in ".Balconi") of the cantilever slab
// that holds p, a strip's own cantilever excepted; 0 none.
int BalconeSottoPunto(const TCarpenteria& c, TPointD p);
// Why strip `striscia` or balcony record `numero` gets no scheme (the
// refusals below); empty when it can have one.
std::string RifiutoSchemaSolaio(const TEditorCarpenteria& ed, const TCarpenteria& c, int striscia);
std::string RifiutoSchemaBalcone(const TEditorCarpenteria& ed, const TCarpenteria& c, int numero);
// What the pointer shows over the plan while "Ferri Solaio" or "Ferri
// Balcone" waits for its slab: the strip (0-based) or the balcony record
// (1-based) under p, -1 none; the outlines lit up (the strip's span panels,
// the balcony's cantilever); its name ("STC" and the scheme number, "Bal"
// and the balcony's); why it cannot have a scheme, empty when it can.
struct TSchemaSottoPunto {
    int indice = -1;
    std::vector<std::vector<TPointD>> contorni;
    std::string nome;
    std::string rifiuto;
};
TSchemaSottoPunto SolaioSottoCursore(const TEditorCarpenteria& ed, const TCarpenteria& c, TPointD p);
TSchemaSottoPunto BalconeSottoCursore(const TEditorCarpenteria& ed, const TCarpenteria& c, TPointD p);
// The size of the frame the scheme of strip `striscia` (0-based) or of
// balcony record `numero` (1-based) would take, for its preview while its
// place is asked: drawn on the plan and taken back (the plan, its extents
// and options as they were; the bar windows not opened, so the bars as
// stored). A scheme that draws nothing or fails: size 0 (the placing
// itself then says why).
TEditorCarpenteria::TRiquadroSchema MisuraSchemaSolaio(TCarpenteria& c, int striscia);
TEditorCarpenteria::TRiquadroSchema MisuraSchemaBalcone(TCarpenteria& c, int numero);
// "Ferri Solaio": the scheme of strip `striscia` placed as one block with
// its top-left corner at p (the plan's scheme routine, its floor rebar
// window opened on the strip's bars first; the floor module's sheet for a
// module strip that holds its stored floor). Refused with the reason (EMovra,
// nothing changed): a strip whose check failed or was not run (the routine
// would draw only its outline and note), a strip whose scheme is already
// on the plan. Returns the insertion's index.
int InserisciSchemaSolaio(TEditorCarpenteria& ed, TCarpenteria& c, int striscia, TPointD p);
// "Ferri Balcone": the scheme of balcony record `numero` placed in the same
// way; refused when the balcony's check failed or was not run, or its
// scheme is already on the plan.
int InserisciSchemaBalcone(TEditorCarpenteria& ed, TCarpenteria& c, int numero, TPointD p);

} // namespace drawings::carpenterie

// The members paragraph of the structure geometry: the beam elements of the
// solved model with their nodes, soil moduli and internal releases, and the
// friction-pendulum isolators; without a calculation, the members of the
// model.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "platform/corlin/Sef_utils_Vincoli.h"
#include "platform/corlin/Sef_variabili.h"
#include "platform/nubrel/Inputmovra.h"
#include "platform/vantor/Formato.h"
#include "platform/vantor/Matematica3d.h"
#include "platform/vantor/Rtfdoc.h"
#include "platform/vantor2/Tipologie.h"
#include "report/engine/URelazioneProcedureComuni.h"
#include "report/input/URelazione_Input.h"

using vantor2::FormaTipologia;
using vantor2::TFormaTipologia;

namespace report {

namespace v = vantor;
using nubrel::TInputMovra;
using v::Format;

namespace {

// Falls back on a generated label when the model has no name for the storey: an unnamed storey 0
// prints as "Fondazione" and an unnamed storey 3 as "Piano 3", so the Imp. column does not stay
// blank.
std::string NomePianoAste(const TInputMovra& m, int piano)
{
    const std::string n = m.DatiGenModello.getNomePiano(piano);
    return n.empty() ? (piano == 0 ? std::string("Fondazione") : "Piano " + std::to_string(piano)) : n;
}

// Section types are numbered from 1. A number outside 1..numTipologie(), such as 0 for a member
// without a section, gives shape 0 instead of reaching the editor, so callers can compare the
// result without a check of their own.
uint8_t FormaSezioneAsta(const TInputMovra& m, int sezione)
{
    if (sezione < 1 || sezione > m.EditorTipologie.numTipologie())
        return 0;
    return m.EditorTipologie.Tipologia(sezione).Forma;
}

// Gives the text of the Tipo column. The tests run from the most specific to the most general: the
// shape of the section, then the member's subtype, and last whether the member is horizontal.
std::string FunzioneAsta(const TInputMovra& m, const nubrel::TAstaMovra& a)
{
    // The section's shape comes before the subtype: a member with a foundation section prints as
    // "Trave Fond." even when its subtype is one of those listed below. Moving this test after the
    // switch would change the label of such members.
    if (FormaTipologia(FormaSezioneAsta(m, a.Sezione)) == TFormaTipologia::Fondazione)
        return "Trave Fond.";
    using nubrel::TTipoElementoAsta;
    // A subtype without a case of its own falls to the default, which separates beams from columns
    // by the member kind alone.
    switch (a.SottoTipo) {
    case TTipoElementoAsta::Arcareccio: return "Arcar.";
    case TTipoElementoAsta::Controvento: return "Contr.";
    case TTipoElementoAsta::Travatura: return "Trav. Ret.";
    case TTipoElementoAsta::TraveAccoppiamento: return "Accopp. Pareti";
    case TTipoElementoAsta::CordoloPlinti: return "Coll. Plinti";
    case TTipoElementoAsta::NervaturaPlatea: return "Nerv. Platea";
    default: return nubrel::AstaOrizzontale(a.TipoAsta) ? "Trave Elev." : "Pilastro";
    }
}

// The ends of the model's members among the solver's elements: how many of
// a member's segments meet at each solver node (2 at an inner node of a
// member that other nodes split, 1 at its two real ends).
using TEstremiSegmenti = std::map<std::pair<int32_t, int32_t>, int>;

// Counts in one pass both the ends, which it returns, and the segments of each member, which it
// adds to `segmenti`; the caller must pass that map empty. If member 7 is split into elements 1-2
// and 2-3, the counts are 1 for node 1, 2 for node 2 and 1 for node 3, with segmenti[7] = 2.
TEstremiSegmenti EstremiSegmenti(const corlin::TSefInput& s, int nAste, std::map<int32_t, int>& segmenti)
{
    TEstremiSegmenti r;
    for (int i = 1; i <= nAste; ++i) {
        const auto& e = s.Aste[static_cast<std::size_t>(i)];
        // Elements with no model member behind them carry a number of 0 or less. They have no ends
        // to look up and would otherwise be counted together as one member.
        if (e.AstaModello <= 0)
            continue;
        ++segmenti[e.AstaModello];
        ++r[{e.AstaModello, e.NodoI}];
        ++r[{e.AstaModello, e.NodoJ}];
    }
    return r;
}

// The degrees of fixity of an element as the engineer gave them. The solver
// gives each end segment of a member that other nodes split the degree that
// makes, over the segment's own length, the member's spring: the table
// shows the degree typed on the member at its real ends (the nearer of the
// member's two end nodes), its inner ends continuous, as the solver has
// them. A member of springs, or of one segment, prints the solver's own.
corlin::TGradoVincIntSef GradiDelModello(const TInputMovra& m, const corlin::TSefInput& s, const corlin::TSefAsta& e,
                                         int piano, int num, const TEstremiSegmenti& estremi,
                                         const std::map<int32_t, int>& segmenti, corlin::TGradoVincIntSef g)
{
    const auto k = segmenti.find(e.AstaModello);
    // The solver's degrees come back unchanged when the element is given by springs and not by
    // factors, when its member was not counted, or when the member is a single segment.
    if (!e.VincIntFattori || k == segmenti.end() || k->second < 2)
        return g;
    const nubrel::TElementoAsta& el = m.GestioneAste.Elem(piano, num);
    // The member's two ends as model nodes, each found from its storey and fixed line. They share
    // no numbering with the solver's nodes, so the match below is made on coordinates.
    const nubrel::TNodo A = m.GestioneNodi.getNodo(el.Asta.Piano1, el.Asta.Filo1);
    const nubrel::TNodo B = m.GestioneNodi.getNodo(el.Asta.Piano2, el.Asta.Filo2);
    // Squared distances are enough here, because they are only compared with each other; no square
    // root is needed.
    auto d2 = [](const corlin::TSefNodo& n, const nubrel::TNodo& p) {
        return (n.X - p.X) * (n.X - p.X) + (n.Y - p.Y) * (n.Y - p.Y) + (n.Z - p.Z) * (n.Z - p.Z);
    };
    for (const bool inizio : {true, false}) {
        const int32_t nodo = inizio ? e.NodoI : e.NodoJ;
        const auto c = estremi.find({e.AstaModello, nodo});
        // A count other than 1 means that another segment of the same member continues from this
        // node. That end keeps the degree already in `g`.
        if (c == estremi.end() || c->second != 1)
            continue;
        const corlin::TSefNodo& N = s.Nodi[static_cast<std::size_t>(nodo)];
        // A segment may run against the direction of its member, so its initial node can lie at
        // the member's second end. The nearer end decides which releases apply; at equal distances
        // the first end is taken.
        const bool primo = d2(N, A) <= d2(N, B);
        const uint8_t maschera = primo ? el.Asta.SvincoliIni : el.Asta.SvincoliFin;
        const auto& valori = primo ? el.VincoliParziali.Ini : el.VincoliParziali.Fin;
        for (int q = 0; q < 6; ++q) {
            // Bit q of the mask marks a released component, whose partial degree is then read; a
            // clear bit means full fixity, 1. With only bit 4 set and a partial value of 0.5, RotY
            // becomes 0.5 and the other five stay 1, before the truss rule below.
            double v = (maschera & (1u << q)) != 0 ? static_cast<double>(valori[static_cast<std::size_t>(q)]) : 1.0;
            // A truss member's bending and far-end torsion are released
            // whatever its ends say, as the solver takes them.
            if (e.Truss && (q == 4 || q == 5 || (q == 3 && !inizio)))
                v = 0;
            (inizio ? g.Ini(q) : g.Fin(q)) = std::clamp(v, 0.0, 1.0);
        }
    }
    return g;
}

// Node-to-node length in single precision, as the tables print it.
float LunghezzaElemento(const corlin::TSefInput& s, const corlin::TSefAsta& a)
{
    // Element 0 of the node array is not a node, so the highest valid number is the size less one.
    // Both ends are checked before either is read, and a bad number raises a range error instead
    // of reading outside the array.
    const int n = static_cast<int>(s.Nodi.size()) - 1;
    if (a.NodoI < 1 || a.NodoI > n)
        v::LanciaRangeError(a.NodoI, 1, n);
    if (a.NodoJ < 1 || a.NodoJ > n)
        v::LanciaRangeError(a.NodoJ, 1, n);
    const auto& i = s.Nodi[static_cast<std::size_t>(a.NodoI)];
    const auto& j = s.Nodi[static_cast<std::size_t>(a.NodoJ)];
    float L = 0;
    v::Matematica3d::Distanza3D(i.X, i.Y, i.Z, j.X, j.Y, j.Z, L);
    return L;
}

// The members of the model, for a report written without a calculation.
void StampaCaratteristicheAsteModello(const TInputMovra& m)
{
    Colonne({600, 1000, 1500, 600, 1000, 1500});
    ApriTabellaBuffer(6);
    Celle({"Asta", "Fili", "Tipo", "Sez", "L [cm]", "Imp."});
    RigaTabellaBuffer(true);
    // The counter advances before the filters below, so a member keeps its number in the whole
    // model when some storeys are left out of the print. If storey 0 has 4 members and is not
    // printed, the first member of storey 1 is still number 5.
    int numero = 0;
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n) {
            ++numero;
            if (!PianoStampato(p))
                continue;
            const nubrel::TAstaMovra a = m.GestioneAste.getAsta1(p, n);
            // A member that lacks either of its fixed lines has no position in plan, so it gets no
            // row, though its number stays taken.
            if (a.Filo1 == 0 || a.Filo2 == 0)
                continue;
            const bool orizzontale = nubrel::AstaOrizzontale(a.TipoAsta);
            const nubrel::TFilo f1 = m.FiliFissi.getFilo(a.Filo1), f2 = m.FiliFissi.getFilo(a.Filo2);
            // The height of each end is the level of its own storey plus that end's offset, so a
            // sloping beam gets its true length and not its length in plan.
            const double z1 = m.DatiGenModello.getQuotaPiano(a.Piano1) + a.DeltaZIni;
            const double z2 = m.DatiGenModello.getQuotaPiano(a.Piano2) + a.DeltaZFin;
            // Straight distance between the two ends: differences of 300 and 400 in plan at equal
            // height give 500.
            const double L = std::sqrt(std::pow(f2.X - f1.X, 2) + std::pow(f2.Y - f1.Y, 2) + std::pow(z2 - z1, 2));
            // A horizontal member shows both fixed lines, any other just the first.
            const std::string fili = orizzontale ? Format("%d, %d", {a.Filo1, a.Filo2}) : Format("%d", {a.Filo1});
            Celle({Format("%d", {numero}), fili, FunzioneAsta(m, a), Format("%d", {static_cast<int>(a.Sezione)}),
                   Format("%f", {L}), NomePianoAste(m, p)});
            RigaTabellaBuffer(false);
        }
    ChiudiTabellaBuffer();
    RigaVuota();
}

// Lists the solver elements whose member has a friction-pendulum section, with the three
// stiffnesses kept in the solver's section record. The rows come from the solver's elements, while
// the shape, the fixed line and the storey come from the model's member.
void StampaIsolatoriFP(const TInputMovra& m, const corlin::TSefInput& s)
{
    StampaRigaRtfTabulata(v::Rtf_B1 + "Caratteristiche di rigidezza degli isolatori friction pendulum." + v::Rtf_B0);
    RigaVuota();
    for (const char* r : {"Asta\t\t: numerazione dell’asta", "Filo\t\t: fili fissi ai quali appartiene l’asta",
                          "Nodo In.\t\t: nodo iniziale dell’asta", "Nodo Fin.\t: nodo finale dell’asta",
                          "Tipo\t\t: funzione dell’asta", "L\t\t: lunghezza teorica (nodo-nodo) dell’asta",
                          "Imp.\t\t: impalcato di appartenenza dell’asta",
                          "Ky\t\t: Rigidezza di calcolo in direzione y loc",
                          "Kz\t\t: Rigidezza di calcolo in direzione z loc",
                          "Kv\t\t: Rigidezza di calcolo in direzione verticale"})
        StampaRigaFormattata(r, false, 3);
    RigaVuota();
    const int larghezze[10] = {500, 500, 500, 500, 1000, 500, 1000, 1000, 1000, 1000};
    for (int c = 0; c < 10; ++c)
        Colonna(c, larghezze[c], 1, c == 0);
    ImpostaCarattereTesto();
    v::Rtf_ApriTabella(true, 1, 10, LarghezzeColonne, AllineamentiColonne, FlagColonne, "Times New Roman");
    for (auto& t : TestiCelle)
        t.clear();
    UnioneCelle.fill(false);
    // A flag joins its cell with the next one on the right. Flags 0 to 5 make one blank cell over
    // columns 0 to 6, and flags 7 and 8 stretch "Rigidezze" over the three stiffness columns.
    for (std::size_t c = 0; c < 6; ++c)
        UnioneCelle[c] = true;
    TestiCelle[7] = "Rigidezze";
    UnioneCelle[7] = UnioneCelle[8] = true;
    RigaTabellaBuffer(true, true);
    UnioneCelle.fill(false);
    Celle({"Asta", "Filo", "Nodo In.", "Nodo Fin.", "Tipo", "L [cm]", "Imp.", "Kx [daN/cm]", "Ky [daN/cm]", "Kv [daN/cm]"});
    RigaTabellaBuffer(true);
    // Elements are numbered from 1. The declared count is held to what the array really contains,
    // so a count larger than the array cannot lead the loop past its end.
    const int nAste = std::min<int>(s.NumAste, static_cast<int>(s.Aste.size()) - 1);
    for (int i = 1; i <= nAste; ++i) {
        const auto& e = s.Aste[static_cast<std::size_t>(i)];
        if (e.AstaModello <= 0)
            continue;
        int piano = 0, num = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(e.AstaModello, piano, num, a);
        if (FormaTipologia(FormaSezioneAsta(m, a.Sezione)) != TFormaTipologia::Pendolo)
            continue;
        const int nSez = static_cast<int>(s.Sezioni.size()) - 1;
        // The solver's own section number, which is separate from the model's section type tested
        // above. It is checked here because it indexes the solver's section array directly.
        if (e.Sezione < 1 || e.Sezione > nSez)
            v::LanciaRangeError(e.Sezione, 1, nSez);
        const auto& k = s.Sezioni[static_cast<std::size_t>(e.Sezione)].Isolatore;
        Celle({Format("%d", {i}), Format("%d", {a.Filo1}), Format("%d", {e.NodoI}), Format("%d", {e.NodoJ}),
               "Isolatore FP", Format("%f", {LunghezzaElemento(s, e)}), NomePianoAste(m, piano),
               Format("%1.2f", {k[0]}), Format("%1.2f", {k[1]}), Format("%1.2f", {k[2]})});
        RigaTabellaBuffer(false);
    }
    v::Rtf_ChiudiTabella();
    ImpostaCarattereTesto();
    RigaVuota();
}

} // namespace

// Looks through the members storey by storey from the foundation and stops at the first match. It
// reads the model and not the solver's input, so it can also be called without a calculation.
bool presenzaIsolatoriFP(const TInputMovra& m)
{
    for (int p = 0; p <= m.GestioneAste.numPiani(); ++p)
        for (int n = 1; n <= m.GestioneAste.numElementi(p); ++n)
            if (FormaTipologia(FormaSezioneAsta(m, m.GestioneAste.getAsta1(p, n).Sezione)) ==
                TFormaTipologia::Pendolo)
                return true;
    return false;
}

// Takes one of two paths. Without solver input it prints a short legend and the six-column table
// of the model's members; with it, the 22-column table of the solver's elements, followed by the
// isolators when the model has some.
void StampaCaratteristicheAste(const TInputMovra& m)
{
    StampaIntestazione(3, " Caratteristiche delle aste.");
    v::StampaCr3("La tabella seguente riporta tutte le caratteristiche relative alle aste della struttura ed in modo "
                 "particolare la colonna:");
    RigaVuota();
    const corlin::TSefInput* s = SefInputRel.get();
    if (s == nullptr) {
        for (const char* r : {"Asta\t\t: numerazione dell’asta", "Fili\t\t: fili fissi ai quali appartiene l’asta",
                              "Tipo\t\t: funzione dell’asta", "Sez\t\t: sezione trasversale associata all’asta",
                              "L\t\t: lunghezza teorica (nodo-nodo) dell’asta",
                              "Imp.\t\t: impalcato di appartenenza dell’asta"})
            StampaRigaFormattata(r, false, 3);
        RigaVuota();
        StampaCaratteristicheAsteModello(m);
        return;
    }
    for (const char* r : {"Asta\t\t: numerazione dell’asta", "Fili\t\t: fili fissi ai quali appartiene l’asta",
                          "NI\t\t: nodo iniziale dell’asta", "NF\t\t: nodo finale dell’asta",
                          "Tipo\t\t: funzione dell’asta", "Sez\t\t: sezione trasversale associata all’asta",
                          "L\t\t: lunghezza teorica (nodo-nodo) dell’asta",
                          "Imp.\t\t: impalcato di appartenenza dell’asta", "KwN\t\t: modulo di Winkler normale;",
                          "KwT\t\t: modulo di Winkler tangenziale;"})
        StampaRigaFormattata(r, false, 3);
    RigaVuota();

    // Ten columns of general data, then six degrees of fixity for the initial end (10 to 15) and
    // six for the final end (16 to 21). The heading rows and the loop at the bottom rely on these
    // positions.
    const int larghezze[22] = {400, 600, 400, 400, 750, 340, 500, 800, 500, 500, 430,
                               430, 420, 420, 420, 420, 430, 430, 420, 420, 420, 420};
    for (int c = 0; c < 22; ++c)
        Colonna(c, larghezze[c], 1, c == 0);
    ApriTabellaBuffer(22);
    v::StampaCharSize = 6;
    // The cell texts and merge flags are shared buffers that outlive a row. Without this reset a
    // blank cell would repeat the text of the row before, and a data row would inherit the merged
    // cells of the headings.
    auto pulisci = [] {
        for (auto& t : TestiCelle)
            t.clear();
        UnioneCelle.fill(false);
    };
    pulisci();
    for (std::size_t c = 0; c < 9; ++c)
        UnioneCelle[c] = true;
    TestiCelle[10] = "Vincoli interni";
    for (std::size_t c = 10; c < 21; ++c)
        UnioneCelle[c] = true;
    RigaTabellaBuffer(true, true);
    pulisci();
    const char* intestazioni[10] = {"Asta", "Fili", "NI", "NF", "Tipo", "Sez", "L [cm]", "Imp.", "Kwn [daN/cm³]",
                                    "Kwt [daN/cm³]"};
    for (std::size_t c = 0; c < 10; ++c)
        TestiCelle[c] = intestazioni[c];
    TestiCelle[10] = "Estremo In.";
    TestiCelle[16] = "Estremo Fin.";
    for (std::size_t c = 10; c < 15; ++c)
        UnioneCelle[c] = true;
    for (std::size_t c = 16; c < 21; ++c)
        UnioneCelle[c] = true;
    RigaTabellaBuffer(true, true);
    pulisci();
    const char* gradi[6] = {"SpoX", "SpoY", "SpoZ", "RotX", "RotY", "RotZ"};
    // Each component is written into both groups: RotY, with k = 4, heads columns 14 and 20.
    for (std::size_t k = 0; k < 6; ++k)
        TestiCelle[10 + k] = TestiCelle[16 + k] = gradi[k];
    RigaTabellaBuffer(true);

    // The soil record of a foundation beam holds the general data's modulus
    // times the section width along each axis: their ratio gives back the
    // tangential modulus in the units of the normal one.
    const double kwn = m.DatiGenModello.StrutturaDatiGenerali.Materiali.WinklerTrasl;
    const int nAste = std::min<int>(s->NumAste, static_cast<int>(s->Aste.size()) - 1);
    const int nTerreni = static_cast<int>(s->Terreni.size()) - 1;
    std::map<int32_t, int> segmenti;
    // The whole element list has to be counted before the first row is written, because whether a
    // node is a real end depends on segments that may come later in the list.
    const TEstremiSegmenti estremi = EstremiSegmenti(*s, nAste, segmenti);
    for (int i = 1; i <= nAste; ++i) {
        const auto& e = s->Aste[static_cast<std::size_t>(i)];
        if (e.AstaModello <= 0)
            continue;
        int piano = 0, num = 0;
        nubrel::TAstaMovra a;
        m.GestioneAste.getAstaGlob(e.AstaModello, piano, num, a);
        if (a.Filo1 == 0 || a.Filo2 == 0)
            continue;
        pulisci();
        TestiCelle[0] = Format("%d", {i});
        TestiCelle[1] = nubrel::AstaOrizzontale(a.TipoAsta) ? Format("%d, %d", {a.Filo1, a.Filo2}) : Format("%d", {a.Filo1});
        TestiCelle[2] = Format("%d", {e.NodoI});
        TestiCelle[3] = Format("%d", {e.NodoJ});
        TestiCelle[4] = FunzioneAsta(m, a);
        TestiCelle[5] = Format("%d", {static_cast<int>(a.Sezione)});
        TestiCelle[6] = Format("%f", {LunghezzaElemento(*s, e)});
        TestiCelle[7] = NomePianoAste(m, piano);
        if (e.Terreno > 0) {
            if (e.Terreno > nTerreni)
                v::LanciaRangeError(e.Terreno, 1, nTerreni);
            const auto& K = s->Terreni[static_cast<std::size_t>(e.Terreno)].K;
            TestiCelle[8] = Format("%f", {kwn});
            // The ratio removes the section width from the soil record. With a normal modulus of
            // 2, K[0] = 30 and K[2] = 60, the tangential modulus is 2 * 30 / 60 = 1. A K[2] that
            // is not positive prints 0 and avoids the division.
            TestiCelle[9] = Format("%f", {K[2] > 0 ? kwn * K[0] / K[2] : 0.0});
        } else {
            TestiCelle[8] = TestiCelle[9] = "-";
        }
        // Elements given by factors start from the degrees computed from the solver's input, the
        // others from their stored values. GradiDelModello then replaces the values at the real
        // ends of split members.
        const corlin::TGradoVincIntSef g = GradiDelModello(
            m, *s, e, piano, num, estremi, segmenti,
            e.VincIntFattori ? corlin::getGradoVincoliInterni(corlin::getParamRigFesDefault(), *s, i) : e.VincInt);
        for (int k = 0; k < 6; ++k) {
            TestiCelle[static_cast<std::size_t>(10 + k)] = Format("%f", {g.Ini(k)});
            TestiCelle[static_cast<std::size_t>(16 + k)] = Format("%f", {g.Fin(k)});
        }
        RigaTabellaBuffer(false);
    }
    ChiudiTabellaBuffer();
    RigaVuota();
    if (presenzaIsolatoriFP(m))
        StampaIsolatoriFP(m, *s);
}

} // namespace report
